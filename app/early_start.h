#pragma once

#include <semaphore>
#include <thread>

namespace quilvo {

// Start-up work begun on threads of its own before QApplication is created, so that it runs while
// QApplication connects to the display instead of delaying the window:
// - fontconfig reads the system's font configuration, which the window's first text would
//   otherwise read on the main thread;
// - once the application exists and the configuration is read, Qt's font database is filled from
//   it, and the threads of the pool that Qt's raster engine hands large fills to are started,
//   which the window's first text and first paint would otherwise wait for.
// The environment variable QUILVO_EARLY_START=0 turns all of it off, so that every step runs on the
// main thread in the order Qt takes them: for tests, and for debugging the start-up.
class EarlyStart {
 public:
  // Starts the threads, unless QUILVO_EARLY_START is 0.
  EarlyStart();
  // Waits for its threads to end.
  ~EarlyStart();
  EarlyStart(const EarlyStart&) = delete;
  EarlyStart& operator=(const EarlyStart&) = delete;

  // To be called once QApplication exists: waits until the font configuration is read, then lets
  // the pool thread fill Qt's font database and start the raster engine's pool. Does nothing the
  // second time, or when the threads are off.
  void ApplicationCreated();

 private:
  // Lets the pool thread go on, once: to start the pool's threads, or to end.
  void LetPoolThreadGo(bool paintPool);
  void WaitForFonts();

  std::thread fonts_;
  std::thread pool_;
  std::binary_semaphore proceed_{0};
  bool poolLetGo_ = false;  // main thread only
  bool paintPool_ = false;
};

}  // namespace quilvo
