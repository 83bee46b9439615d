#include "editor/window/window_icon.h"

#include <QPixmap>

namespace quilvo {

namespace {
// The images are compiled in as XPM, which Qt reads directly, with no image-format plugin.
#include "editor/window/icons/icon-16.xpm"
#include "editor/window/icons/icon-32.xpm"
}  // namespace

QIcon WindowIcon() {
  QIcon icon;
  icon.addPixmap(QPixmap(icon_32));
  icon.addPixmap(QPixmap(icon_16));
  return icon;
}

}  // namespace quilvo
