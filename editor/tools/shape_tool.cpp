#include "editor/tools/shape_tool.h"

#include "editor/document/pack_document.h"
#include "editor/views/cell_array.h"
#include "model/level_drawing.h"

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
  if (tile != -1) end_ = tile;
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

ToolDescription ShapeTool::Description() const {
  switch (shape_) {
    case Shape::Line:
      return {"lineAction", "Line", QKeyCombination(Qt::Key_L),
              "Straight line from tile to tile; right button clears"};
    case Shape::Rectangle:
      return {"rectangleAction", "Rectangle", QKeyCombination(Qt::Key_R),
              "Outline from corner to corner; right button clears"};
    case Shape::FilledRectangle:
      break;
  }
  return {"filledRectangleAction", "Filled Rectangle", QKeyCombination(Qt::SHIFT, Qt::Key_R),
          "Area from corner to corner; right button clears"};
}

}  // namespace quilvo
