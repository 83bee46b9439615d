#pragma once

#include <QRect>

#include "editor/core/layout.h"

namespace quilvo {

constexpr int TwipsToPixels(int twips) { return twips / TwipsPerPixel; }
constexpr double PixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }

// A box of the layout, in pixels. Every twip value of the layout is a whole pixel.
constexpr QRect TwipsRect(const TwipsBox& box) {
  return {TwipsToPixels(box.left), TwipsToPixels(box.top), TwipsToPixels(box.width),
          TwipsToPixels(box.height)};
}

}  // namespace quilvo
