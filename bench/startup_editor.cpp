// The editor's start-up up to its first pixels, for scripts/bench-startup.
#include <QApplication>

#include "editor/frm_main.h"
#include "quit_on_first_paint.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  quilvo::frmMain window;
  quilvo::bench::QuitOnFirstPaint quit;
  window.installEventFilter(&quit);
  window.show();
  return app.exec();
}
