#pragma once

#include "editor/tools/drawing_tool.h"
#include "model/level_set.h"
#include "model/tile_list.h"

namespace quilvo {

// The tools that draw a shape between the tile pressed and the tile released: a straight line, a
// rectangle's outline or its whole area. A left drag paints, a right (or middle) drag clears. While
// the button is held the shape shows as a preview over the cells and the level is unchanged; the
// release makes it one undo step, and Cancel (Escape, another button's press) drops it.
class ShapeTool : public DrawingTool {
 public:
  enum class Shape { Line, Rectangle, FilledRectangle };

  ShapeTool(ToolContext& context, Shape shape) : DrawingTool(context), shape_(shape) {}

  void Press(int button, int tile) override;
  bool TakesMove(int buttons) const override { return anchor_ != -1 && buttons == button_; }
  void Move(std::span<const int> passed, int tile) override;
  void Release(int button, int tile) override;
  void Cancel() override;
  bool Drawing() const override { return anchor_ != -1; }
  int Constrained(int tile) const override;
  ToolDescription Description() const override;
  ToolGesture Gesture() const override { return ToolGesture::Shape; }

 private:
  TileList Tiles() const;
  void ShowPreview();

  Shape shape_;
  int anchor_ = -1;  // the pressed tile, or -1 when no shape is being drawn
  int end_ = -1;
  int button_ = 0;
  TileColour colour_ = PaintedColour;
};

}  // namespace quilvo
