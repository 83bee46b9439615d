// The Edit menu's items for the selected tiles: Select All and Select None, Copy, Cut and Paste
// in Place, with the clipboard that holds a region both for the editor and as text.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>

#include "editor/document/pack_document.h"
#include "editor/views/overlay_label.h"
#include "editor/window/frm_main.h"
#include "editor/window/named.h"
#include "formats/patch_text.h"

namespace quilvo {

namespace {
// The editor's own form of a copied region: where it was copied from, then its text.
const QString RegionMimeType = QStringLiteral("application/x-quilvo-tiles");

QByteArray RegionBytes(const TilePatch& patch) {
  return QStringLiteral("%1 %2\n").arg(patch.row).arg(patch.column).toLatin1() +
         QByteArray::fromStdString(PatchToText(patch));
}

// The region on the clipboard: the editor's own, copied from where it says, or any text of rows
// of '#', '.' and ' ' (a level's text among them), copied from the interior's corner.
std::optional<TilePatch> ClipboardRegion() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data) return std::nullopt;
  if (data->hasFormat(RegionMimeType)) {
    const QByteArray bytes = data->data(RegionMimeType);
    const qsizetype end = bytes.indexOf('\n');
    const QList<QByteArray> origin = bytes.left(end).split(' ');
    std::optional<TilePatch> patch = PatchFromText(bytes.mid(end + 1).toStdString());
    if (patch && origin.size() == 2) {
      patch->row = origin[0].toInt();
      patch->column = origin[1].toInt();
      return patch;
    }
  }
  return PatchFromText(data->text().toStdString());
}
}  // namespace

void frmMain::CreateSelectionActions() {
  QMenu* edit = findChild<QMenu*>(QStringLiteral("editMenu"));
  edit->addSeparator();
  QAction* cut = NamedAction(this, "cutTilesAction", tr("Cu&t"), {Qt::CTRL | Qt::Key_X});
  QAction* copy = NamedAction(this, "copyTilesAction", tr("&Copy"), {Qt::CTRL | Qt::Key_C});
  QAction* pasteInPlace = NamedAction(this, "pasteInPlaceAction", tr("Paste in &Place"),
                                      {Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_V});
  QAction* remove =
      NamedAction(this, "deleteTilesAction", tr("&Delete", "the selected tiles"), {Qt::Key_Delete});
  QAction* all = NamedAction(this, "selectAllAction", tr("Select &All"), {Qt::CTRL | Qt::Key_A});
  QAction* none =
      NamedAction(this, "selectNoneAction", tr("Select &None"), {Qt::CTRL | Qt::SHIFT | Qt::Key_A});
  edit->addActions({cut, copy, pasteInPlace, remove});
  edit->addSeparator();
  edit->addActions({all, none});
  // On the grid alone: in the overview, Ctrl+A and Delete are the levels' own.
  for (QAction* onGrid : {cut, copy, remove, all}) {
    onGrid->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    lblSelect->addAction(onGrid);
  }
  addActions({pasteInPlace, none});
  tileActions_ = {cut, copy, remove, none};
  connect(cut, &QAction::triggered, this, [this] { CopyTiles(true); });
  connect(copy, &QAction::triggered, this, [this] { CopyTiles(false); });
  connect(pasteInPlace, &QAction::triggered, this, &frmMain::PasteTilesInPlace);
  connect(remove, &QAction::triggered, this, [this] { document_.DeleteSelectedTiles(); });
  connect(all, &QAction::triggered, this,
          [this] { document_.SelectTiles(TileRegion::WholeInterior()); });
  connect(none, &QAction::triggered, this, [this] { document_.SelectTiles({}); });
  connect(&document_, &PackDocument::TileSelectionChanged, this, &frmMain::UpdateTileActions);
  UpdateTileActions();
}

void frmMain::UpdateTileActions() {
  const bool selected = !document_.SelectedTiles().Empty();
  for (QAction* action : tileActions_) action->setEnabled(selected);
}

void frmMain::CopyTiles(bool cut) {
  const TilePatch patch = CopyPatch(document_.CurrentTiles(), document_.SelectedTiles());
  if (patch.Empty()) return;
  auto* region = new QMimeData;
  region->setData(RegionMimeType, RegionBytes(patch));
  region->setText(QString::fromStdString(PatchToText(patch)));
  QGuiApplication::clipboard()->setMimeData(region);
  if (cut) document_.DeleteSelectedTiles(true);
}

void frmMain::PasteTilesInPlace() {
  const std::optional<TilePatch> patch = ClipboardRegion();
  if (!patch) {
    statusBar()->showMessage(tr("The clipboard holds no tiles to paste"));
    return;
  }
  int count = 0;
  if (document_.PasteInPlace(*patch, &count) && document_.SelectedLevels().size() > 1) {
    statusBar()->showMessage(tr("Pasted in place on %n levels", "", count));
  }
}

}  // namespace quilvo
