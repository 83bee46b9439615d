// File > Export: pictures of the level shown or of the whole pack, for a forum or a README.
#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "editor/window/frm_main.h"
#include "formats/level_picture.h"

namespace quilvo {

namespace {
const QString PictureFilter = QStringLiteral("PNG pictures (*.png)");
}  // namespace

void frmMain::CreateExportMenu() {
  QMenu* exportMenu = mnuFile->addMenu(QStringLiteral("&Export"));
  exportMenu->setObjectName(QStringLiteral("exportMenu"));
  QAction* level = exportMenu->addAction(QStringLiteral("Level as PNG\u2026"));
  level->setObjectName(QStringLiteral("exportLevelAction"));
  QAction* pack = exportMenu->addAction(QStringLiteral("Pack as PNG\u2026"));
  pack->setObjectName(QStringLiteral("exportPackAction"));
  connect(level, &QAction::triggered, this, [this] { ExportPicture(false); });
  connect(pack, &QAction::triggered, this, [this] { ExportPicture(true); });
}

void frmMain::ExportPicture(bool wholePack) {
  const std::optional<int> tileSize = ComDlg->AskTileSize(DefaultTileSize, MaxTileSize);
  if (!tileSize) return;
  // Offered beside the pack's file, named after it: LEVELS1.png, or LEVELS1-level-3.png.
  QString proposal;
  if (const QString path = document_.FilePath(); !path.isEmpty()) {
    const QFileInfo file(path);
    proposal =
        file.path() + QLatin1Char('/') + file.completeBaseName() +
        (wholePack ? QString() : QStringLiteral("-level-%1").arg(document_.CurrentLevel() + 1)) +
        QStringLiteral(".png");
  }
  const std::optional<FileChoice> choice = ComDlg->ShowExport(PictureFilter, proposal);
  if (!choice) return;
  // A picture's name ends in .png, so that no pack or other file is written over as one.
  QString path = choice->path;
  if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) path += QStringLiteral(".png");
  if (const FileError error = document_.ExportPicture(path, *tileSize, wholePack)) {
    ComDlg->ShowMessage(QString::fromStdString(*error), EditorTitle);
  }
}

}  // namespace quilvo
