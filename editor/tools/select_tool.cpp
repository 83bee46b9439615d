#include "editor/tools/select_tool.h"

#include "editor/document/pack_document.h"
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
  Select(tile);
}

void SelectTool::Move(std::span<const int>, int tile) {
  if (anchor_ != -1 && tile != -1) Select(tile);
}

void SelectTool::Release(int button, int tile) {
  if (anchor_ == -1 || button != button_) return;
  if (tile != -1) Select(tile);
  anchor_ = -1;
}

void SelectTool::Cancel() {
  if (anchor_ == -1) return;
  anchor_ = -1;
  context_.document.SelectTiles(before_);
}

void SelectTool::Select(int tile) {
  const TileRegion rectangle =
      TileRegion::Rectangle(TileRow(anchor_), TileColumn(anchor_), TileRow(tile), TileColumn(tile));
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
                            "Selects a rectangle; Shift adds to the selection, Ctrl takes away")};
}

}  // namespace quilvo
