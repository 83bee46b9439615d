#include "editor/window/transform_items.h"

#include <QAction>
#include <QMenu>

#include "editor/document/commands/transform_levels_command.h"
#include "editor/document/pack_document.h"
#include "editor/window/named.h"

namespace quilvo {

QList<QAction*> AddTransformItems(QMenu& menu, PackDocument& document) {
  QList<QAction*> letters;
  // The shifts by Alt+Shift and an arrow, anywhere; the mirrors and the turn by Shift and a letter,
  // as a tool's key, where the level is drawn (the grid, the overview), never in the caption box.
  const struct {
    LevelTransform transform;
    const char* name;
    QKeyCombination key;
    char accessKey;  // unique in the Level menu
  } items[] = {
      {LevelTransform::ShiftUp, "shiftUpAction", Qt::ALT | Qt::SHIFT | Qt::Key_Up, 'S'},
      {LevelTransform::ShiftDown, "shiftDownAction", Qt::ALT | Qt::SHIFT | Qt::Key_Down, 'w'},
      {LevelTransform::ShiftLeft, "shiftLeftAction", Qt::ALT | Qt::SHIFT | Qt::Key_Left, 'L'},
      {LevelTransform::ShiftRight, "shiftRightAction", Qt::ALT | Qt::SHIFT | Qt::Key_Right, 'R'},
      {LevelTransform::MirrorLeftToRight, "mirrorLeftToRightAction", Qt::SHIFT | Qt::Key_H, 'f'},
      {LevelTransform::MirrorTopToBottom, "mirrorTopToBottomAction", Qt::SHIFT | Qt::Key_V, 'B'},
      {LevelTransform::RotateHalfTurn, "rotateHalfTurnAction", Qt::SHIFT | Qt::Key_T, 'H'},
  };
  for (const auto& item : items) {
    // The shifts, then the mirrors and the turn.
    if (item.transform == LevelTransform::ShiftUp ||
        item.transform == LevelTransform::MirrorLeftToRight) {
      menu.addSeparator();
    }
    // The step's name, with its access key marked.
    QString text = TransformName(item.transform);
    text.insert(text.indexOf(QLatin1Char(item.accessKey)), QLatin1Char('&'));
    QAction* action = Named(menu.addAction(text), item.name);
    action->setShortcut(QKeySequence(item.key));
    if (item.key.keyboardModifiers() == Qt::ShiftModifier) {
      action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      letters.push_back(action);
    }
    const LevelTransform transform = item.transform;
    // Every selected level, the shown one among them; levels whose interiors it leaves as they
    // are make no step.
    QObject::connect(action, &QAction::triggered, &menu, [&document, transform] {
      document.TransformLevels(document.SelectedLevels(), transform);
    });
  }
  return letters;
}

}  // namespace quilvo
