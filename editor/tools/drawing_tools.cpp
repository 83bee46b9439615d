/*
 * Builds one tool for each ToolKind over a single shared context and switches which of them is
 * active.
 */
#include "editor/tools/drawing_tools.h"

#include "editor/tools/fill_tool.h"
#include "editor/tools/select_tool.h"
#include "editor/tools/shape_tool.h"
#include "editor/tools/stamp_tool.h"
#include "editor/tools/stroke_tool.h"

namespace quilvo {

DrawingTools::DrawingTools(PackDocument& document, CellArray& cells)
    : context_{document, cells},
      // In the order of ToolKind.
      tools_{std::make_unique<StrokeTool>(context_, StrokeTool::Mode::Toggle),
             std::make_unique<StrokeTool>(context_, StrokeTool::Mode::Pen),
             std::make_unique<StrokeTool>(context_, StrokeTool::Mode::Eraser),
             std::make_unique<ShapeTool>(context_, ShapeTool::Shape::Line),
             std::make_unique<ShapeTool>(context_, ShapeTool::Shape::Rectangle),
             std::make_unique<ShapeTool>(context_, ShapeTool::Shape::FilledRectangle),
             std::make_unique<FillTool>(context_),
             std::make_unique<SelectTool>(context_),
             std::make_unique<StampTool>(context_)} {}

DrawingTools::~DrawingTools() = default;

StampTool& DrawingTools::Stamp() {
  // The cast is unchecked, so it holds only while the array's entry at ToolKind::Stamp is built as
  // a StampTool.
  return static_cast<StampTool&>(*tools_[static_cast<int>(ToolKind::Stamp)]);
}

void DrawingTools::SetActive(ToolKind kind) {
  // Choosing the active tool again leaves its drag going.
  if (kind == active_) return;
  // This has to run before active_ changes, since Active() looks the tool up through it.
  Active().Cancel();
  active_ = kind;
  Active().Activate();
}

}  // namespace quilvo
