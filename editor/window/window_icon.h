#pragma once

#include <QIcon>

namespace quilvo {

// The editor's own icon: a few painted tiles, in a 32 x 32 and a 16 x 16 image of 16 colours.
QIcon WindowIcon();

}  // namespace quilvo
