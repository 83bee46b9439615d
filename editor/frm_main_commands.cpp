// The four commands: Add, Delete, Open and Save.
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>

#include "editor/frm_main.h"
#include "formats/level_pack.h"

namespace quilvo {

namespace {
const QString FileFilter = QStringLiteral("Quilvo Level Files (*.8xp)");
const QString EditorTitle = QStringLiteral("Quilvo Level Editor");
// Up to 8 characters of name and 4 of ".8xp".
constexpr qsizetype MaxFileTitleLength = 12;

std::filesystem::path NativePath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}
}  // namespace

void frmMain::SyncScroller() {
  // Lowering the maximum may move the value and so the current level: take it first.
  const int current = levels_.CurrentLevel();
  lvlScroller->setMaximum(levels_.LastLevelIndex());
  lvlScroller->setValue(current);
  ShowLevel();
}

void frmMain::cmdAdd_Click() {
  if (!levels_.AddLevel()) {
    ComDlg->ShowMessage(QStringLiteral("You cannot add any more levels to this set."),
                        QStringLiteral("Quilvo"));
    return;
  }
  SyncScroller();
}

void frmMain::cmdDelete_Click() {
  if (!levels_.DeleteLevel()) {
    ComDlg->ShowMessage(QStringLiteral("You cannot delete the last level in this set."),
                        QStringLiteral("Quilvo"));
    return;
  }
  SyncScroller();
}

void frmMain::f_Open_Click() {
  const std::optional<FileChoice> choice = ComDlg->ShowOpen(FileFilter);
  if (choice) OpenFile(choice->path);
}

void frmMain::OpenFile(const QString& path) {
  if (const FileError error = ReadVar(NativePath(path), loaded_)) {
    ComDlg->ShowMessage(QString::fromStdString(*error), EditorTitle);
    return;
  }
  if (!DecodeLevelPack(loaded_.LoadedData(), levels_)) {
    ComDlg->ShowMessage(QStringLiteral("Invalid File! Please only open Quilvo level files."),
                        QStringLiteral("Error in file"));
    return;
  }
  LevelCaption->setText(QString::fromStdString(levels_.Caption()));
  levels_.SetCurrentLevel(0);
  SyncScroller();
}

void frmMain::f_Save_Click() {
  std::optional<FileChoice> choice;
  for (;;) {
    choice = ComDlg->ShowSave(FileFilter);
    if (!choice) return;
    if (QStringView(choice->title).toUcs4().size() <= MaxFileTitleLength) break;
    ComDlg->ShowMessage(QStringLiteral("Please enter a filename of 8 characters or less!"),
                        EditorTitle);
  }

  levels_.SetCaption(LevelCaption->text().toStdString());
  // Each level is made current and shown as it is packed; the last one stays shown.
  const Bytes payload = EncodeLevelPack(
      levels_.Caption(), levels_.LastLevelIndex(), [this](int j) -> const LevelTiles& {
        lvlScroller->setValue(j);
        return levels_.Level(j);
      });

  if (const FileError error =
          WriteVar(NativePath(choice->path), choice->title.toStdString(), payload)) {
    ComDlg->ShowMessage(QString::fromStdString(*error), EditorTitle);
  }
}

}  // namespace quilvo
