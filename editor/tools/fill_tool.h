#pragma once

#include "editor/tools/drawing_tool.h"

namespace quilvo {

// A press, with any button, fills the 4-connected region of tiles of the pressed tile's colour
// with the other colour: on a blank tile it paints the blank region the tile lies in, on a painted
// tile it clears the painted region. One undo step.
class FillTool : public DrawingTool {
 public:
  using DrawingTool::DrawingTool;

  void Press(int button, int tile) override;
  bool TakesMove(int) const override { return false; }
  void Move(std::span<const int>, int) override {}
  void Release(int, int) override {}
  // Drops the preview.
  void Cancel() override { Hover(-1); }
  // Previews the region a press on the tile would change, in the preview colours the shapes use.
  void Hover(int tile) override;
  ToolDescription Description() const override;
  ToolGesture Gesture() const override { return ToolGesture::Press; }
};

}  // namespace quilvo
