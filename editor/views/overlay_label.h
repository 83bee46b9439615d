#pragma once

#include <QWidget>

#include <functional>

#include "editor/core/layout.h"
#include "model/level_set.h"

namespace quilvo {

// A transparent, bordered label that lies over the cells and reports the mouse in twips, whatever
// the zoom it is shown at, and the keys pressed while it has the keyboard focus.
// Button state: 1 left, 2 right, 4 middle, summed. Shift state: 1 Shift, 2 Ctrl, 4 Alt.
// x and y are twips from the label's top-left corner, as floating values.
class OverlayLabel : public QWidget {
  Q_OBJECT

 public:
  using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

  OverlayLabel(QWidget* parent, const TwipsBox& box);

  double Left() const { return left_; }
  double Top() const { return top_; }
  // Places and sizes the label at a zoom (layout.h); it still reports twips.
  void SetZoom(int zoom);

  // Called on every press, with the button that went down.
  MouseHandler MouseDown;
  // Called on every move, with or without a button down, with the buttons held.
  MouseHandler MouseMove;
  // Called on every release, with the button that went up.
  MouseHandler MouseUp;
  // Called when the pointer leaves the label.
  std::function<void()> MouseLeave;
  // Called with each whole number of wheel notches turned over the label, in the sense of a
  // horizontal scroll bar's wheel: positive towards the user or to the right, negative away from
  // the user or to the left (flipped when the system reverses the wheel). Turns of less than a
  // notch, as touchpads report, add up until they make one; turning back starts afresh.
  std::function<void(int notches)> WheelNotches;
  // The same with Ctrl held, which zooms: positive towards the user (smaller), negative away from
  // the user (larger). The turns with Ctrl and without add up apart.
  std::function<void(int notches)> ZoomNotches;
  // Called with each key pressed while the label has the focus: Qt's key code, the shift state as
  // above, and whether the key is held and repeating. True when the key was used; any other goes
  // on to the window.
  std::function<bool(int key, int shift, bool repeat)> KeyDown;
  // Called with each key released while the label has the focus.
  std::function<void(int key)> KeyUp;
  // Called when the label takes or loses the keyboard focus.
  std::function<void(bool focused)> FocusChanged;

  // What the grid's table for assistive technology reads (grid_accessible.h): whether a tile is
  // painted, and the keyboard cursor's tile.
  std::function<bool(int tile)> TilePainted;
  // Whether a tile is among the selected ones, for the same.
  std::function<bool(int tile)> TileSelected;
  std::function<int()> CursorTile;
  // Tells assistive technology that the cursor's cell has the focus (once the grid has it), or
  // that the interior tiles given changed colour.
  void CursorMoved();
  void TilesRecoloured(const TileMask& tiles);
  // A tile's cell, in the label's pixels at its zoom.
  QRect TileRect(int tile) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void Report(const MouseHandler& handler, int button, const QMouseEvent* event) const;

  TwipsBox box_;
  double left_;
  double top_;
  int zoom_ = ActualSizeZoom;
  int wheelEighths_ = 0;     // turned but not yet reported, in eighths of a degree
  bool wheelZooms_ = false;  // those eighths were turned with Ctrl held
};

}  // namespace quilvo
