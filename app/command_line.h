#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quilvo {

class Translations;

// What the command line asks for. Parsing needs no QCoreApplication, so that --help, --version
// and a mistyped option are answered without a display.
struct CommandLine {
  // Set when the program ends at once: print output (to stdout on success, to stderr otherwise)
  // and exit with this status.
  std::optional<int> exitCode;
  QString output;
  // The files named, as given; the first is opened.
  QStringList files;
  // The value of a -platform option for the toolkit, or empty.
  QString toolkitPlatform;
  // A -display option for the toolkit.
  bool toolkitDisplayGiven = false;
  // A -platform or -display option, with which the toolkit needs no display variable.
  bool toolkitPlatformGiven() const { return !toolkitPlatform.isEmpty() || toolkitDisplayGiven; }
};

// Exit status of a command line that cannot be understood.
inline constexpr int UsageErrorStatus = 2;

// Parses the program's arguments, arguments[0] being the program itself. Accepts the toolkit's
// own options (-platform, -style and the like), which QApplication takes out later. The help and
// the errors are in the language of texts.
CommandLine ParseCommandLine(const QStringList& arguments, const Translations& texts);

}  // namespace quilvo
