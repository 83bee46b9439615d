/*
 * Hands undo and redo in a line edit over to actions supplied from outside, so the box's own
 * typing history stays out of play. Keys are turned away at two stages, first as a shortcut
 * override and then as a plain key press, and the context menu gets the supplied actions in place
 * of its standard ones.
 */
#include "editor/caption_box.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace quilvo {

namespace {
bool IsUndoOrRedoKey(const QKeyEvent* key) {
  const QKeyCombination combination = key->keyCombination();
  return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
         combination == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) ||
         combination == QKeyCombination(Qt::CTRL, Qt::Key_Y);
}
}  // namespace

void CaptionBox::SetUndoActions(QAction* undo, QAction* redo) {
  undo_ = undo;
  redo_ = redo;
}

bool CaptionBox::event(QEvent* event) {
  // Not taken here, the keys reach the window's Undo and Redo.
  if (event->type() == QEvent::ShortcutOverride &&
      IsUndoOrRedoKey(static_cast<QKeyEvent*>(event))) {
    // Returning true without the base class keeps QLineEdit from accepting the override, which
    // would claim the key for its own undo.
    event->ignore();
    return true;
  }
  return QLineEdit::event(event);
}

void CaptionBox::keyPressEvent(QKeyEvent* event) {
  // With nothing to undo the window's action is off and the key comes here: it does nothing.
  if (IsUndoOrRedoKey(event)) {
    event->ignore();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void CaptionBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (onFocusLost) onFocusLost();
}

void CaptionBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // actions() returns a copy of the list, so the menu can be changed inside the loop.
  for (QAction* action : menu->actions()) {
    QAction* instead = action->objectName() == QLatin1String("edit-undo")   ? undo_
                       : action->objectName() == QLatin1String("edit-redo") ? redo_
                                                                            : nullptr;
    if (!instead) continue;
    // Inserted before the old entry goes, so the replacement takes its exact place.
    menu->insertAction(action, instead);
    menu->removeAction(action);
  }
  menu->popup(event->globalPos());
}

}  // namespace quilvo
