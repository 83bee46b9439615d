#include "app/early_start.h"

#include <QDBusConnection>
#include <QThreadPool>

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <latch>
#include <memory>

namespace quilvo {

namespace {
// The calling thread only: on Linux, the policy set for "process" 0 is the calling thread's.
void YieldToOtherThreads() {
  const sched_param param{};
  sched_setscheduler(0, SCHED_IDLE, &param);
}

// Qt's raster engine hands a fill of many spans to the global thread pool in pieces and waits for
// them; the Fusion scroll bar's first paint hands out four. Started here, the pool's threads are
// already waiting for work then, instead of being created while the window paints. Each piece of
// work holds its thread until all have started, so that each starts a thread of its own.
void StartPoolThreads(QThreadPool& pool) {
  const int count = std::min(4, pool.maxThreadCount());
  auto started = std::make_shared<std::latch>(count);
  for (int i = 0; i < count; ++i) pool.start([started] { started->arrive_and_wait(); });
}
}  // namespace

EarlyStart::EarlyStart() {
  // Fontconfig keeps what it reads as the process's current configuration, which Qt's font
  // database then takes as it is. A failure is left for Qt to meet and report as it always would.
  // The thread runs only on time that no other thread wants: at the same priority, the scheduler
  // often kept the main thread waiting behind it on one processor while QApplication started.
  fonts_ = std::thread([] {
    YieldToOtherThreads();
    FcInit();
  });
  // Qt keeps the connection, or the failure to make one, for the whole program: whoever asks next
  // gets it at once, or waits only for the rest of this attempt. The pool is made here, so that it
  // belongs to the main thread; its threads are started from this thread, not the font thread, so
  // that they run at the normal priority.
  bus_ = std::thread([pool = QThreadPool::globalInstance()] {
    QDBusConnection::sessionBus();
    StartPoolThreads(*pool);
  });
}

EarlyStart::~EarlyStart() {
  WaitForFonts();
  bus_.join();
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
