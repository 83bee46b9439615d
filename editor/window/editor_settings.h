#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

namespace quilvo {

// The file of the few settings the editor keeps from one start to the next, in the standard place
// for a user's settings: $XDG_CONFIG_HOME/quilvo-editor/quilvo-editor.conf, or
// ~/.config/quilvo-editor/quilvo-editor.conf when the variable is unset or not an absolute path.
QString SettingsFilePath();
// Puts the settings file in another folder (for tests and benchmarks); empty: the standard place.
void SetSettingsFolder(const QString& folder);

// The settings. Reading gives each setting's default where there are none or they cannot be read;
// a write that fails is lost, and the editor goes on as if it had none. Anything but a regular file
// at the settings' name (a FIFO, a device, a folder) is never opened, so that reading never waits:
// it is taken for settings that cannot be read or written.
std::unique_ptr<QSettings> OpenSettings();

// What the window keeps for the next start: the zoom (in percent), whether the overview is shown,
// the window's geometry, the docks' state and Fit to Window. Read, anything missing or making no
// sense is left out (or, for the zoom, given as 0).
struct WindowSettings {
  int zoom = 0;
  std::optional<bool> overviewShown;
  QByteArray geometry;
  QByteArray state;
  std::optional<bool> fitToWindow;
};
WindowSettings ReadWindowSettings();
void WriteWindowSettings(const WindowSettings& settings);

// Whether each Save of the text pack at path also writes the calculator's file beside it (File >
// Also Save Calculator File), kept for each file: off for a file never asked about.
bool AlsoSavesCalculatorFile(const QString& path);
void SetAlsoSavesCalculatorFile(const QString& path, bool on);

}  // namespace quilvo
