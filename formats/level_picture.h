#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/level_set.h"

namespace quilvo {

// Pictures of levels, for sharing in a forum or a README, in the editor's colours: every tile a
// square of tileSize pixels, blank navy and any other colour painted red.
//
// A level is its 20 x 11 tiles, the ring included and nothing around them: 20 x 11 pixels at one
// pixel a tile. A sheet shows levels 0..N of a pack on a black background (the colour of the lines
// between the editor's cells): 8 levels a row, in order, left to right and then down, each level
// above a band 2 tiles high that holds its number, counted from 1, in white digits of a built-in
// font 3 x 5 units in size, a unit being tileSize / 4 pixels; a gap of one tile separates the
// levels across and the bands from the row below. Numbers appear from 4 pixels a tile; below that
// the bands stay empty, so a sheet's size never depends on whether they show.
inline constexpr int DefaultTileSize = 8;
inline constexpr int MaxTileSize = 32;
inline constexpr int SheetColumns = 8;
inline constexpr int SheetNumberBandTiles = 2;
inline constexpr int SheetGapTiles = 1;
inline constexpr int SmallestNumberedTileSize = 4;

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};
inline constexpr Rgb BlankTileRgb = {0x00, 0x00, 0x80};
inline constexpr Rgb PaintedTileRgb = {0xFF, 0x00, 0x00};
inline constexpr Rgb SheetBackgroundRgb = {0x00, 0x00, 0x00};
inline constexpr Rgb SheetNumberRgb = {0xFF, 0xFF, 0xFF};

// A picture as the colours it uses and, for each pixel, row by row from the top and each row left
// to right, the index of its colour: a level uses 2 colours, a sheet 4.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> pixels;

  Rgb Pixel(int x, int y) const { return palette[pixels[static_cast<std::size_t>(y) * width + x]]; }
};

struct PictureSize {
  int width = 0;
  int height = 0;
  bool operator==(const PictureSize&) const = default;
};

// Whether a picture can be drawn at tileSize pixels a tile: 1 to MaxTileSize.
constexpr bool IsValidTileSize(int tileSize) { return tileSize >= 1 && tileSize <= MaxTileSize; }

// The size of a sheet of levelCount levels (1..256) at a valid tile size.
PictureSize SheetSize(int levelCount, int tileSize);

// One level at a valid tile size.
Picture LevelPicture(const LevelTiles& tiles, int tileSize = DefaultTileSize);

// Levels 0..LastLevelIndex of the set as a sheet, at a valid tile size, even when there is one.
Picture SheetPicture(const LevelSet& levels, int tileSize = DefaultTileSize);

// The picture of a pack: a pack of one level is that level alone (LevelPicture), a larger one its
// sheet.
Picture PackPicture(const LevelSet& levels, int tileSize = DefaultTileSize);

}  // namespace quilvo
