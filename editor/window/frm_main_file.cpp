// The File menu, the question before unsaved changes are lost, and files dropped on the window.
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QScrollBar>
#include <QUrl>

#include <optional>

#include "editor/files/native_path.h"
#include "editor/files/recovery_keeper.h"
#include "editor/window/frm_main.h"
#include "formats/file_forms.h"
#include "formats/program_name.h"

namespace quilvo {

namespace {
// The calculator's files and the text form, offered together by both dialogs.
const QString FileFilter = QStringLiteral("Level packs (*.8xp *.txt)");
// Why a file title cannot be saved to, for the user, or nothing.
std::optional<QString> NameRefusal(const QString& title) {
  if (const FileError refusal = SaveNameRefusal(title.toStdString())) {
    return QString::fromStdString(*refusal);
  }
  return std::nullopt;
}
}  // namespace

bool frmMain::MaySaveChanges(const QString& before) {
  if (!document_.IsModified()) return true;
  const QString name = document_.FileName();
  const QString question =
      QStringLiteral("Save changes to %1 %2")
          .arg(name.isEmpty() ? QStringLiteral("this level pack") : name, before);
  switch (ComDlg->AskToSaveChanges(question)) {
    case SaveChangesAnswer::Save:
      return f_Save_Click();
    case SaveChangesAnswer::Discard:
      return true;
    case SaveChangesAnswer::Cancel:
      break;
  }
  return false;
}

void frmMain::NewPack() {
  if (!MaySaveChanges(QStringLiteral("before starting a new pack?"))) return;
  document_.New();
}

void frmMain::f_Open_Click() {
  if (!MaySaveChanges(QStringLiteral("before opening another file?"))) return;
  const std::optional<FileChoice> choice = ComDlg->ShowOpen(FileFilter);
  if (choice) OpenFile(choice->path);
}

void frmMain::OpenFile(const QString& path) {
  const OpenResult result = document_.Open(path);
  switch (result.outcome) {
    case OpenResult::Outcome::Unreadable:
      ComDlg->ShowMessage(result.message, EditorTitle);
      return;
    case OpenResult::Outcome::NotAPack:
      ShowNotAPack(path, result.message);
      return;
    case OpenResult::Outcome::Opened:
      recentFiles_.Add(path);
      // The pack is shown as read; a damaged file is read all the same, and the user is told.
      if (!result.message.isEmpty()) ComDlg->ShowWarning(result.message, EditorTitle);
      return;
  }
}

bool frmMain::f_Save_Click() {
  const QString path = document_.FilePath();
  const QString title = document_.FileName();
  // A file whose name the dialog would refuse gets the dialog, and with it the rule.
  if (path.isEmpty() || NameRefusal(title)) return SaveAs();
  if (document_.FileChangedOnDisk()) {
    switch (ComDlg->AskToReplaceNewerFile(
        QStringLiteral("%1 was changed by another program since it was opened or saved here. "
                       "Replace it with this pack?")
            .arg(title))) {
      case ReplaceAnswer::Replace:
        break;
      case ReplaceAnswer::SaveAs:
        return SaveAs();
      case ReplaceAnswer::Cancel:
        return false;
    }
  }
  if (const FileError error = document_.Save(path, title)) {
    ComDlg->ShowMessage(QString::fromStdString(*error), EditorTitle);
    return false;
  }
  recentFiles_.Add(path);
  return true;
}

bool frmMain::SaveAs() {
  // The dialog offers the pack's file, and after a refused name the name that was typed.
  QString proposal = document_.FilePath();
  std::optional<FileChoice> choice;
  for (;;) {
    choice = ComDlg->ShowSave(FileFilter, proposal);
    if (!choice) return false;
    proposal = choice->path;
    const std::optional<QString> refusal = NameRefusal(choice->title);
    if (!refusal) break;
    ComDlg->ShowMessage(*refusal, EditorTitle);
  }

  // Each level is made current and shown in turn, as it is saved; the last one stays shown.
  for (int j = 0; j <= Levels().LastLevelIndex(); ++j) lvlScroller->setValue(j);
  if (const FileError error = document_.Save(choice->path, choice->title)) {
    ComDlg->ShowMessage(QString::fromStdString(*error), EditorTitle);
    return false;
  }
  recentFiles_.Add(choice->path);
  return true;
}

void frmMain::ImportLevels() {
  const std::optional<FileChoice> choice = ComDlg->ShowOpen(FileFilter);
  if (!choice) return;
  const ImportResult result = document_.ImportLevels(choice->path);
  switch (result.outcome) {
    case ImportResult::Outcome::Unreadable:
      ComDlg->ShowMessage(result.message, EditorTitle);
      return;
    case ImportResult::Outcome::NotAPack:
      ShowNotAPack(choice->path, result.message);
      return;
    case ImportResult::Outcome::Refused:
      ShowAddRefusal();
      return;
    case ImportResult::Outcome::Imported:
      if (!result.message.isEmpty()) ComDlg->ShowWarning(result.message, EditorTitle);
      return;
  }
}

void frmMain::ShowNotAPack(const QString& path, const QString& reason) {
  // A text pack says on which line it went wrong, so that it can be mended.
  if (PackFormOf(QFileInfo(path).fileName().toStdString()) == FileForm::Text) {
    ComDlg->ShowMessage(
        QStringLiteral("%1 is not a level pack: %2.").arg(QFileInfo(path).fileName(), reason),
        QStringLiteral("Error in file"));
  } else {
    ComDlg->ShowMessage(QStringLiteral("Invalid File! Please only open Quilvo level files."),
                        QStringLiteral("Error in file"));
  }
}

void frmMain::OpenRecent(const QString& path) {
  // Asked first, whatever the menu showed: the file may come or go in the meantime.
  if (!MaySaveChanges(QStringLiteral("before opening another file?"))) return;
  // A file gone is taken off the list; opening it says what became of it.
  if (!QFileInfo::exists(path)) recentFiles_.Remove(path);
  OpenFile(path);
}

void frmMain::OpenAfterAsking(const QString& path) {
  if (MaySaveChanges(QStringLiteral("before opening another file?"))) OpenFile(path);
}

namespace {
// The local .8xp file that a drop brings, if it brings one. The path is taken from the URL's own
// bytes, so that a name that is not UTF-8 keeps them.
std::optional<QString> DroppedPack(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
  const QUrl url = data->urls().constFirst();
  if (!url.isLocalFile()) return std::nullopt;
  const QByteArray native =
      QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
  // A zero byte would end the name early, and another file would open (and be saved over).
  if (native.contains('\0') || !native.startsWith('/')) return std::nullopt;
  const QString path = PathFromNative(native);
  if (!path.endsWith(QStringLiteral(".8xp"), Qt::CaseInsensitive)) return std::nullopt;
  return path;
}
}  // namespace

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
  if (DroppedPack(event->mimeData())) event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event) {
  const std::optional<QString> path = DroppedPack(event->mimeData());
  if (!path) return;
  event->acceptProposedAction();
  OpenAfterAsking(*path);
}

void frmMain::closeEvent(QCloseEvent* event) {
  if (MaySaveChanges(QStringLiteral("before closing?"))) {
    SaveSettings();
    // Saved or discarded: no copy is left for the next start, however this process ends.
    document_.Recovery().RemoveCopy();
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace quilvo
