#pragma once

#include <QRect>

namespace quilvo {

// Layout is kept in twips and shown in Qt's device-independent pixels, so the window looks the
// same at every screen scaling.
inline constexpr int TwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return twips / TwipsPerPixel; }
constexpr double PixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }

// A rectangle given in twips, in pixels. Every twip value of the layout is a whole pixel.
constexpr QRect TwipsRect(int left, int top, int width, int height) {
  return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace quilvo
