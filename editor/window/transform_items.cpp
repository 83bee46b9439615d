#include "editor/window/transform_items.h"

#include <QAction>
#include <QCoreApplication>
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
    const char* text;           // its access key unique in the Level menu
    const char* selectionText;  // with tiles selected, the same key
  } items[] = {
      {LevelTransform::ShiftUp, "shiftUpAction", Qt::ALT | Qt::SHIFT | Qt::Key_Up,
       QT_TRANSLATE_NOOP("TransformItems", "&Shift Up"),
       QT_TRANSLATE_NOOP("TransformItems", "&Shift Selection Up")},
      {LevelTransform::ShiftDown, "shiftDownAction", Qt::ALT | Qt::SHIFT | Qt::Key_Down,
       QT_TRANSLATE_NOOP("TransformItems", "Shift Do&wn"),
       QT_TRANSLATE_NOOP("TransformItems", "Shift Selection Do&wn")},
      {LevelTransform::ShiftLeft, "shiftLeftAction", Qt::ALT | Qt::SHIFT | Qt::Key_Left,
       QT_TRANSLATE_NOOP("TransformItems", "Shift &Left"),
       QT_TRANSLATE_NOOP("TransformItems", "Shift Selection &Left")},
      {LevelTransform::ShiftRight, "shiftRightAction", Qt::ALT | Qt::SHIFT | Qt::Key_Right,
       QT_TRANSLATE_NOOP("TransformItems", "Shift &Right"),
       QT_TRANSLATE_NOOP("TransformItems", "Shift Selection &Right")},
      {LevelTransform::MirrorLeftToRight, "mirrorLeftToRightAction", Qt::SHIFT | Qt::Key_H,
       QT_TRANSLATE_NOOP("TransformItems", "Mirror Le&ft to Right"),
       QT_TRANSLATE_NOOP("TransformItems", "Mirror Selection Le&ft to Right")},
      {LevelTransform::MirrorTopToBottom, "mirrorTopToBottomAction", Qt::SHIFT | Qt::Key_V,
       QT_TRANSLATE_NOOP("TransformItems", "Mirror Top to &Bottom"),
       QT_TRANSLATE_NOOP("TransformItems", "Mirror Selection Top to &Bottom")},
      {LevelTransform::RotateHalfTurn, "rotateHalfTurnAction", Qt::SHIFT | Qt::Key_T,
       QT_TRANSLATE_NOOP("TransformItems", "Rotate &Half a Turn"),
       QT_TRANSLATE_NOOP("TransformItems", "Rotate Selection &Half a Turn")},
  };
  for (const auto& item : items) {
    // The shifts, then the mirrors and the turn.
    if (item.transform == LevelTransform::ShiftUp ||
        item.transform == LevelTransform::MirrorLeftToRight) {
      menu.addSeparator();
    }
    QAction* action =
        Named(menu.addAction(QCoreApplication::translate("TransformItems", item.text)), item.name);
    // The texts are literals, which outlive the table that holds them.
    const auto retitle = [&document, action, whole = item.text, within = item.selectionText] {
      const char* text = document.SelectedTiles().Empty() ? whole : within;
      action->setText(QCoreApplication::translate("TransformItems", text));
    };
    QObject::connect(&document, &PackDocument::TileSelectionChanged, action, retitle);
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
