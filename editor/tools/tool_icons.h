#pragma once

#include <QIcon>

#include "editor/tools/drawing_tool.h"

namespace quilvo {

// The tool's icon for the tool bar and the Tools menu, drawn in code at 16 and 32 pixels, so
// that no image file is read.
QIcon ToolIcon(ToolKind kind);

}  // namespace quilvo
