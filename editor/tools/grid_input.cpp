#include "editor/tools/grid_input.h"

#include <Qt>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "editor/core/stroke_path.h"
#include "editor/document/pack_document.h"
#include "editor/views/cell_array.h"
#include "editor/views/overlay_label.h"
#include "model/level_drawing.h"
#include "model/tile_list.h"

namespace quilvo {

namespace {
// Whole twips, an exact half going to the even neighbour; empty outside the 16-bit range.
std::optional<std::int16_t> WholeTwips(double twips) {
  const double whole = std::nearbyint(twips);  // the default rounding mode rounds half to even
  if (!(whole >= std::numeric_limits<std::int16_t>::min() &&
        whole <= std::numeric_limits<std::int16_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(whole);
}

bool IsModifierKey(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
         key == Qt::Key_Meta || key == Qt::Key_AltGr;
}
}  // namespace

GridInput::GridInput(PackDocument& document, CellArray& cells, OverlayLabel& overlay)
    : document_(document), cells_(cells), overlay_(overlay), tools_(document, cells) {
  // The overlay's keys, focus and leaving; its presses, moves and releases come through the
  // window's handlers. What the pointer hovers changes with the level shown and its tiles; the
  // overlay is the connections' context, so that they go with the grid.
  overlay.MouseLeave = [this] { PointerLeft(); };
  overlay.KeyDown = [this](int key, int shift, bool repeat) { return KeyDown(key, shift, repeat); };
  overlay.KeyUp = [this](int key) { KeyUp(key); };
  overlay.FocusChanged = [this](bool focused) { FocusChanged(focused); };
  overlay.TilePainted = [this](int tile) { return document_.CurrentTiles()[tile] != BlankColour; };
  overlay.TileSelected = [this](int tile) { return document_.SelectedTiles().Contains(tile); };
  overlay.CursorTile = [this] { return CursorTile(); };
  QObject::connect(&document, &PackDocument::TileSelectionChanged, &overlay,
                   [this] { cells_.SetSelection(document_.SelectedTiles().Mask()); });
  const auto refresh = [this] { RefreshHover(); };
  QObject::connect(&document, &PackDocument::CurrentLevelChanged, &overlay, refresh);
  QObject::connect(&document, &PackDocument::LevelsChanged, &overlay, refresh);
  QObject::connect(&document, &PackDocument::TilesChanged, &overlay,
                   [this](int level, const TileMask& tiles) {
                     RefreshHover();
                     if (level == document_.CurrentLevel()) overlay_.TilesRecoloured(tiles);
                   });
}

void GridInput::ChooseTool(ToolKind kind) {
  EndKeyStroke();
  tools_.SetActive(kind);
  RefreshHover();
}

void GridInput::RefreshHover() {
  if (!inStroke_) tools_.Active().Hover(hoverTile_);
}

std::int16_t GridInput::getTileIndex(std::int16_t x, std::int16_t Y) const {
  const std::optional<std::int16_t> px = WholeTwips(x + overlay_.Left());
  const std::optional<std::int16_t> py = WholeTwips(Y + overlay_.Top());
  if (!px || !py) return -1;
  if (*px < cells_.Left(1) || *px > cells_.Left(19) || *py < cells_.Top(20) ||
      *py > cells_.Top(200)) {
    return -1;
  }
  // Strict bounds and the lowest index first: a shared strip belongs to the cell left or above.
  for (int i = 0; i < cells_.Count(); ++i) {
    if (cells_.Left(i) < *px && *px < cells_.Left(i) + cells_.Width(i) && cells_.Top(i) < *py &&
        *py < cells_.Top(i) + cells_.Height(i)) {
      return static_cast<std::int16_t>(i);
    }
  }
  return -1;
}

std::int16_t GridInput::PaintableTileAt(double X, double Y) const {
  const std::optional<std::int16_t> x = WholeTwips(X);
  const std::optional<std::int16_t> y = WholeTwips(Y);
  const std::int16_t t = x && y ? getTileIndex(*x, *y) : -1;
  // The ring is never stored, so it is never painted; nor are the strips it shares with the
  // interior, where the screen shows the ring's cell.
  if (t == -1 || !IsInteriorTile(t) || *x + overlay_.Left() >= cells_.Left(GridColumns - 1) ||
      *y + overlay_.Top() >= cells_.Top(TileCount - GridColumns)) {
    return -1;
  }
  return t;
}

int GridInput::NearestInteriorTile(double X, double Y) const {
  const std::int16_t t = PaintableTileAt(X, Y);
  if (t != -1) return t;
  if (!std::isfinite(X) || !std::isfinite(Y)) return -1;
  // Off the interior: the row and column of the cell pitch that holds the point, kept within the
  // interior.
  const auto nearest = [](double overlayTwips, double overlayOrigin, int count) {
    const double pitch = std::floor((overlayTwips + overlayOrigin - CellOriginTwips) /
                                    static_cast<double>(CellPitchTwips));
    return static_cast<int>(std::clamp(pitch, 1.0, static_cast<double>(count)));
  };
  return TileAt(nearest(Y, overlay_.Top(), InteriorRows),
                nearest(X, overlay_.Left(), InteriorColumns));
}

void GridInput::MouseDown(int Button, int Shift, double X, double Y) {
  if (Button == 0) return;  // a side button: only left, right and middle paint
  // The preview goes with the press, so that its outcome shows, until the pointer moves again.
  hoverTile_ = -1;
  RefreshHover();
  BeginStroke();
  const std::int16_t t = PaintableTileAt(X, Y);
  OutlineTile(t);
  lastX_ = X;
  lastY_ = Y;
  keyStroke_ = false;
  tools_.SetModifiers(Shift);
  tools_.Active().Press(Button, t);
}

int GridInput::ShapeEnd(int Shift, double X, double Y) {
  const int tile = NearestInteriorTile(X, Y);
  return (Shift & 1) != 0 ? tools_.Active().Constrained(tile) : tile;
}

void GridInput::MouseMove(int Button, int Shift, double X, double Y) {
  // The tile a press here would paint is outlined, by the same rule.
  const std::int16_t tile = PaintableTileAt(X, Y);
  OutlineTile(tile);
  if (Button == 0) {
    hoverTile_ = tile;
    RefreshHover();
  }
  const double fromX = std::exchange(lastX_, X);
  const double fromY = std::exchange(lastY_, Y);
  if (Button == 0 && inStroke_) EndStroke();  // the release went elsewhere
  if (!tools_.Active().TakesMove(Button)) return;
  // Every tile between this report and the last one, so that a fast drag leaves no gaps.
  tools_.Active().Move(StrokeTiles(fromX, fromY, X, Y), ShapeEnd(Shift, X, Y));
}

void GridInput::MouseUp(int Button, int Shift, double X, double Y) {
  if (Button == 0) return;
  tools_.Active().Release(Button, ShapeEnd(Shift, X, Y));
  EndStroke();
}

void GridInput::OutlineTile(int tile) {
  cells_.SetOutlinedTile(tile);
  if (tile != -1) keyCursor_ = tile;
}

void GridInput::PointerLeft() {
  hoverTile_ = -1;
  RefreshHover();
  // The focused grid keeps showing its keyboard cursor.
  cells_.SetOutlinedTile(overlay_.hasFocus() ? keyCursor_ : -1);
}

void GridInput::FocusChanged(bool focused) {
  if (focused) {
    if (cells_.OutlinedTile() == -1) cells_.SetOutlinedTile(keyCursor_);
    return;
  }
  EndKeyStroke();
  // A shape begun with the keyboard cannot be finished without it.
  if (tools_.Active().Drawing()) tools_.Active().Cancel();
  if (!overlay_.underMouse()) cells_.SetOutlinedTile(-1);
}

int GridInput::CursorTile() const {
  const int outlined = cells_.OutlinedTile();
  return outlined != -1 ? outlined : keyCursor_;
}

bool GridInput::KeyDown(int key, int shift, bool repeat) {
  // A modifier pressed alone is not another key: it ends no stroke.
  if (IsModifierKey(key)) return false;
  const bool plain = shift == 0;
  switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // With Shift, as the right button: a Pen's tile or a shape that clears.
      if (!plain && shift != 1) break;
      // Held down, the key presses once: a Toggle Pen's tile would flicker.
      if (!repeat) PressAtCursor(plain ? LeftButton : RightButton);
      return true;
    case Qt::Key_Escape:
      // What is being drawn goes first; then the selected tiles.
      if (!plain) break;
      if (tools_.Active().Drawing()) {
        tools_.Active().Cancel();
      } else if (!document_.SelectedTiles().Empty()) {
        document_.SelectTiles({});
      } else {
        break;
      }
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      // With the Select tool, the arrows move the selected tiles a tile at a time.
      if (plain && tools_.ActiveKind() == ToolKind::Select && !tools_.Active().Drawing() &&
          !document_.SelectedTiles().Empty()) {
        document_.MoveSelectedTiles(key == Qt::Key_Up     ? -1
                                    : key == Qt::Key_Down ? 1
                                                          : 0,
                                    key == Qt::Key_Left    ? -1
                                    : key == Qt::Key_Right ? 1
                                                           : 0);
        return true;
      }
      [[fallthrough]];
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      if (!plain && shift != 1) break;
      MoveCursor(CursorTarget(key), !plain);
      return true;
    default:
      break;
  }
  EndKeyStroke();
  return false;
}

void GridInput::PressAtCursor(int button) {
  EndKeyStroke();
  tools_.SetModifiers(0);
  DrawingTool& tool = tools_.Active();
  const int tile = CursorTile();
  if (tool.Gesture() != ToolGesture::Shape) {
    tool.Press(button, tile);
    tool.Release(button, tile);
  } else if (tool.Drawing()) {
    // The second corner ends the shape as its first began it, with either key.
    tool.Release(shapeButton_, tile);
  } else {
    shapeButton_ = button;
    tool.Press(button, tile);
  }
  DescribeCursor();
}

int GridInput::CursorTarget(int key) const {
  const int from = CursorTile();
  int row = TileRow(from);
  int column = TileColumn(from);
  switch (key) {
    case Qt::Key_Left:
      --column;
      break;
    case Qt::Key_Right:
      ++column;
      break;
    case Qt::Key_Up:
      --row;
      break;
    case Qt::Key_Down:
      ++row;
      break;
    case Qt::Key_Home:  // the row's first and last column, the column's first and last row
      column = 1;
      break;
    case Qt::Key_End:
      column = InteriorColumns;
      break;
    case Qt::Key_PageUp:
      row = 1;
      break;
    case Qt::Key_PageDown:
      row = InteriorRows;
      break;
    default:
      break;
  }
  return TileAt(std::clamp(row, 1, InteriorRows), std::clamp(column, 1, InteriorColumns));
}

void GridInput::MoveCursor(int to, bool shifted) {
  DrawingTool& tool = tools_.Active();
  const int from = CursorTile();
  if (shifted && tool.Gesture() == ToolGesture::Stroke) {
    // Shift and the cursor keys paint as a drag does, from the cursor's tile on, every tile on
    // the way: one stroke while Shift is held.
    if (!keyStroke_) {
      BeginStroke();
      tool.Press(LeftButton, from);
      keyStroke_ = true;
    }
    if (to != from) {
      const TileList way = LineTiles(from, to);
      tool.Move(std::span(way.begin(), way.end()), to);
    }
  } else {
    EndKeyStroke();
    // A shape's end follows the cursor.
    if (tool.Drawing() && to != from) tool.Move({}, to);
  }
  OutlineTile(to);
  DescribeCursor();
}

void GridInput::KeyUp(int key) {
  // Letting Shift go ends the stroke, as letting the button go ends a drag.
  if (key == Qt::Key_Shift) EndKeyStroke();
}

void GridInput::BeginStroke() {
  if (!std::exchange(inStroke_, true) && StrokeBegan) StrokeBegan();
}

void GridInput::EndStroke() {
  if (std::exchange(inStroke_, false) && StrokeEnded) StrokeEnded();
}

void GridInput::EndKeyStroke() {
  if (!keyStroke_) return;
  keyStroke_ = false;
  tools_.Active().Release(LeftButton, CursorTile());
  EndStroke();
}

void GridInput::DescribeCursor() { overlay_.CursorMoved(); }

}  // namespace quilvo
