#pragma once

#include "editor/tools/drawing_tool.h"
#include "model/level_region.h"

namespace quilvo {

// The Select tool: a drag selects the rectangle of interior tiles between the tile pressed and
// the tile under the pointer, showing as it goes; with Shift held at the press the rectangle is
// added to the selection, with Ctrl taken out of it. A drag that starts on a selected tile, with
// neither key, moves the selected tiles instead, shown where they go, as one step when released.
// From the keyboard, Space marks one corner and Space again the other, as for a rectangle. Escape
// gives up the drag.
class SelectTool : public DrawingTool {
 public:
  explicit SelectTool(ToolContext& context) : DrawingTool(context) {}

  void Press(int button, int tile) override;
  bool TakesMove(int buttons) const override { return anchor_ != -1 && buttons == button_; }
  void Move(std::span<const int> passed, int tile) override;
  void Release(int button, int tile) override;
  void Cancel() override;
  bool Drawing() const override { return anchor_ != -1; }

  ToolDescription Description() const override;
  ToolGesture Gesture() const override { return ToolGesture::Shape; }

 private:
  // The selection with the rectangle to tile, as the modifiers of the press ask.
  void Select(int tile);
  // The selected tiles shown moved as far as from the press to tile; nothing is changed yet.
  void ShowMove(int tile);
  // The cells show the level and the selection as they are.
  void ShowAsItIs();

  int anchor_ = -1;
  bool moving_ = false;
  int rows_ = 0;  // the move shown
  int columns_ = 0;
  int button_ = 0;
  int modifiers_ = 0;
  TileRegion before_;  // the selection when the press came
};

}  // namespace quilvo
