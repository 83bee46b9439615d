// The editor's start-up up to its first pixels, for scripts/bench-startup: the program's own
// start, with a watcher on the window that ends the program at its first paint.
#include "app/startup.h"
#include "editor/window/frm_main.h"
#include "quit_on_first_paint.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return quilvo::RunEditor(argc, argv, [](quilvo::frmMain& window) {
    window.installEventFilter(new quilvo::bench::QuitOnFirstPaint(&window));
  });
}
