#include "editor/window/editor_style.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOptionToolBar>
#include <QWidget>

#include <cmath>

namespace quilvo {

QFont WindowFont() {
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSizeF(8.25);
  return font;
}

void EditorStyle::Install() {
  if (dynamic_cast<EditorStyle*>(QApplication::style())) return;
  QApplication::setStyle(new EditorStyle(QStyleFactory::create(QApplication::style()->name())));
}

int EditorStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const {
  if (hint == SH_ScrollBar_LeftClickAbsolutePosition ||
      hint == SH_ScrollBar_MiddleClickAbsolutePosition) {
    return 0;
  }
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon EditorStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                const QWidget* widget) const {
  if (standardIcon != SP_ToolBarHorizontalExtensionButton) {
    return QProxyStyle::standardIcon(standardIcon, option, widget);
  }
  // Drawn here: any image file read through Qt, whatever its format, makes Qt load every
  // image-format plugin installed to ask whether it can read it, which is most of the cost of
  // creating a menu bar.
  QPixmap chevron(16, 16);
  chevron.fill(Qt::transparent);
  QPainter painter(&chevron);
  painter.setRenderHint(QPainter::Antialiasing);
  // Each arrow is filled as an outline: a stroked line of this width would go through Qt's
  // stroker, whose trigonometry brings pages of the maths library into memory at start.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QApplication::palette().color(QPalette::ButtonText));
  const bool rightToLeft = widget ? widget->isRightToLeft() : QApplication::isRightToLeft();
  if (rightToLeft) painter.setTransform(QTransform(-1, 0, 0, 1, 16, 0));
  for (const double x : {3.5, 8.5}) {
    const QPointF arrow[] = {{x - 1, 4},  {x + 1, 4},  {x + 5, 8},
                             {x + 1, 12}, {x - 1, 12}, {x + 3, 8}};
    painter.drawPolygon(arrow, 6);
  }
  painter.end();
  return QIcon(chevron);
}

void EditorStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  const auto* toolBar = qstyleoption_cast<const QStyleOptionToolBar*>(option);
  if (element != CE_ToolBar || !toolBar || !RepeatsToolBarPixels(*toolBar, *painter)) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  // One pixel across the bar's length: a column of a horizontal bar, a row of a vertical one.
  QStyleOptionToolBar piece(*toolBar);
  piece.rect.setSize(toolBar->state & State_Horizontal ? QSize(1, option->rect.height())
                                                       : QSize(option->rect.width(), 1));
  QImage image(piece.rect.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter piecePainter(&image);
  piecePainter.translate(-piece.rect.topLeft());
  QProxyStyle::drawControl(element, &piece, &piecePainter, widget);
  piecePainter.end();
  painter->drawTiledPixmap(option->rect, QPixmap::fromImage(image));
}

bool EditorStyle::RepeatsToolBarPixels(const QStyleOptionToolBar& option,
                                       const QPainter& painter) const {
  // Fusion blends the lines a pixel at a time only where a logical pixel is a device pixel, and
  // only there, over its opaque background, is a pixel of the bar drawn alone the same as drawn
  // with the rest.
  const QTransform& transform = painter.transform();
  return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 &&
         option.palette.window().color().alpha() == 255 &&
         painter.device()->devicePixelRatioF() == 1 &&
         transform.type() <= QTransform::TxTranslate &&
         transform.dx() == std::round(transform.dx()) &&
         transform.dy() == std::round(transform.dy());
}

}  // namespace quilvo
