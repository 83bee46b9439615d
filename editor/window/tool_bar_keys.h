#pragma once

#include <QKeyEvent>
#include <QList>
#include <QObject>
#include <QWidget>

#include <functional>

namespace quilvo {

// The tool bar's buttons from the keyboard, once F6 has brought the focus to them: the arrow keys,
// Home and End move between the buttons, Space chooses the tool, and Escape goes back to the grid.
// (Tool-bar buttons take no focus by Tab, so the Tab order stays the window's controls'.)
class ToolBarKeys : public QObject {
 public:
  ToolBarKeys(QList<QWidget*> buttons, std::function<void()> leave, QObject* parent)
      : QObject(parent), buttons_(std::move(buttons)), leave_(std::move(leave)) {
    for (QWidget* button : buttons_) button->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const qsizetype at = buttons_.indexOf(static_cast<QWidget*>(watched));
    if (at < 0 || key->modifiers() != Qt::NoModifier) return false;
    qsizetype to = at;
    switch (key->key()) {
      case Qt::Key_Left:
      case Qt::Key_Up:
        to = at > 0 ? at - 1 : buttons_.size() - 1;
        break;
      case Qt::Key_Right:
      case Qt::Key_Down:
        to = at + 1 < buttons_.size() ? at + 1 : 0;
        break;
      case Qt::Key_Home:
        to = 0;
        break;
      case Qt::Key_End:
        to = buttons_.size() - 1;
        break;
      case Qt::Key_Escape:
        leave_();
        return true;
      default:
        return false;
    }
    buttons_[to]->setFocus(Qt::TabFocusReason);
    return true;
  }

 private:
  QList<QWidget*> buttons_;
  std::function<void()> leave_;
};

}  // namespace quilvo
