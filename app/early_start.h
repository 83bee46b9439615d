#pragma once

#include <semaphore>
#include <thread>

namespace quilvo {

// Start-up work begun on threads of its own before QApplication is created, so that it runs while
// QApplication connects to the display instead of delaying the window: fontconfig reads the
// system's font configuration, and once the application exists, Qt's font database is filled from
// it. The window's first text would otherwise do both on the main thread.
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
  // the database thread fill Qt's font database from it. Does nothing the second time, or when the
  // threads are off.
  void ApplicationCreated();

 private:
  // Lets the database thread go on, once: to fill the database, or to end.
  void LetDatabaseThreadGo(bool fillDatabase);
  void WaitForFonts();

  std::thread fonts_;
  std::thread database_;
  std::binary_semaphore proceed_{0};
  bool databaseLetGo_ = false;  // main thread only
  bool fillDatabase_ = false;
};

}  // namespace quilvo
