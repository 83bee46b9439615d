// The commands of the buttons and the File menu.
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>

#include "editor/caption_box.h"
#include "editor/commands/add_level_command.h"
#include "editor/commands/delete_level_command.h"
#include "editor/frm_main.h"
#include "formats/file_damage.h"
#include "formats/program_name.h"
#include "formats/level_pack.h"

namespace quilvo {

namespace {
const QString FileFilter = QStringLiteral("Quilvo Level Files (*.8xp)");
// Up to 8 characters of name and 4 of ".8xp".
constexpr qsizetype MaxFileTitleLength = 12;

std::filesystem::path NativePath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}
}  // namespace

void frmMain::SyncScroller() {
  // Lowering the maximum may move the value and so the current level: take it first.
  const int current = Levels().CurrentLevel();
  lvlScroller->setMaximum(Levels().LastLevelIndex());
  lvlScroller->setValue(current);
  ShowLevel();
}

void frmMain::InsertAfterCurrent(const LevelTiles& tiles, const QString& step) {
  if (Levels().LastLevelIndex() >= MaxLevelIndex) {
    ComDlg->ShowMessage(QStringLiteral("You cannot add any more levels to this set."),
                        QStringLiteral("Quilvo"));
    return;
  }
  document_.UndoStack().push(
      new AddLevelCommand(document_, Levels().CurrentLevel() + 1, tiles, step));
}

void frmMain::cmdAdd_Click() { InsertAfterCurrent(BlankLevel(), QStringLiteral("Add Level")); }

void frmMain::cmdDelete_Click() {
  if (Levels().LastLevelIndex() == 0) {
    ComDlg->ShowMessage(QStringLiteral("You cannot delete the last level in this set."),
                        QStringLiteral("Quilvo"));
    return;
  }
  document_.UndoStack().push(new DeleteLevelCommand(document_, Levels().CurrentLevel()));
}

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

void frmMain::f_New_Click() {
  if (!MaySaveChanges(QStringLiteral("before starting a new pack?"))) return;
  document_.Reset();
  ShowPack();
}

void frmMain::f_Open_Click() {
  if (!MaySaveChanges(QStringLiteral("before opening another file?"))) return;
  const std::optional<FileChoice> choice = ComDlg->ShowOpen(FileFilter);
  if (choice) OpenFile(choice->path);
}

void frmMain::OpenFile(const QString& path) {
  if (const FileError error = ReadVar(NativePath(path), loaded_)) {
    ComDlg->ShowMessage(QString::fromStdString(*error), EditorTitle);
    return;
  }
  if (!DecodeLevelPack(loaded_.LoadedData(), document_.MutableLevels())) {
    ComDlg->ShowMessage(QStringLiteral("Invalid File! Please only open Quilvo level files."),
                        QStringLiteral("Error in file"));
    return;
  }
  document_.Opened(path);
  ShowPack();
  // The pack is shown as read; a damaged file is read all the same, and the user is told.
  if (const std::optional<std::string> warning =
          DamageWarning(loaded_, QFileInfo(path).fileName().toStdString())) {
    ComDlg->ShowWarning(QString::fromStdString(*warning), EditorTitle);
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

  // Each level is made current and shown as it is packed; the last one stays shown.
  const Bytes payload = EncodeLevelPack(Levels().Caption(), Levels().LastLevelIndex(),
                                        [this](int j) -> const LevelTiles& {
                                          lvlScroller->setValue(j);
                                          return Levels().Level(j);
                                        });

  if (const FileError error =
          WriteVar(NativePath(choice->path), choice->title.toStdString(), payload)) {
    ComDlg->ShowMessage(QString::fromStdString(*error), EditorTitle);
    return false;
  }
  document_.Saved(choice->path);
  return true;
}

void frmMain::f_Quit_Click() { close(); }

}  // namespace quilvo
