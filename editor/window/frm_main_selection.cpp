// The Edit menu's items for the selected tiles: Select All and Select None, Copy, Cut, Paste and
// Paste in Place.
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QStatusBar>

#include "editor/document/pack_document.h"
#include "editor/tools/grid_input.h"
#include "editor/tools/stamp_tool.h"
#include "editor/tools/tile_clipboard.h"
#include "editor/views/overlay_label.h"
#include "editor/window/frm_main.h"
#include "editor/window/named.h"
#include "formats/level_text.h"

namespace quilvo {

// Builds the Edit menu's tile items and carries out what they ask. Copy and Cut turn the
// document's selected tiles into a patch for the clipboard; the two pastes read a patch back, one
// through the Stamp tool and a click, the other straight into the document. The Edit menu must
// exist before the items are made, and the tools before a paste runs, since it looks up the
// checked tool. The document's selection signal keeps the items that need selected tiles enabled
// or greyed.
void frmMain::CreateSelectionActions() {
  QMenu* edit = findChild<QMenu*>(QStringLiteral("editMenu"));
  edit->addSeparator();
  QAction* cut = NamedAction(this, "cutTilesAction", tr("Cu&t"), {Qt::CTRL | Qt::Key_X});
  QAction* copy = NamedAction(this, "copyTilesAction", tr("&Copy"), {Qt::CTRL | Qt::Key_C});
  QAction* paste = NamedAction(this, "pasteTilesAction", tr("&Paste"), {Qt::CTRL | Qt::Key_V});
  QAction* pasteInPlace = NamedAction(this, "pasteInPlaceAction", tr("Paste &in Place"),
                                      {Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_V});
  QAction* remove =
      NamedAction(this, "deleteTilesAction", tr("&Delete", "the selected tiles"), {Qt::Key_Delete});
  QAction* all = NamedAction(this, "selectAllAction", tr("Select &All"), {Qt::CTRL | Qt::Key_A});
  QAction* none =
      NamedAction(this, "selectNoneAction", tr("Select &None"), {Qt::CTRL | Qt::SHIFT | Qt::Key_A});
  edit->addActions({cut, copy, paste, pasteInPlace, remove});
  edit->addSeparator();
  edit->addActions({all, none});
  // On the grid alone: in the overview, Ctrl+A and Delete are the levels' own.
  for (QAction* onGrid : {cut, copy, paste, remove, all}) {
    onGrid->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut context is judged by the widgets that hold the action, so without this the
    // grid's focus would not bring the keys to life.
    lblSelect->addAction(onGrid);
  }
  addActions({pasteInPlace, none});
  // The pastes stay out because they depend on the clipboard, and Select All because it needs no
  // selection.
  tileActions_ = {cut, copy, remove, none};
  connect(cut, &QAction::triggered, this, [this] { CopyTiles(true); });
  connect(copy, &QAction::triggered, this, [this] { CopyTiles(false); });
  connect(paste, &QAction::triggered, this, &frmMain::PasteTiles);
  connect(pasteInPlace, &QAction::triggered, this, &frmMain::PasteTilesInPlace);
  connect(remove, &QAction::triggered, this, [this] {
    int count = 0;
    // The deletion runs first whatever the number of levels; the second test only decides whether
    // a message is shown.
    if (document_.DeleteSelectedTiles(false, &count) && document_.SelectedLevels().size() > 1) {
      statusBar()->showMessage(tr("Deleted the selected tiles on %n levels", "", count));
    }
  });
  connect(all, &QAction::triggered, this,
          [this] { document_.SelectTiles(TileRegion::WholeInterior()); });
  connect(none, &QAction::triggered, this, [this] { document_.SelectTiles({}); });
  connect(&document_, &PackDocument::TileSelectionChanged, this, &frmMain::UpdateTileActions);
  // Sets the starting state, since the signal reports only later changes.
  UpdateTileActions();
}

void frmMain::UpdateTileActions() {
  const bool selected = !document_.SelectedTiles().Empty();
  for (QAction* action : tileActions_) action->setEnabled(selected);
}

void frmMain::CopyTiles(bool cut) {
  const TilePatch patch = CopyPatch(document_.CurrentTiles(), document_.SelectedTiles());
  // With nothing to copy, the clipboard keeps what it held and a cut deletes nothing.
  if (patch.Empty()) return;
  PutTilesOnClipboard(patch);
  if (cut) document_.DeleteSelectedTiles(true);
}

void frmMain::PasteTiles() {
  // Whole levels, as Copy Level writes them, go in as Paste Level puts them.
  if (!LevelsFromText(QGuiApplication::clipboard()->text().toStdString()).levels.empty()) {
    PasteLevels(false);
    return;
  }
  const std::optional<TilePatch> patch = TilesOnClipboard();
  if (!patch) {
    statusBar()->showMessage(tr("The clipboard holds no tiles to paste"));
    return;
  }
  // The Stamp tool, once, under the pointer; then the tool before comes back.
  QAction* previous = toolActions_.front()->actionGroup()->checkedAction();
  StampTool& stamp = input_->Tools().Stamp();
  stamp.Placed = [this, previous, &stamp] {
    previous->setChecked(true);
    // When Stamp was already the checked tool, setChecked changes nothing and no toggled signal
    // reaches ChooseTool, so the tool is activated directly.
    if (previous == toolActions_[static_cast<int>(ToolKind::Stamp)]) stamp.Activate();
  };
  stamp.PasteOnce(*patch);
  // Checking the action makes Stamp the active tool through its toggled handler; toolActions_ is
  // filled in ToolKind order, so the kind serves as index.
  toolActions_[static_cast<int>(ToolKind::Stamp)]->setChecked(true);
  input_->RefreshHover();
  statusBar()->showMessage(tr("Click where the tiles go, or press Escape"));
}

// Goes straight to the tile patch, without PasteTiles' earlier look for whole levels, and leaves
// the active tool alone.
void frmMain::PasteTilesInPlace() {
  const std::optional<TilePatch> patch = TilesOnClipboard();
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
