#pragma once

#include "model/level_set.h"

namespace quilvo {

// The level area's layout, in twips from the top-left corner of the window's client area. The
// screen shows it in Qt's device-independent pixels (TwipsPerPixel of them a pixel), so the window
// looks the same at every screen scaling.
inline constexpr int TwipsPerPixel = 15;

// A control's place and size, in twips.
struct TwipsBox {
  int left;
  int top;
  int width;
  int height;
};

// The cells: tile i lies in column i mod 20 and row i div 20 of a grid whose cells overlap their
// right and lower neighbours by one pixel, so that neighbouring borders fall on one line.
inline constexpr int CellOriginTwips = 120;
inline constexpr int CellPitchTwips = 360;
inline constexpr int CellSizeTwips = 375;
// The black border of a cell, and of the overlay; the outline of a cell inside it is as wide.
inline constexpr int CellBorderTwips = 15;

constexpr int CellLeftTwips(int tile) {
  return CellOriginTwips + CellPitchTwips * (tile % GridColumns);
}
constexpr int CellTopTwips(int tile) {
  return CellOriginTwips + CellPitchTwips * (tile / GridColumns);
}

// The block of all cells, and the overlay that lies exactly over it.
inline constexpr TwipsBox GridBox = {CellOriginTwips, CellOriginTwips,
                                     CellPitchTwips*(GridColumns - 1) + CellSizeTwips,
                                     CellPitchTwips*(GridRows - 1) + CellSizeTwips};
inline constexpr TwipsBox OverlayBox = GridBox;

// A tile's column and row, and its middle, in twips from the overlay's corner, as the overlay
// reports the pointer.
constexpr int OverlayColumnTwips(int column) {
  return CellPitchTwips * column + CellOriginTwips - OverlayBox.left;
}
constexpr int OverlayRowTwips(int row) {
  return CellPitchTwips * row + CellOriginTwips - OverlayBox.top;
}
constexpr int TileMiddleXTwips(int tile) {
  return OverlayColumnTwips(tile % GridColumns) + CellSizeTwips / 2;
}
constexpr int TileMiddleYTwips(int tile) {
  return OverlayRowTwips(tile / GridColumns) + CellSizeTwips / 2;
}

// The controls under the grid.
inline constexpr TwipsBox ScrollerBox = {120, 4200, 5535, 375};
inline constexpr TwipsBox AddButtonBox = {5760, 4200, 735, 375};
inline constexpr TwipsBox DeleteButtonBox = {6600, 4200, 735, 375};
inline constexpr TwipsBox LevelCaptionBox = {120, 4680, 7215, 285};

// The client area that holds them all.
inline constexpr int ClientWidthTwips = 7455;
inline constexpr int ClientHeightTwips = 5070;

// A zoom of the level area is the cells' pitch in pixels: 24 at 100 %. Every position and size of
// the layout is its twips times the zoom over CellPitchTwips, in whole pixels rounded down, so that
// the pitch is always a whole number of pixels and neighbouring borders still fall on one line (at
// 100 % every value is a whole number of pixels, so nothing is rounded).
inline constexpr int ActualSizeZoom = CellPitchTwips / TwipsPerPixel;
// The zoom at a whole percentage, rounded to the nearest whole pitch.
constexpr int ZoomOfPercent(int percent) { return (percent * ActualSizeZoom + 50) / 100; }
// A zoom in percent, rounded down: 150 for 36.
constexpr int PercentOfZoom(int zoom) { return zoom * 100 / ActualSizeZoom; }
// The View menu's steps, smallest first; Zoom to Fit may give any zoom from the first to MaxZoom.
inline constexpr int ZoomSteps[] = {ZoomOfPercent(100), ZoomOfPercent(150), ZoomOfPercent(200),
                                    ZoomOfPercent(300)};
inline constexpr int MaxZoom = 10 * ActualSizeZoom;

constexpr int ZoomedPixels(int twips, int zoom) { return twips * zoom / CellPitchTwips; }
// A point reported in pixels at a zoom, back in twips.
constexpr double ZoomedPixelsToTwips(double pixels, int zoom) {
  return pixels * CellPitchTwips / zoom;
}

static_assert(GridBox.left + GridBox.width == 7335 && GridBox.top + GridBox.height == 4095);
static_assert(CellLeftTwips(1) == 480 && CellLeftTwips(19) == 6960 && CellTopTwips(20) == 480 &&
              CellTopTwips(200) == 3720);
// Every value of the layout is a whole number of pixels.
static_assert(CellOriginTwips % TwipsPerPixel == 0 && CellPitchTwips % TwipsPerPixel == 0 &&
              CellSizeTwips % TwipsPerPixel == 0 && CellBorderTwips == TwipsPerPixel);
static_assert(ZoomSteps[0] == 24 && ZoomSteps[1] == 36 && ZoomSteps[2] == 48 &&
              ZoomSteps[3] == 72 && PercentOfZoom(36) == 150 &&
              ZoomedPixels(CellOriginTwips, ActualSizeZoom) == 8);
// At every zoom the cells overlap their neighbours by their border, so that neighbouring borders
// still fall on one line.
static_assert([] {
  for (int zoom = ActualSizeZoom; zoom <= MaxZoom; ++zoom) {
    if (ZoomedPixels(CellSizeTwips, zoom) - ZoomedPixels(CellPitchTwips, zoom) !=
        ZoomedPixels(CellBorderTwips, zoom)) {
      return false;
    }
  }
  return true;
}());

}  // namespace quilvo
