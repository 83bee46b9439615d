#include "editor/views/level_scroller.h"

#include <QAccessibleWidget>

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
