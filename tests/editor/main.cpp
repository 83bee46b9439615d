#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Window tests run on Qt's offscreen platform unless another one is asked for.
int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);  // Qt's file dialog keeps its history out of ~/.config
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
