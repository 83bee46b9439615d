#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <initializer_list>

namespace quilvo {

// Hands the keyboard focus to the grid once a click on one of the window's other controls (Add,
// Delete, the scroll bar, a tool button) is over, so that the tools' keys, the arrows
// and Space act on the level at once. The controls themselves take the focus by Tab only, so Space
// never presses again a button that was clicked.
class FocusAfterClick : public QObject {
 public:
  FocusAfterClick(QWidget& grid, QObject* parent) : QObject(parent), grid_(grid) {}

  void Watch(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) {
      if (control->focusPolicy() != Qt::NoFocus) control->setFocusPolicy(Qt::TabFocus);
      control->installEventFilter(this);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease && grid_.isEnabled()) {
      grid_.setFocus(Qt::MouseFocusReason);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& grid_;
};

}  // namespace quilvo
