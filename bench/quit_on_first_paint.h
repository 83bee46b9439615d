#pragma once

#include <qguiapplication_platform.h>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace quilvo::bench {

// Ends the program once the window it watches has shown its first pixels, and writes that moment
// to standard output as one line: CLOCK_MONOTONIC nanoseconds.
//
// The window's first Paint comes first in the paint of the whole window, which Qt flushes to the
// screen before it returns to the event loop: a call queued at that Paint runs after the flush. On
// an X server it then waits for the reply to a request sent after the image, which the server
// answers only once it has drawn the image. The program ends there, without tearing down, so that
// the peak memory the parent reads is the peak up to the first pixels.
class QuitOnFirstPaint : public QObject {
 public:
  explicit QuitOnFirstPaint(QObject* parent) : QObject(parent) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, qGuiApp, &QuitOnFirstPaint::ReportAndExit);
    }
    return false;
  }

 private:
  static void ReportAndExit() {
    // The offscreen platform answers for X11 as well, without a connection of its own.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11) {
      xcb_connection_t* connection = x11->connection();
      std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[32];
    const int size =
        std::snprintf(line, sizeof line, "%lld\n",
                      static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec);
    const bool written =
        size > 0 && write(STDOUT_FILENO, line, static_cast<std::size_t>(size)) == size;
    _exit(written ? 0 : 1);
  }

  bool seen_ = false;
};

}  // namespace quilvo::bench
