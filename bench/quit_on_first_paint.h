#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace quilvo::bench {

// Ends the program once the window it watches has been painted for the first time: the quit is
// queued, so the paint in progress and its flush finish first.
class QuitOnFirstPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return false;
  }

 private:
  bool seen_ = false;
};

}  // namespace quilvo::bench
