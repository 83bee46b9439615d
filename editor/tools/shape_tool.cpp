#include "editor/tools/shape_tool.h"

#include <algorithm>
#include <cstdlib>

#include "editor/document/pack_document.h"
#include "editor/views/cell_array.h"
#include "model/level_drawing.h"
#include "model/tile_list.h"

namespace quilvo {

void ShapeTool::Press(int button, int tile) {
  // A second button pressed during the drag gives the shape up, as Escape does.
  if (anchor_ != -1) {
    Cancel();
    return;
  }
  if (tile == -1) return;
  anchor_ = tile;
  end_ = tile;
  button_ = button;
  colour_ = button == LeftButton ? PaintedColour : BlankColour;
  ShowPreview();
}

void ShapeTool::Move(std::span<const int>, int tile) {
  if (anchor_ == -1 || tile == -1 || tile == end_) return;
  end_ = tile;
  ShowPreview();
}

void ShapeTool::Release(int button, int tile) {
  if (anchor_ == -1 || button != button_) return;
  // A release with -1 keeps the last end: pressed on 5, moved to 8, released with -1, the shape
  // runs from 5 to 8.
  if (tile != -1) end_ = tile;
  // Taken before Cancel, which resets the anchor that Tiles() starts from.
  const TileList tiles = Tiles();
  Cancel();
  PackDocument& document = context_.document;
  document.DrawShape(document.CurrentLevel(), tiles, colour_,
                     shape_ == Shape::Line ? PaintStep::Line : PaintStep::Rectangle);
}

void ShapeTool::Cancel() {
  anchor_ = -1;
  context_.cells.SetPreview({}, colour_);
}

TileList ShapeTool::Tiles() const {
  switch (shape_) {
    case Shape::Line:
      return LineTiles(anchor_, end_);
    case Shape::Rectangle:
      return RectangleTiles(anchor_, end_, false);
    case Shape::FilledRectangle:
      return RectangleTiles(anchor_, end_, true);
  }
  return {};
}

void ShapeTool::ShowPreview() {
  TileMask preview;
  for (const int tile : Tiles()) preview.set(tile);
  context_.cells.SetPreview(preview, colour_);
}

int ShapeTool::Constrained(int tile) const {
  if (anchor_ == -1 || tile == -1) return tile;
  const int row = TileRow(anchor_);
  const int column = TileColumn(anchor_);
  const int down = TileRow(tile) - row;
  const int across = TileColumn(tile) - column;
  const auto sign = [](int n) { return n < 0 ? -1 : 1; };
  // How far the shape may reach from the anchor in each direction it goes, inside the interior.
  const int roomDown = down < 0 ? row - 1 : InteriorRows - row;
  const int roomAcross = across < 0 ? column - 1 : InteriorColumns - column;
  if (shape_ == Shape::Line) {
    // Along a row or a column when the pointer is nearer to it than to a diagonal.
    if (std::abs(across) > 2 * std::abs(down)) return TileAt(row, column + across);
    if (std::abs(down) > 2 * std::abs(across)) return TileAt(row + down, column);
  }
  // A diagonal, or a square: as far as the longer side asks, as far as the interior lets.
  const int reach = std::min({std::max(std::abs(down), std::abs(across)), roomDown, roomAcross});
  return TileAt(row + sign(down) * reach, column + sign(across) * reach);
}

ToolDescription ShapeTool::Description() const {
  switch (shape_) {
    case Shape::Line:
      return {"lineAction", QT_TRANSLATE_NOOP("DrawingTools", "&Line"), QKeyCombination(Qt::Key_L),
              QT_TRANSLATE_NOOP("DrawingTools",
                                "Straight line from tile to tile; right button clears")};
    case Shape::Rectangle:
      return {
          "rectangleAction", QT_TRANSLATE_NOOP("DrawingTools", "&Rectangle"),
          QKeyCombination(Qt::Key_R),
          QT_TRANSLATE_NOOP("DrawingTools", "Outline from corner to corner; right button clears")};
    case Shape::FilledRectangle:
      break;
  }
  return {"filledRectangleAction", QT_TRANSLATE_NOOP("DrawingTools", "Fille&d Rectangle"),
          QKeyCombination(Qt::SHIFT, Qt::Key_R),
          QT_TRANSLATE_NOOP("DrawingTools", "Area from corner to corner; right button clears")};
}

}  // namespace quilvo
