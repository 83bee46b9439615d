#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <utility>

namespace quilvo {

// Runs work once the shown window is on the screen where the window manager placed it (its first
// expose, which comes after the manager has placed it), so that a question the work asks opens
// centred over the window rather than where the window was before it was placed. A window that
// is not exposed within waitMs (on another workspace, say) does not hold the work back longer.
class WhenPlaced : public QObject {
 public:
  static constexpr int WaitMs = 1000;

  WhenPlaced(QWidget& window, std::function<void()> work, int waitMs = WaitMs)
      : QObject(&window), work_(std::move(work)) {
    window.winId();  // the native window, to watch
    window.windowHandle()->installEventFilter(this);
    QTimer::singleShot(waitMs, this, &WhenPlaced::Run);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      // After the expose is handled, as a question's own event loop would not let it be.
      QTimer::singleShot(0, this, &WhenPlaced::Run);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Run() {
    if (!work_) return;
    const std::function<void()> work = std::exchange(work_, nullptr);
    deleteLater();
    work();
  }

  std::function<void()> work_;
};

}  // namespace quilvo
