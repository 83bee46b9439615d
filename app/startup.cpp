#include "app/startup.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

#include "app/command_line.h"
#include "app/early_start.h"
#include "editor/dialogs.h"
#include "editor/frm_main.h"
#include "quilvo_version.h"

namespace quilvo {

namespace {
void Print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  std::fflush(stream);
}
}  // namespace

std::optional<QString> MissingDisplayMessage(bool toolkitPlatformGiven) {
  if (toolkitPlatformGiven || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
      !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return std::nullopt;
  }
  return QStringLiteral(
      "quilvo-editor: no graphical session found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
      "start it from a desktop session.");
}

void StartFromCommandLine(const QStringList& files, frmMain& window, Dialogs& dialogs) {
  if (files.isEmpty()) return;
  // File > Open hands over a full path; so does the command line.
  window.OpenFile(QFileInfo(files.constFirst()).absoluteFilePath());
  if (files.size() > 1) {
    dialogs.ShowMessage(QStringLiteral("Only one file can be open at a time. Not opened: %1")
                            .arg(files.mid(1).join(QStringLiteral(", "))),
                        EditorTitle);
  }
}

int RunEditor(int argc, char** argv, const BeforeShow& beforeShow) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  const CommandLine commandLine = ParseCommandLine(arguments);
  if (commandLine.exitCode) {
    Print(*commandLine.exitCode == 0 ? stdout : stderr, commandLine.output);
    return *commandLine.exitCode;
  }
  // Qt would abort with a core dump; say what is missing instead.
  if (const std::optional<QString> message =
          MissingDisplayMessage(commandLine.toolkitPlatformGiven)) {
    Print(stderr, *message + QLatin1Char('\n'));
    return 1;
  }

  EarlyStart early;
  QApplication app(argc, argv);
  QApplication::setApplicationVersion(QStringLiteral(QUILVO_VERSION));
  // Lets Wayland compositors match the window to the menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("quilvo-editor"));
  early.WaitForFonts();
  frmMain window;
  QtDialogs dialogs(&window);
  if (beforeShow) beforeShow(window);
  window.show();
  // Once the event loop runs, so that messages appear over a window already on screen.
  QTimer::singleShot(0, &window, [&] {
    StartFromCommandLine(commandLine.files, window, dialogs);
    window.OfferRecovery();  // after the file named, so that a recovered pack replaces it unasked
  });
  return app.exec();
}

}  // namespace quilvo
