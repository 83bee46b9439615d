#pragma once

#include <QKeyEvent>
#include <QScrollBar>

namespace quilvo {

// The horizontal scroll bar that picks the level: arrows, trough and the arrow keys step by one,
// Home and End go to the first and last level.
class LevelScroller : public QScrollBar {
  Q_OBJECT

 public:
  // Named "Level" for assistive technology, which reads its value as the level's number.
  explicit LevelScroller(QWidget* parent);

 protected:
  // Qt's scroll bar leaves the arrow keys to its parent; on this one they step through the levels.
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Left:
      case Qt::Key_Up:
        triggerAction(isRightToLeft() ? SliderSingleStepAdd : SliderSingleStepSub);
        break;
      case Qt::Key_Right:
      case Qt::Key_Down:
        triggerAction(isRightToLeft() ? SliderSingleStepSub : SliderSingleStepAdd);
        break;
      default:
        QScrollBar::keyPressEvent(event);
    }
  }
};

}  // namespace quilvo
