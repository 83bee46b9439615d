#pragma once

#include <QColor>
#include <QRgb>

#include "model/level_set.h"

namespace quilvo {

// A tile's colour on screen: the level set stores 0x00BBGGRR.
inline QRgb ScreenRgb(TileColour colour) {
  return qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
              static_cast<int>((colour >> 16) & 0xFF));
}

inline QColor ScreenColour(TileColour colour) { return QColor::fromRgb(ScreenRgb(colour)); }

}  // namespace quilvo
