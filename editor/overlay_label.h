#pragma once

#include <QWidget>

#include <functional>

namespace quilvo {

// A transparent, bordered label that lies over the cells and reports the mouse in twips.
// Button state: 1 left, 2 right, 4 middle, summed. Shift state: 1 Shift, 2 Ctrl, 4 Alt.
// x and y are twips from the label's top-left corner, as floating values.
class OverlayLabel : public QWidget {
 public:
  using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

  OverlayLabel(QWidget* parent, int leftTwips, int topTwips, int widthTwips, int heightTwips);

  double Left() const { return left_; }
  double Top() const { return top_; }

  // Called on every press, with the button that went down.
  MouseHandler MouseDown;
  // Called on every move, with or without a button down, with the buttons held.
  MouseHandler MouseMove;
  // Called when the pointer leaves the label.
  std::function<void()> MouseLeave;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  double left_;
  double top_;
};

}  // namespace quilvo
