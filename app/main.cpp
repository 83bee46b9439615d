#include <QApplication>

#include "editor/frm_main.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  quilvo::frmMain window;
  window.show();
  return app.exec();
}
