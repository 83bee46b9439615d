#pragma once

#include <array>
#include <memory>

#include "editor/tools/drawing_tool.h"

namespace quilvo {

class StampTool;

// Every drawing tool, and which one is active: the one that the grid's input goes to. The Toggle
// Pen is active at first.
class DrawingTools {
 public:
  DrawingTools(PackDocument& document, CellArray& cells);
  ~DrawingTools();
  DrawingTools(const DrawingTools&) = delete;
  DrawingTools& operator=(const DrawingTools&) = delete;

  DrawingTool& Active() { return *tools_[static_cast<int>(active_)]; }
  ToolKind ActiveKind() const { return active_; }
  // The keys held at the next press the active tool is told.
  void SetModifiers(int modifiers) { context_.modifiers = modifiers; }
  // The Stamp tool's option: the copied region's blank tiles painted too.
  void SetStampBlankTiles(bool blankToo) { context_.stampBlankTiles = blankToo; }
  // The Stamp tool, for Paste.
  StampTool& Stamp();
  const DrawingTool& Tool(ToolKind kind) const { return *tools_[static_cast<int>(kind)]; }
  // What the tool that was active had in progress is dropped first.
  void SetActive(ToolKind kind);

 private:
  ToolContext context_;
  std::array<std::unique_ptr<DrawingTool>, ToolCount> tools_;
  ToolKind active_ = ToolKind::TogglePen;
};

}  // namespace quilvo
