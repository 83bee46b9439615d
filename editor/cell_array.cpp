/*
 * Keeps one colour per cell and paints the cells inside a single widget. The setters store colours
 * and request a repaint only when something differs, and paintEvent later draws from the stored
 * array.
 */
#include "editor/cell_array.h"

#include <QPaintEvent>
#include <QPainter>

#include "editor/twips.h"

namespace quilvo {

namespace {
// 0x00BBGGRR, as the level set stores colours.
QColor ToQColor(TileColour colour) {
  // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}
}  // namespace

CellArray::CellArray(QWidget* parent) : QWidget(parent) {
  colours_.fill(BlankColour);
  setGeometry(TwipsRect(OriginTwips, OriginTwips, SpanWidthTwips, SpanHeightTwips));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect CellArray::CellRect(int i) const {
  // Left and Top count from the window's client area, while painting counts from this widget's
  // corner, which lies at OriginTwips.
  return TwipsRect(static_cast<int>(Left(i)) - OriginTwips, static_cast<int>(Top(i)) - OriginTwips,
                   SizeTwips, SizeTwips);
}

void CellArray::SetBackColor(int i, TileColour colour) {
  if (colours_[i] == colour) return;
  colours_[i] = colour;
  update(CellRect(i));
}

void CellArray::SetBackColors(const LevelTiles& colours) {
  if (colours_ == colours) return;
  colours_ = colours;
  update();
}

void CellArray::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setPen(Qt::black);
  const QRect dirty = event->rect();
  for (int i = 0; i < TileCount; ++i) {
    const QRect cell = CellRect(i);
    if (!cell.intersects(dirty)) continue;
    painter.fillRect(cell, ToQColor(colours_[i]));
    // A one-pixel pen draws a rectangle one pixel wider and taller than its size, so the shrink
    // keeps the border inside the cell.
    painter.drawRect(cell.adjusted(0, 0, -1, -1));  // single-line border on the cell's outline
  }
}

}  // namespace quilvo
