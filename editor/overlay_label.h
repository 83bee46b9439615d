#pragma once

#include <QWidget>

#include <functional>

#include "editor/core/layout.h"

namespace quilvo {

// A transparent, bordered label that lies over the cells and reports the mouse in twips, whatever
// the zoom it is shown at.
// Button state: 1 left, 2 right, 4 middle, summed. Shift state: 1 Shift, 2 Ctrl, 4 Alt.
// x and y are twips from the label's top-left corner, as floating values.
class OverlayLabel : public QWidget {
  Q_OBJECT

 public:
  using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

  OverlayLabel(QWidget* parent, const TwipsBox& box);

  double Left() const { return left_; }
  double Top() const { return top_; }
  // Places and sizes the label at a zoom, in percent (ZoomSteps); it still reports twips.
  void SetZoom(int zoom);

  // Called on every press, with the button that went down.
  MouseHandler MouseDown;
  // Called on every move, with or without a button down, with the buttons held.
  MouseHandler MouseMove;
  // Called when the pointer leaves the label.
  std::function<void()> MouseLeave;
  // Called with each whole number of wheel notches turned over the label, in the sense of a
  // horizontal scroll bar's wheel: positive towards the user or to the right, negative away from
  // the user or to the left (flipped when the system reverses the wheel). Turns of less than a
  // notch, as touchpads report, add up until they make one; turning back starts afresh.
  std::function<void(int notches)> WheelNotches;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void Report(const MouseHandler& handler, int button, const QMouseEvent* event) const;

  TwipsBox box_;
  double left_;
  double top_;
  int zoom_ = ActualSizeZoom;
  int wheelEighths_ = 0;  // turned but not yet reported, in eighths of a degree
};

}  // namespace quilvo
