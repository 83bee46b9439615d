#pragma once

#include <cstdint>
#include <functional>

#include "editor/core/layout.h"
#include "editor/tools/drawing_tools.h"

namespace quilvo {

class CellArray;
class OverlayLabel;
class PackDocument;

// The grid's input: the hit test that finds the tile under a point, the pointer's and the
// keyboard's strokes handed to the active drawing tool, and the keyboard cursor, the outline that
// shows where it is. Points are in twips from the overlay's corner, as the overlay reports them.
class GridInput {
 public:
  GridInput(PackDocument& document, CellArray& cells, OverlayLabel& overlay);

  DrawingTools& Tools() { return tools_; }
  // Makes another tool active; a stroke of the keys ends first.
  void ChooseTool(ToolKind kind);

  // A stroke of the pointer or the keys, from its start to its end, for the recovery copy that
  // waits for it and the questions held back until it ends.
  std::function<void()> StrokeBegan;
  std::function<void()> StrokeEnded;
  bool InStroke() const { return inStroke_; }
  // The level shown or its tiles changed: the active tool's preview under the pointer follows.
  void RefreshHover();

  // Tile under a point given in whole twips from the overlay's corner, or -1.
  std::int16_t getTileIndex(std::int16_t x, std::int16_t Y) const;

  // The overlay's mouse reports: buttons as it gives them (1 left, 2 right, 4 middle).
  // Shift: 1 when Shift is held, which keeps a line to 45° and a rectangle to a square.
  void MouseDown(int Button, int Shift, double X, double Y);
  void MouseMove(int Button, int Shift, double X, double Y);
  void MouseUp(int Button, int Shift, double X, double Y);
  void PointerLeft();
  void FocusChanged(bool focused);
  // A key pressed while the grid has the focus (shift: 1 for Shift alone); true when it was
  // used.
  bool KeyDown(int key, int shift, bool repeat);
  void KeyUp(int key);

 private:
  // The tile that a press or move at a reported point paints, or -1: the hit test's tile, but no
  // tile of the ring.
  std::int16_t PaintableTileAt(double X, double Y) const;
  // The interior tile nearest a reported point, or -1 for a point that is not finite: where a
  // shape dragged off the interior ends.
  int NearestInteriorTile(double X, double Y) const;
  // Where a shape dragged to a point ends: the nearest interior tile, constrained with Shift.
  int ShapeEnd(int Shift, double X, double Y);
  // Outlines a tile, or none (-1); an interior tile outlined is where the keyboard cursor is.
  void OutlineTile(int tile);
  // The keyboard cursor's tile: the outlined one, or where it last was.
  int CursorTile() const;
  // Space or Enter: a click of the button (Shift: the right one) on the cursor's tile; a shape
  // takes two.
  void PressAtCursor(int button);
  // Where an arrow, Home, End, PgUp or PgDn takes the cursor: a step, or the row's or column's end.
  int CursorTarget(int key) const;
  // The cursor to a tile, with Shift painting the way there as a drag does.
  void MoveCursor(int to, bool shifted);
  void BeginStroke();
  void EndStroke();
  // Ends the stroke that Shift and the arrow keys paint, if one is going on.
  void EndKeyStroke();
  // Tells assistive technology that the cursor's cell has the focus.
  void DescribeCursor();

  PackDocument& document_;
  CellArray& cells_;
  OverlayLabel& overlay_;
  DrawingTools tools_;
  bool inStroke_ = false;  // from a press on the grid to its release
  // The last reported pointer position, in the overlay's twips: a move paints from there.
  double lastX_ = 0;
  double lastY_ = 0;
  // The keyboard cursor's last interior tile, at first the interior's top-left one.
  int keyCursor_ = GridColumns + 1;
  bool keyStroke_ = false;  // Shift and the arrow keys are painting a stroke
  int shapeButton_ = 0;     // the button a shape begun from the keyboard was begun with
  int hoverTile_ = -1;      // the interior tile under the pointer with no button held, or -1
};

}  // namespace quilvo
