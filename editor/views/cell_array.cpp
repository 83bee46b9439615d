#include "editor/views/cell_array.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "editor/views/tile_colours.h"
#include "editor/views/twips.h"

namespace quilvo {

namespace {
// Past a few dozen rectangles, Qt spends more on joining them into one region than one larger
// repaint costs.
constexpr std::size_t MostSeparateCells = 32;

// A preview's shade of the colour a tile will take: halfway to white, so that it reads as that
// colour but is told apart from every tile that has it.
QColor PreviewScreenColour(TileColour colour) {
  const QColor full = ScreenColour(colour);
  return QColor((full.red() + 255) / 2, (full.green() + 255) / 2, (full.blue() + 255) / 2);
}
}  // namespace

CellArray::CellArray(QWidget* parent) : QWidget(parent) {
  colours_.fill(BlankColour);
  setGeometry(TwipsRect(GridBox));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect CellArray::CellRect(int i) const {
  return ZoomedRect({CellLeftTwips(i) - GridBox.left, CellTopTwips(i) - GridBox.top, CellSizeTwips,
                     CellSizeTwips},
                    zoom_);
}

void CellArray::SetZoom(int zoom) {
  zoom_ = zoom;
  setGeometry(ZoomedRect(GridBox, zoom));
  update();
}

void CellArray::SetBackColour(int i, TileColour colour) {
  if (colours_[i] == colour) return;
  colours_[i] = colour;
  update(CellRect(i));
}

void CellArray::SetBackColours(const LevelTiles& colours) {
  if (colours_ == colours) return;
  colours_ = colours;
  update();
}

void CellArray::SetBackColours(const LevelTiles& colours, const TileMask& which) {
  if (which.count() <= MostSeparateCells) {
    for (int i = 0; i < TileCount; ++i) {
      if (which[i]) SetBackColour(i, colours[i]);
    }
    return;
  }
  QRect around;
  for (int i = 0; i < TileCount; ++i) {
    if (!which[i] || colours_[i] == colours[i]) continue;
    colours_[i] = colours[i];
    around |= CellRect(i);
  }
  if (!around.isEmpty()) update(around);
}

void CellArray::RepaintCells(const TileMask& cells) {
  if (cells.count() <= MostSeparateCells) {
    for (int i = 0; i < TileCount; ++i) {
      if (cells[i]) update(CellRect(i));
    }
    return;
  }
  QRect around;
  for (int i = 0; i < TileCount; ++i) {
    if (cells[i]) around |= CellRect(i);
  }
  update(around);
}

void CellArray::SetPreview(const TileMask& tiles, TileColour colour) {
  const TileMask changed =
      colour == previewColour_ && previewBlank_.none() ? preview_ ^ tiles : preview_ | tiles;
  preview_ = tiles;
  previewBlank_.reset();
  previewColour_ = colour;
  if (changed.any()) RepaintCells(changed);
}

void CellArray::SetPreview(const TileMask& painted, const TileMask& blank) {
  const TileMask tiles = painted | blank;
  const TileMask changed = (preview_ ^ tiles) | (previewBlank_ ^ blank) |
                           (previewColour_ == PaintedColour ? TileMask() : preview_ & tiles);
  preview_ = tiles;
  previewBlank_ = blank;
  previewColour_ = PaintedColour;
  if (changed.any()) RepaintCells(changed);
}

void CellArray::SetSelection(const TileMask& tiles) {
  if (tiles == selection_) return;
  // Only selected cells show dashes, so every cell whose look changes is selected before or after.
  const TileMask changed = tiles | selection_;
  selection_ = tiles;
  RepaintCells(changed);
}

void CellArray::PaintSelection(QPainter& painter, int border) const {
  const int thickness = std::max(2, 2 * border);
  const int dash = std::max(3, 3 * border);
  // Along one side of a cell's inside, from (x, y), length long: black and white in turn.
  const auto dashed = [&](int x, int y, int length, bool across) {
    for (int at = 0; at < length; at += dash) {
      const int piece = std::min(dash, length - at);
      const QColor colour = (at / dash) % 2 == 0 ? Qt::black : Qt::white;
      if (across) {
        painter.fillRect(x + at, y, piece, thickness, colour);
      } else {
        painter.fillRect(x, y + at, thickness, piece, colour);
      }
    }
  };
  for (int i = 0; i < TileCount; ++i) {
    if (!selection_[static_cast<std::size_t>(i)]) continue;
    const QRect inside = CellRect(i).adjusted(border, border, -border, -border);
    const auto outside = [this](int tile) {
      return tile < 0 || tile >= TileCount || !selection_[static_cast<std::size_t>(tile)];
    };
    const int column = i % GridColumns;
    if (outside(i - GridColumns)) dashed(inside.left(), inside.top(), inside.width(), true);
    if (outside(i + GridColumns)) {
      dashed(inside.left(), inside.bottom() + 1 - thickness, inside.width(), true);
    }
    if (column == 0 || outside(i - 1)) dashed(inside.left(), inside.top(), inside.height(), false);
    if (column == GridColumns - 1 || outside(i + 1)) {
      dashed(inside.right() + 1 - thickness, inside.top(), inside.height(), false);
    }
  }
}

void CellArray::SetOutlinedTile(int tile) {
  if (outlined_ == tile) return;
  if (outlined_ >= 0) update(CellRect(outlined_));
  outlined_ = tile;
  if (outlined_ >= 0) update(CellRect(outlined_));
}

void CellArray::paintEvent(QPaintEvent* event) {
  // Each cell is its colour inside a one-pixel black border, and the border of a cell lies under
  // the next cell's: so the block is black, and every cell's inside is filled over it. Fills are
  // several times cheaper than outlines. The dirty region is taken rectangle by rectangle, so
  // that two cells far apart do not repaint the cells between them.
  const int pitch = ZoomedPixels(CellPitchTwips, zoom_);
  const int border = ZoomedPixels(CellBorderTwips, zoom_);
  QPainter painter(this);
  for (const QRect& dirty : event->region()) {
    painter.fillRect(dirty, Qt::black);
    // Only the rows and columns the rectangle meets, with one to spare on the near side for the
    // pixel by which each cell overlaps the next.
    const int firstColumn = std::max(0, dirty.left() / pitch - 1);
    const int lastColumn = std::min(GridColumns - 1, dirty.right() / pitch);
    const int firstRow = std::max(0, dirty.top() / pitch - 1);
    const int lastRow = std::min(GridRows - 1, dirty.bottom() / pitch);
    for (int row = firstRow; row <= lastRow; ++row) {
      for (int column = firstColumn; column <= lastColumn; ++column) {
        const int i = GridColumns * row + column;
        const QRect inside = CellRect(i).adjusted(border, border, -border, -border) & dirty;
        if (inside.isEmpty()) continue;
        painter.fillRect(inside, !preview_[i]       ? ScreenColour(colours_[i])
                                 : previewBlank_[i] ? PreviewScreenColour(BlankColour)
                                                    : PreviewScreenColour(previewColour_));
      }
    }
  }
  if (selection_.any()) PaintSelection(painter, border);
  if (outlined_ >= 0) {
    // The frame is the outermost pixels of the cell's inside, as wide as the border; insides never
    // overlap.
    const QRect frame = CellRect(outlined_).adjusted(border, border, -border, -border);
    const QColor light(0xE0, 0xE0, 0xE0);
    painter.fillRect(frame.left(), frame.top(), frame.width(), border, light);
    painter.fillRect(frame.left(), frame.bottom() + 1 - border, frame.width(), border, light);
    painter.fillRect(frame.left(), frame.top(), border, frame.height(), light);
    painter.fillRect(frame.right() + 1 - border, frame.top(), border, frame.height(), light);
  }
}

}  // namespace quilvo
