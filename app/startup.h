#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quilvo {

class Dialogs;
class frmMain;
class Translations;

// The one line to print when there is no graphical session for the window to appear in: neither
// DISPLAY nor WAYLAND_DISPLAY set (empty counts as unset), no QT_QPA_PLATFORM and no -platform or
// -display option. Empty when the window can be shown.
std::optional<QString> MissingDisplayMessage(bool toolkitPlatformGiven, const Translations& texts);

// The message about the files named after the first, which are not opened.
QString NotOpenedMessage(const QStringList& files);

// Opens what the command line named in a shown window: the first file as File > Open would, then
// one message naming the files left unopened. Messages go through dialogs, modal to the window.
void StartFromCommandLine(const QStringList& files, frmMain& window, Dialogs& dialogs);

// Called with the window once it is built, right before it is shown: a tool that times the
// start-up watches the window from there.
using BeforeShow = std::function<void(frmMain& window)>;

// The whole program: parses the command line, answers --help and --version, checks for a display,
// then shows the window and runs the event loop. Returns the exit status.
int RunEditor(int argc, char** argv, const BeforeShow& beforeShow = {});

}  // namespace quilvo
