/*
 * Turns a drag into a rectangle selection or a move of the tiles already selected, as the press
 * decides. A selection goes to the document at every step, while a move changes only the cells on
 * show until the release gives the document the whole offset. An anchor_ of -1 means that no drag
 * is going on.
 */
#include "editor/tools/select_tool.h"

#include <utility>

#include "editor/document/pack_document.h"
#include "editor/views/cell_array.h"
#include "model/tile_list.h"

namespace quilvo {

void SelectTool::Press(int button, int tile) {
  // A second button pressed during the drag gives it up, as Escape does.
  if (anchor_ != -1) {
    Cancel();
    return;
  }
  if (tile == -1 || button != LeftButton) return;
  anchor_ = tile;
  button_ = button;
  modifiers_ = context_.modifiers;
  before_ = context_.document.SelectedTiles();
  moving_ = modifiers_ == 0 && before_.Contains(tile);
  rows_ = columns_ = 0;
  if (!moving_) Select(tile);
}

void SelectTool::Move(std::span<const int>, int tile) {
  if (anchor_ == -1 || tile == -1) return;
  if (moving_) {
    ShowMove(tile);
  } else {
    Select(tile);
  }
}

void SelectTool::Release(int button, int tile) {
  // After a cancel, the releases still to come find no anchor and do nothing.
  if (anchor_ == -1 || button != button_) return;
  if (!moving_) {
    if (tile != -1) Select(tile);
    anchor_ = -1;
    return;
  }
  if (tile != -1) ShowMove(tile);
  anchor_ = -1;
  moving_ = false;
  // The document's change brings the cells into step; a move of nothing changes nothing.
  if (!context_.document.MoveSelectedTiles(rows_, columns_)) ShowAsItIs();
}

void SelectTool::Cancel() {
  if (anchor_ == -1) return;
  anchor_ = -1;
  if (std::exchange(moving_, false)) {
    // A move has touched only the cells, so they are redrawn from the document; a selection has
    // changed the document, so the earlier one is put back.
    ShowAsItIs();
  } else {
    context_.document.SelectTiles(before_);
  }
}

void SelectTool::ShowMove(int tile) {
  // From an anchor at row 3, column 4 to a tile at row 5, column 3, the offset is 2 rows and -1
  // columns.
  const int rows = TileRow(tile) - TileRow(anchor_);
  const int columns = TileColumn(tile) - TileColumn(anchor_);
  if (rows == rows_ && columns == columns_) return;
  rows_ = rows;
  columns_ = columns;
  const LevelTiles moved = MovedRegion(context_.document.CurrentTiles(), before_, rows, columns);
  CellArray& cells = context_.cells;
  TileMask changed;
  for (int i = 0; i < TileCount; ++i) {
    // Compared with the cells on show, which an earlier step may have shifted, not with the
    // document's tiles.
    if (cells.BackColour(i) != moved[i]) changed.set(static_cast<std::size_t>(i));
  }
  cells.SetBackColours(moved, changed);
  cells.SetSelection(before_.Moved(rows, columns).Mask());
}

void SelectTool::ShowAsItIs() {
  context_.cells.SetBackColours(context_.document.CurrentTiles());
  context_.cells.SetSelection(context_.document.SelectedTiles().Mask());
}

void SelectTool::Select(int tile) {
  const TileRegion rectangle =
      TileRegion::Rectangle(TileRow(anchor_), TileColumn(anchor_), TileRow(tile), TileColumn(tile));
  // Starting from before_ each time lets a shrinking rectangle give tiles back. With Shift and
  // Ctrl both held, Ctrl wins.
  TileRegion selection = (modifiers_ & (ShiftHeld | ControlHeld)) != 0 ? before_ : TileRegion();
  if ((modifiers_ & ControlHeld) != 0) {
    selection.Remove(rectangle);
  } else {
    selection.Add(rectangle);
  }
  context_.document.SelectTiles(selection);
}

ToolDescription SelectTool::Description() const {
  return {"selectAction", QT_TRANSLATE_NOOP("DrawingTools", "&Select"), QKeyCombination(Qt::Key_S),
          QT_TRANSLATE_NOOP("DrawingTools",
                            "Drag selects; Shift adds, Ctrl takes away; drag the selection to move "
                            "it")};
}

}  // namespace quilvo
