#include "editor/editor_style.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QWidget>

namespace quilvo {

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
  painter.setPen(QPen(QApplication::palette().color(QPalette::ButtonText), 1.5));
  const bool rightToLeft = widget ? widget->isRightToLeft() : QApplication::isRightToLeft();
  if (rightToLeft) painter.setTransform(QTransform(-1, 0, 0, 1, 16, 0));
  for (const double x : {3.5, 8.5}) {
    const QPointF arrow[] = {{x, 4}, {x + 4, 8}, {x, 12}};
    painter.drawPolyline(arrow, 3);
  }
  painter.end();
  return QIcon(chevron);
}

}  // namespace quilvo
