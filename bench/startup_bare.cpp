// A bare Qt main window of the editor's size up to its first paint: the baseline of
// scripts/bench-startup.
#include <QApplication>
#include <QMainWindow>

#include "quit_on_first_paint.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QMainWindow window;
  window.resize(497, 356);  // the editor window's size on the offscreen platform
  quilvo::bench::QuitOnFirstPaint quit;
  window.installEventFilter(&quit);
  window.show();
  return app.exec();
}
