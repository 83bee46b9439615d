#pragma once

#include <QString>

namespace quilvo {

class Translations;

// Holds back Qt's messages while QApplication connects to the display. When it cannot, Qt would
// end the program with a fatal message and a core dump; instead the guard prints one line naming
// what could not be reached and exits with status 1. Once the connection is made, the held
// messages go out as Qt would have printed them. One guard at a time.
class DisplayGuard {
 public:
  // platform: the -platform option's value, or empty; the line is in the language of texts.
  DisplayGuard(const QString& platform, const Translations& texts);
  ~DisplayGuard();
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;
};

// The one line for a display that cannot be reached: the platform asked for, or else the display
// that DISPLAY or WAYLAND_DISPLAY names.
QString DisplayFailureLine(const QString& platform, const Translations& texts);

}  // namespace quilvo
