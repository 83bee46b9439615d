#pragma once

#include "editor/document/commands/paint_step.h"
#include "editor/tools/drawing_tool.h"
#include "model/level_set.h"

namespace quilvo {

// The tools that paint the tiles a drag passes, each drag one undo step.
// - Toggle Pen: the first tile decides whether the stroke paints or clears; the stroke goes on
//   only with the left button alone, so a right or middle press changes just the tile under it.
// - Pen: a left stroke paints, a right (or middle) stroke clears.
// - Eraser: a stroke clears, whichever button.
class StrokeTool : public DrawingTool {
 public:
  enum class Mode { Toggle, Pen, Eraser };

  StrokeTool(ToolContext& context, Mode mode) : DrawingTool(context), mode_(mode) {}

  void Press(int button, int tile) override;
  bool TakesMove(int buttons) const override;
  void Move(std::span<const int> passed, int tile) override;
  void Release(int button, int tile) override;
  void Cancel() override { button_ = 0; }
  ToolDescription Description() const override;
  ToolGesture Gesture() const override { return ToolGesture::Stroke; }

 private:
  void Paint(std::span<const int> tiles);

  Mode mode_;
  // The button whose press began the stroke on a tile, or 0 for none.
  int button_ = 0;
  int stroke_ = 0;
  TileColour colour_ = PaintedColour;
  PaintStep step_ = PaintStep::Paint;
};

}  // namespace quilvo
