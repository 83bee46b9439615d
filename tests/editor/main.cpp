#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "editor/translations/translations.h"
#include "editor/window/editor_settings.h"

namespace {
// Every test starts from no settings: a window one test closed must not size the next one's.
class FreshSettings : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { quilvo::OpenSettings()->clear(); }
};
}  // namespace

// Window tests run on Qt's offscreen platform unless another one is asked for, each process with
// settings and state folders of its own, so that no test reads or leaves the user's.
int main(int argc, char* argv[]) {
  // A desktop's screen, on which the largest zoom fits; the screen tests choose others.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" QT_TESTCASE_SOURCEDIR "/editor/screens/1920x1200.json");
  }
  // In English, whatever the language of the user who runs them: the C library's messages too.
  qputenv("LC_ALL", "C.UTF-8");
  const QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
  qputenv("XDG_STATE_HOME", (home.path() + QStringLiteral("/state")).toLocal8Bit());
  QApplication app(argc, argv);
  quilvo::Translations english(QStringLiteral("en"));
  english.Install();
  QStandardPaths::setTestModeEnabled(true);  // Qt's file dialog keeps its history out of ~/.config
  // Test mode would also move the editor's settings to ~/.qttest, which every test process shares:
  // they stay in this process's own folder.
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, home.path() + QStringLiteral("/config"));
  }
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings);
  return RUN_ALL_TESTS();
}
