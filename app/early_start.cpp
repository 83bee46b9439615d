#include "app/early_start.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include <cstdlib>
#include <cstring>

namespace quilvo {

namespace {
// The calling thread only: on Linux, the policy set for "process" 0 is the calling thread's.
void YieldToOtherThreads() {
  const sched_param param{};
  sched_setscheduler(0, SCHED_IDLE, &param);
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
  // Qt's font database is filled from this thread, not the font thread, so that it runs at the
  // normal priority: filled on the font thread, raised from idle time, it put the window's first
  // paint about 2 % later. The session bus is left to the main thread: connected to from here
  // before the application existed, it now and then left the window deaf to the pointer and the
  // keyboard.
  database_ = std::thread([this] {
    proceed_.acquire();
    // Qt guards its font database with a lock of its own: text measured meanwhile waits for it
    // instead of filling it twice.
    if (fillDatabase_) QFontDatabase::families();
  });
}

EarlyStart::~EarlyStart() {
  // When the application was never created, the database thread is let go without filling it.
  LetDatabaseThreadGo(false);
  WaitForFonts();
  if (database_.joinable()) database_.join();
}

void EarlyStart::ApplicationCreated() {
  // The configuration first, so that the database thread fills Qt's font database from it
  // instead of reading it a second time.
  WaitForFonts();
  LetDatabaseThreadGo(true);
}

void EarlyStart::LetDatabaseThreadGo(bool fillDatabase) {
  if (!database_.joinable() || databaseLetGo_) return;
  databaseLetGo_ = true;
  fillDatabase_ = fillDatabase;  // read by the database thread only after the release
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
