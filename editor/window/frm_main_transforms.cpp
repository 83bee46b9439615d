// The level transforms of the Level menu: shifts, mirrors and the half turn of the interior.
#include <QAction>
#include <QMenu>

#include "editor/document/commands/transform_levels_command.h"
#include "editor/window/frm_main.h"

namespace quilvo {

void frmMain::AddTransformItems() {
  const struct {
    LevelTransform transform;
    const char* name;
  } items[] = {
      {LevelTransform::ShiftUp, "shiftUpAction"},
      {LevelTransform::ShiftDown, "shiftDownAction"},
      {LevelTransform::ShiftLeft, "shiftLeftAction"},
      {LevelTransform::ShiftRight, "shiftRightAction"},
      {LevelTransform::MirrorLeftToRight, "mirrorLeftToRightAction"},
      {LevelTransform::MirrorTopToBottom, "mirrorTopToBottomAction"},
      {LevelTransform::RotateHalfTurn, "rotateHalfTurnAction"},
  };
  for (const auto& item : items) {
    // The shifts, then the mirrors and the turn.
    if (item.transform == LevelTransform::ShiftUp ||
        item.transform == LevelTransform::MirrorLeftToRight) {
      levelMenu_->addSeparator();
    }
    QAction* action = levelMenu_->addAction(TransformName(item.transform));
    action->setObjectName(QString::fromLatin1(item.name));
    const LevelTransform transform = item.transform;
    connect(action, &QAction::triggered, this, [this, transform] { TransformLevels(transform); });
  }
}

void frmMain::TransformLevels(LevelTransform transform) {
  // Every selected level, the shown one among them; levels whose interiors it leaves as they are
  // make no step.
  document_.TransformLevels(document_.SelectedLevels(), transform);
}

}  // namespace quilvo
