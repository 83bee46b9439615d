// Keeping the work safe: the question about recovery copies at start-up, the changes that another
// program makes to the pack's file, and a recovery copy that cannot be written.
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QStatusBar>

#include "editor/files/recovery_keeper.h"
#include "editor/window/frm_main.h"

namespace quilvo {

namespace {
// "14:32" for a copy of today, with the date for an older one.
QString WhenWritten(const QDateTime& written) {
  const bool today = written.date() == QDate::currentDate();
  return written.toString(today ? QStringLiteral("HH:mm") : QStringLiteral("yyyy-MM-dd HH:mm"));
}
}  // namespace

void frmMain::ConnectSafety() {
  connect(&document_, &PackDocument::FileChangedOutside, this, [this](bool removed) {
    outsideChangeToTell_ = true;
    outsideRemoval_ = removed;
    QMetaObject::invokeMethod(this, &frmMain::TellOutsideChange, Qt::QueuedConnection);
  });
  // A file opened, saved or recovered since is the pack's own: a change of the one before is no
  // longer worth a question.
  connect(&document_, &PackDocument::FileChanged, this, [this] { outsideChangeToTell_ = false; });
  connect(&document_.Recovery(), &RecoveryKeeper::CopyFailed, this, &frmMain::ShowRecoveryFailure);
}

void frmMain::OfferRecovery() {
  LeftCopies left = document_.Recovery().TakeLeftCopies();
  const QString folder = QDir::toNativeSeparators(document_.Recovery().Folder());
  QStringList notes;
  if (!left.refusal.isEmpty()) notes.push_back(left.refusal);
  if (left.setAside.size() == 1) {
    notes.push_back(QStringLiteral("A recovery copy that could not be read was set aside as %1")
                        .arg(QDir::toNativeSeparators(left.setAside.front())));
  } else if (left.setAside.size() > 1) {
    notes.push_back(QStringLiteral("%1 recovery copies that could not be read were set aside in %2")
                        .arg(left.setAside.size())
                        .arg(folder));
  }
  if (left.moreKept == 1) {
    notes.push_back(
        QStringLiteral("1 older recovery copy is kept in %1 for a later start").arg(folder));
  } else if (left.moreKept > 1) {
    notes.push_back(QStringLiteral("%1 older recovery copies are kept in %2 for a later start")
                        .arg(left.moreKept)
                        .arg(folder));
  }
  if (!notes.isEmpty()) statusBar()->showMessage(notes.join(QStringLiteral("; ")));
  // The newest first; one recovered pack is all the window can show, the others wait. The whole
  // path is asked about, since Save will write that very file.
  for (LeftCopy& copy : left.copies) {
    const QString original = copy.OriginalPath();
    const QString question = QStringLiteral("Recover the unsaved changes to %1 from %2?")
                                 .arg(original.isEmpty() ? QStringLiteral("a new level pack")
                                                         : QDir::toNativeSeparators(original),
                                      WhenWritten(copy.Written()));
    switch (ComDlg->AskToRecover(question)) {
      case RecoveryAnswer::Recover:
        if (!MaySaveChanges(QStringLiteral("before recovering other changes?"))) return;
        document_.Recover(std::move(copy));
        return;
      case RecoveryAnswer::Discard:
        RecoveryStore::Discard(std::move(copy));
        break;
      case RecoveryAnswer::NotNow:
        break;
    }
  }
}

void frmMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && outsideChangeToTell_) {
    QMetaObject::invokeMethod(this, &frmMain::TellOutsideChange, Qt::QueuedConnection);
  }
}

void frmMain::EndStroke() {
  if (!std::exchange(inStroke_, false)) return;
  document_.EndStroke();
  if (outsideChangeToTell_) {
    QMetaObject::invokeMethod(this, &frmMain::TellOutsideChange, Qt::QueuedConnection);
  }
}

void frmMain::TellOutsideChange() {
  // Held back while the user paints or works in another window; told once, however many events
  // the change brought.
  if (!outsideChangeToTell_ || inStroke_ || !isActiveWindow()) return;
  outsideChangeToTell_ = false;
  const QString name = document_.FileName();
  if (outsideRemoval_) {
    ComDlg->AskAboutOutsideChange(
        QStringLiteral("%1 was deleted or moved away by another program. The pack stays open "
                       "here; Save writes the file again.")
            .arg(name),
        OutsideChange::Removed);
    document_.KeepDespiteOutsideChange();
    return;
  }
  const bool unsaved = document_.IsModified();
  const QString text =
      unsaved ? QStringLiteral(
                    "%1 was changed by another program. Reload it? Reloading discards "
                    "the unsaved changes made here.")
                    .arg(name)
              : QStringLiteral("%1 was changed by another program. Reload it?").arg(name);
  switch (ComDlg->AskAboutOutsideChange(
      text, unsaved ? OutsideChange::ChangedUnderUnsavedChanges : OutsideChange::Changed)) {
    case OutsideChangeAnswer::Reload:
      OpenFile(document_.FilePath());
      // A file that could not be read leaves the pack as it was, and different from the file.
      if (document_.FileChangedOnDisk()) document_.KeepDespiteOutsideChange();
      return;
    case OutsideChangeAnswer::Keep:
      document_.KeepDespiteOutsideChange();
      return;
  }
}

void frmMain::ShowRecoveryFailure(const QString& message) {
  ComDlg->ShowWarning(QStringLiteral("The unsaved changes cannot be kept safe from a crash: %1 "
                                     "The editor keeps trying; saving the pack keeps them.")
                          .arg(message),
                      EditorTitle);
}

}  // namespace quilvo
