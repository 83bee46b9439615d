#pragma once

#include <QResizeEvent>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace quilvo {

// The window's central widget: it holds the level area (the grid and the controls under it) in its
// middle, so that a window larger than the area shows no empty band on one side only, and tells of
// each change of its size, for Fit to Window.
class CentredArea : public QWidget {
 public:
  explicit CentredArea(QWidget* parent) : QWidget(parent), area_(new QWidget(this)) {
    area_->setObjectName(QStringLiteral("levelArea"));
  }

  QWidget* Area() const { return area_; }
  // The level area's size; then placed in the middle again.
  void SetAreaSize(QSize size) {
    area_->resize(size);
    Place();
  }

  std::function<void()> Resized;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (Resized) Resized();
    Place();
  }

 private:
  void Place() {
    area_->move(std::max(0, (width() - area_->width()) / 2),
                std::max(0, (height() - area_->height()) / 2));
  }

  QWidget* area_;
};

}  // namespace quilvo
