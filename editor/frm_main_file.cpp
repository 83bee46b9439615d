// The File menu, the question before unsaved changes are lost, and files dropped on the window.
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QUrl>

#include <optional>

#include "editor/frm_main.h"
#include "formats/program_name.h"

namespace quilvo {

namespace {
const QString FileFilter = QStringLiteral("Quilvo Level Files (*.8xp)");
// Up to 8 characters of name and 4 of ".8xp".
constexpr qsizetype MaxFileTitleLength = 12;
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
      ComDlg->ShowMessage(QStringLiteral("Invalid File! Please only open Quilvo level files."),
                          QStringLiteral("Error in file"));
      return;
    case OpenResult::Outcome::Opened:
      // The pack is shown as read; a damaged file is read all the same, and the user is told.
      if (!result.message.isEmpty()) ComDlg->ShowWarning(result.message, EditorTitle);
      return;
  }
}

bool frmMain::f_Save_Click() {
  // The dialog offers the pack's file, and after a refused name the name that was typed.
  QString proposal = document_.FilePath();
  std::optional<FileChoice> choice;
  for (;;) {
    choice = ComDlg->ShowSave(FileFilter, proposal);
    if (!choice) return false;
    proposal = choice->path;
    if (QStringView(choice->title).toUcs4().size() > MaxFileTitleLength) {
      ComDlg->ShowMessage(QStringLiteral("Please enter a filename of 8 characters or less!"),
                          EditorTitle);
      continue;
    }
    // Only a name that a calculator can hold becomes the program's name.
    if (!ProgramNameFromTitle(choice->title.toStdString())) {
      ComDlg->ShowMessage(QString::fromStdString(ProgramNameRule(choice->title.toStdString())),
                          EditorTitle);
      continue;
    }
    break;
  }

  // Each level is made current and shown in turn, as it is saved; the last one stays shown.
  for (int j = 0; j <= Levels().LastLevelIndex(); ++j) lvlScroller->setValue(j);
  if (const FileError error = document_.Save(choice->path, choice->title)) {
    ComDlg->ShowMessage(QString::fromStdString(*error), EditorTitle);
    return false;
  }
  return true;
}

namespace {
// The local .8xp file that a drop brings, if it brings one.
std::optional<QString> DroppedPack(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
  const QUrl url = data->urls().constFirst();
  if (!url.isLocalFile() ||
      !url.toLocalFile().endsWith(QStringLiteral(".8xp"), Qt::CaseInsensitive)) {
    return std::nullopt;
  }
  return url.toLocalFile();
}
}  // namespace

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
  if (DroppedPack(event->mimeData())) event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event) {
  const std::optional<QString> path = DroppedPack(event->mimeData());
  if (!path) return;
  event->acceptProposedAction();
  if (MaySaveChanges(QStringLiteral("before opening another file?"))) OpenFile(*path);
}

void frmMain::closeEvent(QCloseEvent* event) {
  if (MaySaveChanges(QStringLiteral("before closing?"))) {
    SaveSettings();
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace quilvo
