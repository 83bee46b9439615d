#pragma once

#include <thread>

namespace quilvo {

// Start-up work that needs no application object, begun on threads of its own before QApplication
// is created, so that it runs while QApplication connects to the display instead of delaying the
// window:
// - fontconfig reads the system's font configuration (about 7 ms), which the window's first text
//   would otherwise read on the main thread;
// - the session bus is connected to, which the accessibility bridge otherwise waits for on the main
//   thread when the window is built (a few milliseconds, more when there is no bus and D-Bus tries
//   to start one);
// - the threads of Qt's global thread pool are started, which the first paint would otherwise
//   wait for.
class EarlyStart {
 public:
  EarlyStart();
  // Waits for its threads to end.
  ~EarlyStart();
  EarlyStart(const EarlyStart&) = delete;
  EarlyStart& operator=(const EarlyStart&) = delete;

  // Returns once the font configuration is read, so that Qt's font database finds it ready instead
  // of reading it a second time; does nothing the second time.
  void WaitForFonts();

 private:
  std::thread fonts_;
  std::thread bus_;
};

}  // namespace quilvo
