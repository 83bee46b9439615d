/*
 * Decides when the pack's changes go to the recovery store and when the copy is removed.
 * PackChanged starts a single-shot timer, which ends in WriteCopyNow or, during a stroke, leaves
 * due_ set for StrokeEnded. The store's result comes back to Written, which starts the same timer
 * again after a failure.
 */
#include "editor/files/recovery_keeper.h"

#include "editor/document/pack_document.h"
#include "editor/files/native_path.h"

namespace quilvo {

RecoveryKeeper::RecoveryKeeper(const PackDocument& document, const QString& folder)
    : document_(document) {
  // The store reports on its own thread; the report is handled on this one.
  store_ = std::make_unique<RecoveryStore>(folder, [this](const FileError& error) {
    const auto report = [this, error] { Written(error); };
    QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
  });
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (inStroke_) {
      due_ = true;
    } else {
      WriteCopyNow();
    }
  });
}

RecoveryKeeper::~RecoveryKeeper() {
  // Gone before this object, so that no report comes to a keeper half taken apart.
  store_.reset();
}

void RecoveryKeeper::PackChanged() {
  if (!document_.IsModified()) {
    RemoveCopy();
    return;
  }
  // A running timer is not started again, so steady editing cannot put the copy off: changes at 0
  // and 1500 ms both go into the copy taken at 2000 ms.
  if (!timer_.isActive() && !due_) timer_.start(WriteDelayMs);
}

void RecoveryKeeper::RemoveCopy() {
  timer_.stop();
  due_ = false;
  if (mayHaveCopy_) store_->Remove();
  mayHaveCopy_ = false;
}

void RecoveryKeeper::Adopt(LeftCopy copy) {
  store_->Adopt(std::move(copy));
  mayHaveCopy_ = true;
}

void RecoveryKeeper::StrokeBegan() { inStroke_ = true; }

void RecoveryKeeper::StrokeEnded() {
  if (!inStroke_) return;
  inStroke_ = false;
  if (due_) WriteCopyNow();
  if (failureToReport_) emit CopyFailed(*std::exchange(failureToReport_, std::nullopt));
}

void RecoveryKeeper::WriteCopyNow() {
  due_ = false;
  timer_.stop();
  if (!document_.IsModified()) return;
  store_->Write(std::make_shared<const RecoverySnapshot>(
      RecoverySnapshot{document_.Levels(), NativeFromPath(document_.FilePath()).toStdString()}));
  mayHaveCopy_ = true;
}

void RecoveryKeeper::Written(const FileError& error) {
  if (!error) {
    emit CopyWritten();
    return;
  }
  // A change made since the write may have started the timer already; its earlier end then stands.
  if (document_.IsModified() && !timer_.isActive() && !due_) timer_.start(RetryDelayMs);
  // The flag is never cleared, so a failure after a later success is not reported either.
  if (failureReported_) return;
  failureReported_ = true;
  if (inStroke_) {
    failureToReport_ = QString::fromStdString(*error);
  } else {
    emit CopyFailed(QString::fromStdString(*error));
  }
}

}  // namespace quilvo
