#pragma once

#include <thread>

namespace quilvo {

// Start-up work that needs no application object, begun on a thread of its own before QApplication
// is created, so that it runs while QApplication connects to the display instead of delaying the
// window: fontconfig reads the system's font configuration (about 6 ms), which the window's first
// text would otherwise read on the main thread.
class EarlyStart {
 public:
  EarlyStart();
  // Waits for the work to end.
  ~EarlyStart();
  EarlyStart(const EarlyStart&) = delete;
  EarlyStart& operator=(const EarlyStart&) = delete;

  // Returns once the font configuration is read, so that Qt's font database finds it ready instead
  // of reading it a second time; does nothing the second time.
  void WaitForFonts();

 private:
  std::thread fonts_;
};

}  // namespace quilvo
