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

// A box of the layout in pixels at a zoom (layout.h): each of its four values zoomed and rounded
// down on its own, so that at 100 % it is TwipsRect.
constexpr QRect ZoomedRect(const TwipsBox& box, int zoom) {
  return {ZoomedPixels(box.left, zoom), ZoomedPixels(box.top, zoom), ZoomedPixels(box.width, zoom),
          ZoomedPixels(box.height, zoom)};
}

}  // namespace quilvo
