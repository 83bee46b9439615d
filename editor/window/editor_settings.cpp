#include "editor/window/editor_settings.h"

#include <QDir>

#include <sys/stat.h>

#include <cerrno>

#include "editor/files/native_path.h"

namespace quilvo {

namespace {
QString& FolderOverride() {
  static QString folder;
  return folder;
}

// Whether the name holds a regular file (a link to one included), or nothing yet.
bool MayBeRead(const QString& path) {
  struct stat status = {};
  if (stat(NativeFromPath(path).constData(), &status) != 0) return errno == ENOENT;
  return S_ISREG(status.st_mode);
}
}  // namespace

QString SettingsFilePath() {
  QString folder = FolderOverride();
  if (folder.isEmpty()) folder = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) {
    folder = QDir::homePath() + QStringLiteral("/.config");
  }
  return folder + QStringLiteral("/quilvo-editor/quilvo-editor.conf");
}

void SetSettingsFolder(const QString& folder) { FolderOverride() = folder; }

std::unique_ptr<QSettings> OpenSettings() {
  const QString path = SettingsFilePath();
  // A name under a file that is no folder: nothing is read, and every write fails at once, with
  // no lock file made anywhere.
  if (!MayBeRead(path)) {
    return std::make_unique<QSettings>(QStringLiteral("/dev/null/quilvo-editor.conf"),
                                       QSettings::IniFormat);
  }
  return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

namespace {
const QString ZoomKey = QStringLiteral("view/zoom");
// Whether the overview is shown, also in the dock's state; kept apart so that a settings file
// written by hand can hide it.
const QString OverviewKey = QStringLiteral("view/overview");
const QString GeometryKey = QStringLiteral("window/geometry");
const QString StateKey = QStringLiteral("window/state");
const QString FitKey = QStringLiteral("view/fitToWindow");
// The text packs, by their paths, whose Save also writes the calculator's file.
const QString CalculatorFileKey = QStringLiteral("files/alsoSaveCalculatorFile");
}  // namespace

WindowSettings ReadWindowSettings() {
  const std::unique_ptr<QSettings> settings = OpenSettings();
  WindowSettings read;
  bool isNumber = false;
  const int zoom = settings->value(ZoomKey).toInt(&isNumber);
  if (isNumber) read.zoom = zoom;
  if (settings->contains(OverviewKey)) read.overviewShown = settings->value(OverviewKey).toBool();
  read.geometry = settings->value(GeometryKey).toByteArray();
  read.state = settings->value(StateKey).toByteArray();
  if (settings->contains(FitKey)) read.fitToWindow = settings->value(FitKey).toBool();
  return read;
}

bool AlsoSavesCalculatorFile(const QString& path) {
  return OpenSettings()->value(CalculatorFileKey).toStringList().contains(path);
}

void SetAlsoSavesCalculatorFile(const QString& path, bool on) {
  const std::unique_ptr<QSettings> settings = OpenSettings();
  QStringList paths = settings->value(CalculatorFileKey).toStringList();
  paths.removeAll(path);
  if (on) paths.push_back(path);
  settings->setValue(CalculatorFileKey, paths);
}

void WriteWindowSettings(const WindowSettings& written) {
  const std::unique_ptr<QSettings> settings = OpenSettings();
  settings->setValue(ZoomKey, written.zoom);
  if (written.overviewShown) settings->setValue(OverviewKey, *written.overviewShown);
  settings->setValue(GeometryKey, written.geometry);
  settings->setValue(StateKey, written.state);
  if (written.fitToWindow) settings->setValue(FitKey, *written.fitToWindow);
}

}  // namespace quilvo
