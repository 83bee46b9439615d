#pragma once

#include <QList>

class QAction;
class QMenu;

namespace quilvo {

class PackDocument;

// The Level menu's transforms: the shifts, then the mirrors and the half turn, each acting on
// every selected level, or with tiles selected on the rectangle round them; their texts say which
// ("Mirror Selection Left to Right"). Gives back the actions whose keys are Shift and a letter,
// which act where the level is drawn, as the tools' keys do, and so belong to the grid and the
// overview.
QList<QAction*> AddTransformItems(QMenu& menu, PackDocument& document);

}  // namespace quilvo
