#include "app/startup.h"

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "app/command_line.h"
#include "app/display_guard.h"
#include "app/early_start.h"
#include "editor/files/native_path.h"
#include "editor/files/pack_files.h"
#include "editor/translations/translations.h"
#include "editor/window/dialogs.h"
#include "editor/window/editor_style.h"
#include "editor/window/frm_main.h"
#include "editor/window/when_placed.h"
#include "quilvo_version.h"

namespace quilvo {

namespace {
void Print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  std::fflush(stream);
}
}  // namespace

std::optional<QString> MissingDisplayMessage(bool toolkitPlatformGiven, const Translations& texts) {
  if (toolkitPlatformGiven || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
      !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return std::nullopt;
  }
  return texts.translate("Startup",
                         "quilvo-editor: no graphical session found (neither DISPLAY nor "
                         "WAYLAND_DISPLAY is set); start it from a desktop session.");
}

QString NotOpenedMessage(const QStringList& files) {
  // The first few by name and the rest counted, so that the message fits on the screen.
  constexpr qsizetype Named = 3;
  const QString names = files.mid(0, Named).join(QCoreApplication::translate("Startup", ", "));
  if (files.size() <= Named) {
    return QCoreApplication::translate("Startup",
                                       "Only one file can be open at a time. Not opened: %1")
        .arg(names);
  }
  const int others = static_cast<int>(files.size() - Named);
  return QCoreApplication::translate(
             "Startup", "Only one file can be open at a time. Not opened: %1 and %Ln other files",
             nullptr, others)
      .arg(names);
}

void StartFromCommandLine(const QStringList& files, frmMain& window, Dialogs& dialogs) {
  if (files.isEmpty()) return;
  // File > Open hands over a full path; so does the command line, its bytes kept as they are.
  const std::filesystem::path given = FileSystemPath(files.constFirst());
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(given, error);
  window.OpenAfterAsking(
      PathFromNative(QByteArray::fromStdString((error ? given : absolute).string())));
  if (files.size() > 1) dialogs.ShowMessage(NotOpenedMessage(files.mid(1)), EditorTitle);
}

int RunEditor(int argc, char** argv, const BeforeShow& beforeShow) {
  // Each argument with its bytes as they are, so that a file name that is not UTF-8 opens.
  QStringList arguments;
  int toolkitArgc = argc;
  for (int i = 0; i < argc; ++i) {
    arguments.append(PathFromNative(QByteArray(argv[i])));
    if (toolkitArgc == argc && i > 0 && qstrcmp(argv[i], "--") == 0) toolkitArgc = i;
  }
  Translations texts;
  const CommandLine commandLine = ParseCommandLine(arguments, texts);
  if (commandLine.exitCode) {
    Print(*commandLine.exitCode == 0 ? stdout : stderr, commandLine.output);
    return *commandLine.exitCode;
  }
  // Qt would abort with a core dump; say what is missing instead.
  if (const std::optional<QString> message =
          MissingDisplayMessage(commandLine.toolkitPlatformGiven(), texts)) {
    Print(stderr, *message + QLatin1Char('\n'));
    return 1;
  }

  EarlyStart early;
  // Qt reads its own options anywhere, even after "--": it gets only the arguments before it, so
  // that every name after it is a file.
  std::optional<DisplayGuard> guard(std::in_place, commandLine.toolkitPlatform, texts);
  QApplication app(toolkitArgc, argv);
  guard.reset();
  texts.Install();
  QApplication::setApplicationVersion(QStringLiteral(QUILVO_VERSION));
  // Lets Wayland compositors match the window to the menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.quilvo.editor"));
  // Every widget then lays its text out in the window's font from the start, so that only that
  // font is loaded.
  QApplication::setFont(WindowFont());
  early.ApplicationCreated();
  // The pack outlives the window that edits it.
  EditedPack pack;
  frmMain window(pack.files);
  QtDialogs dialogs(&window);
  if (beforeShow) beforeShow(window);
  window.show();
  // Once the window is where the window manager placed it, so that messages open over it.
  new WhenPlaced(window, [&] {
    StartFromCommandLine(commandLine.files, window, dialogs);
    window.OfferRecovery();  // after the file named, so that a recovered pack replaces it unasked
  });
  return app.exec();
}

}  // namespace quilvo
