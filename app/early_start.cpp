#include "app/early_start.h"

#include <QColor>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include <cstdlib>
#include <cstring>

namespace quilvo {

namespace {
// A translucent fill of this many rows is handed by Qt's raster engine to its thread pool in four
// pieces, as the window's first paint hands out its largest fills; each piece then starts a thread.
constexpr int PoolWarmUpRows = 256;

// The calling thread only: on Linux, the policy set for "process" 0 is the calling thread's.
void YieldToOtherThreads() {
  const sched_param param{};
  sched_setscheduler(0, SCHED_IDLE, &param);
}

// Paints once as the window's first paint will, so that the threads of whichever pool the raster
// engine uses are started and waiting by then. Painting needs the application's draw helpers.
void StartRasterPoolThreads() {
  QImage image(1, PoolWarmUpRows, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.fillRect(image.rect(), QColor(0, 0, 0, 128));
}

// The one switch: QUILVO_EARLY_START=0 keeps every step on the main thread.
bool Enabled() {
  const char* value = std::getenv("QUILVO_EARLY_START");
  return !value || std::strcmp(value, "0") != 0;
}
}  // namespace

EarlyStart::EarlyStart() {
  if (!Enabled()) return;
  // Fontconfig keeps what it reads as the process's current configuration, which Qt's font
  // database then takes as it is. A failure is left for Qt to meet and report as it always would.
  // The thread runs only on time that no other thread wants: at the same priority, the scheduler
  // often kept the main thread waiting behind it on one processor while QApplication started.
  fonts_ = std::thread([] {
    YieldToOtherThreads();
    FcInit();
  });
  // The pool's threads are started from this thread, not the font thread, so that they run at the
  // normal priority. The session bus is left to the main thread: connected to from here before the
  // application existed, it now and then left the window deaf to the pointer and the keyboard.
  pool_ = std::thread([this] {
    proceed_.acquire();
    if (!paintPool_) return;
    // Qt's font database, filled from the configuration just read, which the window's first text
    // would otherwise fill on the main thread. Qt guards it with a lock of its own: text measured
    // meanwhile waits for it instead of filling it twice.
    QFontDatabase::families();
    StartRasterPoolThreads();
  });
}

EarlyStart::~EarlyStart() {
  // When the application was never created, the pool thread is let go without painting.
  LetPoolThreadGo(false);
  WaitForFonts();
  if (pool_.joinable()) pool_.join();
}

void EarlyStart::ApplicationCreated() {
  // The configuration first, so that the pool thread fills Qt's font database from it instead of
  // reading it a second time.
  WaitForFonts();
  LetPoolThreadGo(true);
}

void EarlyStart::LetPoolThreadGo(bool paintPool) {
  if (!pool_.joinable() || poolLetGo_) return;
  poolLetGo_ = true;
  paintPool_ = paintPool;  // read by the pool thread only after the release
  proceed_.release();
}

void EarlyStart::WaitForFonts() {
  if (!fonts_.joinable()) return;
  // The main thread now waits for it, so it has its full share again: on a busy machine a thread
  // that runs only on idle time could keep the window waiting for long.
  const sched_param param{};
  pthread_setschedparam(fonts_.native_handle(), SCHED_OTHER, &param);
  fonts_.join();
}

}  // namespace quilvo
