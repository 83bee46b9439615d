// A bare Qt main window of the editor's size up to its first pixels, the baseline of
// scripts/bench-startup: the first paint fills the window with the style's background.
#include <QApplication>
#include <QMainWindow>

#include "quit_on_first_paint.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QMainWindow window;
  window.resize(704, 405);  // the editor window's start size, with its overview shown
  window.installEventFilter(new quilvo::bench::QuitOnFirstPaint(&window));
  window.show();
  return app.exec();
}
