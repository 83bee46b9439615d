#include "editor/views/overlay_label.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cstdlib>

#include "editor/views/grid_accessible.h"
#include "editor/views/twips.h"
#include "model/tile_list.h"

namespace quilvo {

namespace {
// One notch of a mouse wheel, in the eighths of a degree that Qt reports.
constexpr int NotchEighths = 120;

int ButtonState(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? 1 : 0) + (buttons & Qt::RightButton ? 2 : 0) +
         (buttons & Qt::MiddleButton ? 4 : 0);
}

int ShiftState(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) + (modifiers & Qt::ControlModifier ? 2 : 0) +
         (modifiers & Qt::AltModifier ? 4 : 0);
}

}  // namespace

void OverlayLabel::Report(const MouseHandler& handler, int button, const QMouseEvent* event) const {
  if (!handler) return;
  const QPointF at = event->position();
  handler(button, ShiftState(event->modifiers()), ZoomedPixelsToTwips(at.x(), zoom_),
          ZoomedPixelsToTwips(at.y(), zoom_));
}

OverlayLabel::OverlayLabel(QWidget* parent, const TwipsBox& box)
    : QWidget(parent), box_(box), left_(box.left), top_(box.top) {
  setGeometry(TwipsRect(box));
  setMouseTracking(true);  // moves are reported with no button down too
  static const bool installed = [] {
    QAccessible::installFactory(GridAccessibleFactory);
    return true;
  }();
  (void)installed;
}

QRect OverlayLabel::TileRect(int tile) const {
  return ZoomedRect({CellLeftTwips(tile) - box_.left, CellTopTwips(tile) - box_.top, CellSizeTwips,
                     CellSizeTwips},
                    zoom_);
}

namespace {
// The child of the grid's table that a tile is, or -1 for the ring.
int CellIndex(int tile) {
  if (!IsInteriorTile(tile)) return -1;
  return (TileRow(tile) - 1) * InteriorColumns + TileColumn(tile) - 1;
}
}  // namespace

void OverlayLabel::CursorMoved() {
  if (!QAccessible::isActive() || !hasFocus() || !CursorTile) return;
  const int cell = CellIndex(CursorTile());
  if (cell < 0) return;
  QAccessibleEvent event(this, QAccessible::Focus);
  event.setChild(cell);
  QAccessible::updateAccessibility(&event);
}

void OverlayLabel::TilesRecoloured(const TileMask& tiles) {
  if (!QAccessible::isActive()) return;
  // The cell under the cursor is presented again with its new state, "Row 1, column 4, painted":
  // as an object of its own, before anything is said of it, so that nothing of the old is said.
  const bool cursorCell =
      hasFocus() && CursorTile && tiles.test(static_cast<std::size_t>(CursorTile()));
  if (cursorCell) RenewGridCell(*this, CellIndex(CursorTile()));
  QAccessible::State checked;
  checked.checked = true;
  for (int tile = 0; tile < TileCount; ++tile) {
    const int cell = tiles.test(static_cast<std::size_t>(tile)) ? CellIndex(tile) : -1;
    if (cell < 0) continue;
    QAccessibleStateChangeEvent event(this, checked);
    event.setChild(cell);
    QAccessible::updateAccessibility(&event);
  }
  if (cursorCell) CursorMoved();
}

void OverlayLabel::SetZoom(int zoom) {
  zoom_ = zoom;
  setGeometry(ZoomedRect(box_, zoom));
  update();
}

void OverlayLabel::paintEvent(QPaintEvent* event) {
  // Most repaints are of cells inside the grid, away from the border: nothing to draw then.
  const int border = ZoomedPixels(CellBorderTwips, zoom_);
  const QRect inside = rect().adjusted(border, border, -border, -border);
  if (inside.contains(event->region().boundingRect())) return;
  QPainter painter(this);
  painter.fillRect(0, 0, width(), border, Qt::black);
  painter.fillRect(0, height() - border, width(), border, Qt::black);
  painter.fillRect(0, 0, border, height(), Qt::black);
  painter.fillRect(width() - border, 0, border, height(), Qt::black);
}

void OverlayLabel::mousePressEvent(QMouseEvent* event) {
  Report(MouseDown, ButtonState(event->button()), event);
}

void OverlayLabel::mouseMoveEvent(QMouseEvent* event) {
  Report(MouseMove, ButtonState(event->buttons()), event);
}

void OverlayLabel::mouseReleaseEvent(QMouseEvent* event) {
  Report(MouseUp, ButtonState(event->button()), event);
}

void OverlayLabel::keyPressEvent(QKeyEvent* event) {
  if (KeyDown && KeyDown(event->key(), ShiftState(event->modifiers()), event->isAutoRepeat())) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void OverlayLabel::keyReleaseEvent(QKeyEvent* event) {
  if (KeyUp) KeyUp(event->key());
  QWidget::keyReleaseEvent(event);
}

// Neither repaints the label, as QWidget's own would: the keyboard cursor is the cells' to draw.
void OverlayLabel::focusInEvent(QFocusEvent*) {
  if (FocusChanged) FocusChanged(true);
  // After Qt has told of the grid's own focus, which would otherwise be heard last.
  QMetaObject::invokeMethod(this, &OverlayLabel::CursorMoved, Qt::QueuedConnection);
}

void OverlayLabel::focusOutEvent(QFocusEvent*) {
  if (FocusChanged) FocusChanged(false);
}

void OverlayLabel::leaveEvent(QEvent*) {
  if (MouseLeave) MouseLeave();
}

void OverlayLabel::wheelEvent(QWheelEvent* event) {
  // The larger of the two axes; Qt reports a turn away from the user, or to the left, as positive,
  // which moves a horizontal scroll bar back.
  const QPoint angle = event->angleDelta();
  int back = std::abs(angle.y()) >= std::abs(angle.x()) ? angle.y() : angle.x();
  if (event->inverted()) back = -back;
  const int eighths = -back;
  const bool zooms = (event->modifiers() & Qt::ControlModifier) != 0;
  if ((eighths > 0 && wheelEighths_ < 0) || (eighths < 0 && wheelEighths_ > 0) ||
      zooms != wheelZooms_) {
    wheelEighths_ = 0;
    wheelZooms_ = zooms;
  }
  wheelEighths_ += eighths;
  const int notches = wheelEighths_ / NotchEighths;  // towards zero, keeping the remainder
  wheelEighths_ -= notches * NotchEighths;
  event->accept();
  if (notches == 0) return;
  const auto& report = zooms ? ZoomNotches : WheelNotches;
  if (report) report(notches);
}

}  // namespace quilvo
