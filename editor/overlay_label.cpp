/*
 * Draws a thin black frame and hands mouse presses and moves to the label's handlers through
 * Report, which packs buttons and modifiers into small sums and turns the position from pixels
 * into twips. A handler that was not set is skipped.
 */
#include "editor/overlay_label.h"

#include <QMouseEvent>
#include <QPainter>

#include "editor/twips.h"

namespace quilvo {

namespace {
// A press passes one button, a move the set held down: left and middle together give 1 + 4 = 5,
// and other buttons add nothing.
int ButtonState(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? 1 : 0) + (buttons & Qt::RightButton ? 2 : 0) +
         (buttons & Qt::MiddleButton ? 4 : 0);
}

int ShiftState(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) + (modifiers & Qt::ControlModifier ? 2 : 0) +
         (modifiers & Qt::AltModifier ? 4 : 0);
}

void Report(const OverlayLabel::MouseHandler& handler, int button, const QMouseEvent* event) {
  if (!handler) return;
  const QPointF at = event->position();
  handler(button, ShiftState(event->modifiers()), PixelsToTwips(at.x()), PixelsToTwips(at.y()));
}
}  // namespace

OverlayLabel::OverlayLabel(QWidget* parent, int leftTwips, int topTwips, int widthTwips,
                           int heightTwips)
    : QWidget(parent), left_(leftTwips), top_(topTwips) {
  setGeometry(TwipsRect(leftTwips, topTwips, widthTwips, heightTwips));
  setMouseTracking(true);  // moves are reported with no button down too
}

void OverlayLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::black);
  // The outline reaches one pixel beyond the rectangle it is given, so without the -1 the right
  // and bottom edges would be clipped.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void OverlayLabel::mousePressEvent(QMouseEvent* event) {
  Report(MouseDown, ButtonState(event->button()), event);
}

void OverlayLabel::mouseMoveEvent(QMouseEvent* event) {
  Report(MouseMove, ButtonState(event->buttons()), event);
}

void OverlayLabel::leaveEvent(QEvent*) {
  if (MouseLeave) MouseLeave();
}

}  // namespace quilvo
