#pragma once

#include <functional>
#include <optional>

#include "editor/tools/drawing_tool.h"
#include "model/level_region.h"

namespace quilvo {

// The Stamp tool: paints the copied tiles at every click and along a drag, with the pointer at
// their middle: their painted tiles, and their blank ones too when the context says so. Where
// the pointer rests, the cells show in the preview's colours what a click would paint and clear.
// Chosen, it takes the tiles on the clipboard. Once, for Paste: one click puts the tiles, their
// blank ones too, as the step "Paste", and Placed is told (and then forgotten), as it is when
// Escape gives the paste up.
class StampTool : public DrawingTool {
 public:
  explicit StampTool(ToolContext& context) : DrawingTool(context) {}

  // For Paste: these tiles, put once.
  void PasteOnce(const TilePatch& patch);
  std::function<void()> Placed;

  void Activate() override;
  void Press(int button, int tile) override;
  bool TakesMove(int buttons) const override { return stroke_ != 0 && buttons == LeftButton; }
  void Move(std::span<const int> passed, int tile) override;
  void Release(int button, int tile) override;
  void Cancel() override;
  bool Drawing() const override { return once_; }
  void Hover(int tile) override;

  ToolDescription Description() const override;
  ToolGesture Gesture() const override { return ToolGesture::Stroke; }

 private:
  // The top-left tile's row and column for the pointer at tile.
  int Top(int tile) const;
  int Left(int tile) const;
  void StampAt(int tile);
  // The cells show the level as it is, or as a click at tile would make it (-1: as it is).
  void Show(int tile);
  void EndOnce();

  std::optional<TilePatch> patch_;
  bool once_ = false;
  int stroke_ = 0;
};

}  // namespace quilvo
