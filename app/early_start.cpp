#include "app/early_start.h"

#include <QDBusConnection>

#include <fontconfig/fontconfig.h>
#include <malloc.h>

namespace quilvo {

EarlyStart::EarlyStart() {
  // Every thread allocates from the one heap: a heap of the thread's own would keep the memory
  // that reading the configuration needs for a while, and the program has only one busy thread.
  mallopt(M_ARENA_MAX, 1);
  // Fontconfig keeps what it reads as the process's current configuration, which Qt's font
  // database then takes as it is. A failure is left for Qt to meet and report as it always would.
  fonts_ = std::thread([] { FcInit(); });
  // Qt keeps the connection, or the failure to make one, for the whole program: whoever asks next
  // gets it at once, or waits only for the rest of this attempt.
  bus_ = std::thread([] { QDBusConnection::sessionBus(); });
}

EarlyStart::~EarlyStart() {
  WaitForFonts();
  bus_.join();
}

void EarlyStart::WaitForFonts() {
  if (fonts_.joinable()) fonts_.join();
}

}  // namespace quilvo
