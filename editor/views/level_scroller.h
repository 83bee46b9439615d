#pragma once

#include <QKeyEvent>
#include <QPaintEvent>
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
  // Painted with plain fills in the style's colours and geometry, with the style's own arrows
  // and focus frame: the Fusion style's drawing of a scroll bar, lines and gradients, goes
  // through the raster engine's thread pool and took half of every change of level.
  void paintEvent(QPaintEvent* event) override;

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
