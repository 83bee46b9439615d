#include "editor/tools/tool_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quilvo {

namespace {
const QColor Ink(0x30, 0x30, 0x30);
const QColor Red(0xE0, 0x20, 0x20);
const QColor Blue(0x30, 0x40, 0xA0);
const QColor Wood(0xF0, 0xC0, 0x60);
const QColor Rubber(0xF0, 0x90, 0xA8);

// Every outline is a fill of the shape grown by half a pixel under a fill of it shrunk by as much,
// and every turn a matrix given as numbers: a stroked outline goes through Qt's stroker and a
// turn by an angle through the maths library, whose tables would add 0.4 MB to the start-up.
const QTransform TurnedLeft45(0.70710678, -0.70710678, 0.70710678, 0.70710678, 0, 0);
const QTransform TurnedLeft35(0.81915204, -0.57357644, 0.57357644, 0.81915204, 0, 0);

void FramedRect(QPainter& p, const QRectF& rect, const QColor& fill) {
  p.fillRect(rect.adjusted(-0.5, -0.5, 0.5, 0.5), Ink);
  p.fillRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), fill);
}

void FillPolygon(QPainter& p, const QPolygonF& polygon, const QColor& fill) {
  p.setBrush(fill);
  p.drawPolygon(polygon);
}

// A pencil from the bottom left to the top right, its tip in tip's colour.
void DrawPencil(QPainter& p, const QColor& tip) {
  p.save();
  p.translate(8, 8);
  p.setTransform(TurnedLeft45, true);
  // Along x the pencil's length, from its tip at -7 to its end at 7.
  FramedRect(p, QRectF(-3.5, -2, 10.5, 4), Wood);
  // The sharpened point, (-7.5, 0) to the body's end at -3.5, 2 either side, framed.
  FillPolygon(p, QPolygonF({QPointF(-3, -2.81), QPointF(-8.62, 0), QPointF(-3, 2.81)}), Ink);
  FillPolygon(p, QPolygonF({QPointF(-4, -1.19), QPointF(-6.38, 0), QPointF(-4, 1.19)}),
              QColor(0xF8, 0xE8, 0xD0));
  FillPolygon(p, QPolygonF({QPointF(-5.5, -1), QPointF(-7.5, 0), QPointF(-5.5, 1)}), tip);
  p.restore();
}

void Draw(QPainter& p, ToolKind kind) {
  p.setPen(Qt::NoPen);
  switch (kind) {
    case ToolKind::TogglePen:
      // A tile half painted, half blank, behind the pencil: the first tile decides.
      FillPolygon(p, QPolygonF({QPointF(9, 9), QPointF(15, 9), QPointF(15, 15)}), Red);
      FillPolygon(p, QPolygonF({QPointF(9, 9), QPointF(9, 15), QPointF(15, 15)}), Blue);
      DrawPencil(p, Ink);
      break;
    case ToolKind::Pen:
      DrawPencil(p, Red);
      break;
    case ToolKind::Eraser:
      p.save();
      p.translate(8, 8);
      p.setTransform(TurnedLeft45, true);
      FramedRect(p, QRectF(-6, -3.5, 5, 7), Rubber);
      FramedRect(p, QRectF(-1, -3.5, 7, 7), QColor(0xF0, 0xF0, 0xF0));
      p.restore();
      break;
    case ToolKind::Line:
      for (int i = 0; i < 5; ++i) p.fillRect(QRectF(1 + 3 * i, 12 - 3 * i, 3, 3), Red);
      break;
    case ToolKind::Rectangle:
      // A frame two pixels wide round (2, 3) to (14, 13).
      p.fillRect(QRectF(1, 2, 14, 2), Red);
      p.fillRect(QRectF(1, 12, 14, 2), Red);
      p.fillRect(QRectF(1, 4, 2, 8), Red);
      p.fillRect(QRectF(13, 4, 2, 8), Red);
      break;
    case ToolKind::FilledRectangle:
      FramedRect(p, QRectF(1.5, 2.5, 13, 11), Red);
      break;
    case ToolKind::Fill: {
      // A bucket tipped to the right, pouring: 10 pixels wide at its rim, 8 at its bottom.
      p.save();
      p.translate(6.5, 7.5);
      p.setTransform(TurnedLeft35, true);
      FillPolygon(p,
                  QPolygonF({QPointF(-5.55, -5.5), QPointF(5.55, -5.5), QPointF(4.46, 6.5),
                             QPointF(-4.46, 6.5)}),
                  Ink);
      FillPolygon(p,
                  QPolygonF({QPointF(-4.45, -4.5), QPointF(4.45, -4.5), QPointF(3.54, 5.5),
                             QPointF(-3.54, 5.5)}),
                  QColor(0xD8, 0xD8, 0xD8));
      FramedRect(p, QRectF(-5, -5, 10, 2.5), Red);
      p.restore();
      QPainterPath drop;
      drop.moveTo(13, 6);
      drop.cubicTo(14, 9, 15.5, 10.5, 15.5, 12);
      drop.cubicTo(15.5, 15, 10.5, 15, 10.5, 12);
      drop.cubicTo(10.5, 10.5, 12, 9, 13, 6);
      p.fillPath(drop, Red);
      break;
    }
    case ToolKind::Stamp:
      // A rubber stamp: its handle, its block and a red print under it.
      FramedRect(p, QRectF(6, 1.5, 4, 5), Wood);
      FramedRect(p, QRectF(3, 6.5, 10, 4), Wood);
      p.fillRect(QRectF(2, 12, 12, 2.5), Red);
      break;
    case ToolKind::Select:
      // A dashed frame round (2, 3) to (14, 13), as the selection shows on the grid.
      for (int x = 1; x < 15; x += 4) {
        p.fillRect(QRectF(x, 2, 2, 1.5), Ink);
        p.fillRect(QRectF(x, 12.5, 2, 1.5), Ink);
      }
      for (int y = 2; y < 14; y += 4) {
        p.fillRect(QRectF(1, y, 1.5, 2), Ink);
        p.fillRect(QRectF(13.5, y, 1.5, 2), Ink);
      }
      break;
  }
}
}  // namespace

QIcon ToolIcon(ToolKind kind) {
  QIcon icon;
  for (const int size : {16, 32}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    Draw(painter, kind);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace quilvo
