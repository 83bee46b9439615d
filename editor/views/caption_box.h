#pragma once

#include <QLineEdit>

#include <functional>

class QAction;

namespace quilvo {

// The caption's text box. Its typing is a step on the pack's undo stack, so the box leaves undo and
// redo, by key and by its context menu, to the pack's own actions. It takes only characters that a
// level pack can store, and no more of them than a pack can hold: typed, pasted or dropped, any
// other is left out, and the box says why.
class CaptionBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit CaptionBox(QWidget* parent);

  // The pack's undo and redo, offered in the context menu instead of the box's own.
  void SetUndoActions(QAction* undo, QAction* redo);
  // Told when the box loses the keyboard focus, which ends one run of typing.
  std::function<void()> onFocusLost;
  // Told, for the status bar, why an edit was cut short: a character a pack cannot store, or a
  // caption longer than it can hold.
  std::function<void(const QString& note)> onRefused;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;

 private:
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
};

}  // namespace quilvo
