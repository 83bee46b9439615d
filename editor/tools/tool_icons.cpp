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

// A pencil from the bottom left to the top right, its tip in tip's colour.
void DrawPencil(QPainter& p, const QColor& tip) {
  p.save();
  p.translate(8, 8);
  p.rotate(-45);
  // Along x the pencil's length, from its tip at -7 to its end at 7.
  const QRectF body(-3.5, -2, 10.5, 4);
  p.setPen(QPen(Ink, 1));
  p.setBrush(Wood);
  p.drawRect(body);
  QPainterPath point;
  point.moveTo(-3.5, -2);
  point.lineTo(-7.5, 0);
  point.lineTo(-3.5, 2);
  point.closeSubpath();
  p.setBrush(QColor(0xF8, 0xE8, 0xD0));
  p.drawPath(point);
  QPainterPath lead;
  lead.moveTo(-5.5, -1);
  lead.lineTo(-7.5, 0);
  lead.lineTo(-5.5, 1);
  lead.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(tip);
  p.drawPath(lead);
  p.restore();
}

void Draw(QPainter& p, ToolKind kind) {
  switch (kind) {
    case ToolKind::TogglePen: {
      // A tile half painted, half blank, behind the pencil: the first tile decides.
      p.setPen(Qt::NoPen);
      p.setBrush(Red);
      p.drawPolygon(QPolygonF({QPointF(9, 9), QPointF(15, 9), QPointF(15, 15)}));
      p.setBrush(Blue);
      p.drawPolygon(QPolygonF({QPointF(9, 9), QPointF(9, 15), QPointF(15, 15)}));
      DrawPencil(p, Ink);
      break;
    }
    case ToolKind::Pen:
      DrawPencil(p, Red);
      break;
    case ToolKind::Eraser: {
      p.save();
      p.translate(8, 8);
      p.rotate(-45);
      p.setPen(QPen(Ink, 1));
      p.setBrush(Rubber);
      p.drawRect(QRectF(-6, -3.5, 5, 7));
      p.setBrush(QColor(0xF0, 0xF0, 0xF0));
      p.drawRect(QRectF(-1, -3.5, 7, 7));
      p.restore();
      break;
    }
    case ToolKind::Line:
      p.setPen(Qt::NoPen);
      p.setBrush(Red);
      for (int i = 0; i < 5; ++i) p.drawRect(QRectF(1 + 3 * i, 12 - 3 * i, 3, 3));
      break;
    case ToolKind::Rectangle:
      p.setPen(QPen(Red, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(2, 3, 12, 10));
      break;
    case ToolKind::FilledRectangle:
      p.setPen(QPen(Ink, 1));
      p.setBrush(Red);
      p.drawRect(QRectF(1.5, 2.5, 13, 11));
      break;
    case ToolKind::Fill: {
      // A bucket tipped to the right, pouring.
      p.save();
      p.translate(6.5, 7.5);
      p.rotate(-35);
      QPainterPath bucket;
      bucket.moveTo(-5, -5);
      bucket.lineTo(5, -5);
      bucket.lineTo(4, 6);
      bucket.lineTo(-4, 6);
      bucket.closeSubpath();
      p.setPen(QPen(Ink, 1));
      p.setBrush(QColor(0xD8, 0xD8, 0xD8));
      p.drawPath(bucket);
      p.setBrush(Red);
      p.drawRect(QRectF(-5, -5, 10, 2.5));
      p.restore();
      QPainterPath drop;
      drop.moveTo(13, 6);
      drop.cubicTo(14, 9, 15.5, 10.5, 15.5, 12);
      drop.cubicTo(15.5, 15, 10.5, 15, 10.5, 12);
      drop.cubicTo(10.5, 10.5, 12, 9, 13, 6);
      p.setPen(Qt::NoPen);
      p.setBrush(Red);
      p.drawPath(drop);
      break;
    }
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
