#include "editor/views/level_scroller.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <tuple>

namespace quilvo {

namespace {
// The scroll bar as assistive technology reads it: named "Level", its value the level's number as
// the status bar shows it, counted from 1.
class ScrollerAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit ScrollerAccessible(LevelScroller* scroller)
      : QAccessibleWidget(scroller, QAccessible::ScrollBar) {}

  LevelScroller* Scroller() const { return static_cast<LevelScroller*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return QString::number(Scroller()->value() + 1);
    return QAccessibleWidget::text(t);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QVariant currentValue() const override { return Scroller()->value() + 1; }
  void setCurrentValue(const QVariant& value) override { Scroller()->setValue(value.toInt() - 1); }
  QVariant maximumValue() const override { return Scroller()->maximum() + 1; }
  QVariant minimumValue() const override { return Scroller()->minimum() + 1; }
  QVariant minimumStepSize() const override { return 1; }
};

QAccessibleInterface* ScrollerFactory(const QString& className, QObject* object) {
  if (className != QLatin1String(LevelScroller::staticMetaObject.className())) return nullptr;
  return new ScrollerAccessible(static_cast<LevelScroller*>(object));
}
}  // namespace

void LevelScroller::paintEvent(QPaintEvent*) {
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QStyle& look = *style();
  const auto part = [&](QStyle::SubControl control) {
    return look.subControlRect(QStyle::CC_ScrollBar, &option, control, this);
  };
  // The Fusion style's colours, each gradient as its middle: a trough a shade darker than the
  // window with a line along its top, and buttons and the handle a shade lighter than a button,
  // each set off from the trough by a line.
  const QPalette& palette = option.palette;
  const QColor window = palette.color(QPalette::Window);
  const QColor trough = window.darker(104);
  const QColor topLine = window.darker(130);
  const QColor edge = window.darker(123);
  const QColor face = palette.color(QPalette::Button).lighter(104);
  const QColor pressedFace = palette.color(QPalette::Button).darker(108);
  const auto isPressed = [&](QStyle::SubControl control) {
    return (option.activeSubControls & control) && (option.state & QStyle::State_Sunken);
  };
  const auto faceOf = [&](QStyle::SubControl control) {
    return isPressed(control) ? pressedFace : face;
  };
  // A column of one pixel from just under the top line to the bottom.
  const auto column = [&](QPainter& painter, int x, const QColor& colour) {
    painter.fillRect(QRect(x, 1, 1, height() - 1), colour);
  };

  QPainter painter(this);
  painter.fillRect(rect(), trough);
  const QRect sub = part(QStyle::SC_ScrollBarSubLine);
  const QRect add = part(QStyle::SC_ScrollBarAddLine);
  const QRect handle = part(QStyle::SC_ScrollBarSlider);
  painter.fillRect(sub.adjusted(0, 1, 0, 0), faceOf(QStyle::SC_ScrollBarSubLine));
  painter.fillRect(add.adjusted(0, 1, 0, 0), faceOf(QStyle::SC_ScrollBarAddLine));
  column(painter, isRightToLeft() ? sub.left() : sub.right(), edge);
  column(painter, isRightToLeft() ? add.right() : add.left(), edge);
  if (maximum() > minimum() && !handle.isEmpty()) {
    painter.fillRect(handle.adjusted(0, 1, 0, 0), faceOf(QStyle::SC_ScrollBarSlider));
    column(painter, handle.left(), edge);
    column(painter, handle.right(), edge);
  }
  painter.fillRect(QRect(0, 0, width(), 1), topLine);

  // The style's own arrows, greyed at either end of the range as the style greys them.
  QStyleOption arrow = option;
  for (const auto& [r, primitive, atEnd] :
       {std::tuple{sub, QStyle::PE_IndicatorArrowLeft, value() == minimum()},
        std::tuple{add, QStyle::PE_IndicatorArrowRight, value() == maximum()}}) {
    arrow.rect = r;
    arrow.state = option.state & ~QStyle::State_HasFocus;
    if (atEnd) arrow.state &= ~QStyle::State_Enabled;
    arrow.palette.setCurrentColorGroup(atEnd ? QPalette::Disabled : palette.currentColorGroup());
    const QStyle::PrimitiveElement shown =
        isRightToLeft()
            ? (primitive == QStyle::PE_IndicatorArrowLeft ? QStyle::PE_IndicatorArrowRight
                                                          : QStyle::PE_IndicatorArrowLeft)
            : primitive;
    look.drawPrimitive(shown, &arrow, &painter, this);
  }

  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = handle.isEmpty() ? rect() : handle.adjusted(2, 3, -2, -2);
    focus.backgroundColor = face;
    look.drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

LevelScroller::LevelScroller(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  static const bool installed = [] {
    QAccessible::installFactory(ScrollerFactory);
    return true;
  }();
  (void)installed;
  setRange(0, 0);
  setSingleStep(1);
  setPageStep(1);
  setFocusPolicy(Qt::TabFocus);  // a click leaves the focus where the tools keys work
  setAccessibleName(tr("Level"));
}

}  // namespace quilvo
