#include "app/early_start.h"

#include <QDBusConnection>

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

namespace quilvo {

namespace {
// On Linux these set the calling thread's policy alone.
void YieldToOtherThreads() {
  const sched_param param{};
  sched_setscheduler(0, SCHED_IDLE, &param);
}
}  // namespace

EarlyStart::EarlyStart() {
  // Fontconfig keeps what it reads as the process's current configuration, which Qt's font
  // database then takes as it is. A failure is left for Qt to meet and report as it always would.
  // The thread runs only on time the main thread leaves: at the same priority, the scheduler often
  // kept the main thread waiting behind it on one processor while QApplication started.
  fonts_ = std::thread([] {
    YieldToOtherThreads();
    FcInit();
  });
  // Qt keeps the connection, or the failure to make one, for the whole program: whoever asks next
  // gets it at once, or waits only for the rest of this attempt.
  bus_ = std::thread([] { QDBusConnection::sessionBus(); });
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
