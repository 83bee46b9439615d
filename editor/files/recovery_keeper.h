#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

#include "editor/files/recovery_store.h"

namespace quilvo {

class PackDocument;

// Keeps a recovery copy of the document's pack while it has unsaved changes: a copy is taken at
// most WriteDelayMs after a change not yet in a copy, but never in the middle of a stroke (then at
// its end), and handed to the store's thread; the main thread's share is copying the level set. A
// pack with no unsaved changes has no copy. A write that fails is tried again after RetryDelayMs
// while changes are unsaved; only the first failure is reported.
class RecoveryKeeper : public QObject {
  Q_OBJECT

 public:
  static constexpr int WriteDelayMs = 2000;
  static constexpr int RetryDelayMs = 5000;

  explicit RecoveryKeeper(const PackDocument& document,
                          const QString& folder = RecoveryStore::DefaultFolder());
  // Removes the copy: the editor is closing, or the document is gone.
  ~RecoveryKeeper() override;

  const QString& Folder() const { return store_->Folder(); }

  // After every change of the pack or of whether it is modified.
  void PackChanged();
  // A stroke, from the press to the release.
  void StrokeBegan();
  void StrokeEnded();
  // Takes the copy now and hands it over: what the timer does, as the benchmarks time it.
  void WriteCopyNow();
  // Removes the copy although the pack may still be modified: its changes were discarded as the
  // editor closes. A later change gets a copy again.
  void RemoveCopy();

  // The copies that editors no longer running left (see RecoveryStore::TakeLeftCopies).
  LeftCopies TakeLeftCopies() { return store_->TakeLeftCopies(); }
  // A left copy becomes this editor's own copy.
  void Adopt(LeftCopy copy);

 signals:
  // A copy was written.
  void CopyWritten();
  // The first write that failed, with what went wrong; outside a stroke.
  void CopyFailed(const QString& message);

 private:
  void Written(const FileError& error);

  const PackDocument& document_;
  std::unique_ptr<RecoveryStore> store_;
  QTimer timer_;
  bool inStroke_ = false;
  bool due_ = false;          // the timer came in a stroke: the copy is taken at its end
  bool mayHaveCopy_ = false;  // a copy was handed over since the pack was last unmodified
  bool failureReported_ = false;
  std::optional<QString> failureToReport_;  // held back until the stroke ends
};

}  // namespace quilvo
