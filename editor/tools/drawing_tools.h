#pragma once

#include <array>
#include <memory>

#include "editor/tools/drawing_tool.h"

namespace quilvo {

// Every drawing tool, and which one is active: the one that the grid's input goes to. The Toggle
// Pen is active at first.
class DrawingTools {
 public:
  DrawingTools(PackDocument& document, CellArray& cells);
  ~DrawingTools();
  DrawingTools(const DrawingTools&) = delete;
  DrawingTools& operator=(const DrawingTools&) = delete;

  ToolKind ActiveKind() const { return active_; }
  DrawingTool& Active() { return *tools_[static_cast<int>(active_)]; }
  // What the tool that was active had in progress is dropped first.
  void SetActive(ToolKind kind);

  // The Toggle Pen, the Pen and the Eraser paint along a drag; Line and the rectangles draw a
  // shape between a press and a release.
  bool ActiveIsStroke() const;
  bool ActiveIsShape() const;

 private:
  ToolContext context_;
  std::array<std::unique_ptr<DrawingTool>, ToolCount> tools_;
  ToolKind active_ = ToolKind::TogglePen;
};

}  // namespace quilvo
