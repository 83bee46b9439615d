#include "formats/level_picture.h"

#include <algorithm>
#include <cassert>
#include <span>
#include <string>
#include <utility>

namespace quilvo {

namespace {
constexpr int DigitColumns = 3;
constexpr int DigitRows = 5;
constexpr int DigitSpacing = 1;  // units between two digits
// Units of a digit per pixel a tile.
constexpr int TileSizePerUnit = SmallestNumberedTileSize;
constexpr int SheetCellColumns = GridColumns + SheetGapTiles;
constexpr int SheetCellRows = GridRows + SheetNumberBandTiles + SheetGapTiles;

// The digits 0-9, a row of 3 units to each string, '#' drawn.
constexpr const char* DigitGlyphs[10][DigitRows] = {
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"}, {"###", "..#", "###", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", "..#", "..#", "..#"},
    {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"},
};
// Even the largest sheet number fits under its level.
static_assert(3 * DigitColumns + 2 * DigitSpacing <= GridColumns * TileSizePerUnit);
static_assert(DigitRows < SheetNumberBandTiles * TileSizePerUnit);

// Places in a picture's palette: a level's two colours, then the sheet's own.
enum Colour : std::uint8_t { BlankTile, PaintedTile, SheetBackground, SheetNumber };
constexpr Rgb LevelPalette[] = {BlankTileRgb, PaintedTileRgb};
constexpr Rgb SheetPalette[] = {BlankTileRgb, PaintedTileRgb, SheetBackgroundRgb, SheetNumberRgb};

std::uint8_t TileIndex(TileColour colour) {
  return colour == BlankColour ? BlankTile : PaintedTile;
}

// A picture being drawn.
class Canvas {
 public:
  Canvas(int width, int height, std::span<const Rgb> palette, Colour background) {
    picture_.width = width;
    picture_.height = height;
    picture_.palette.assign(palette.begin(), palette.end());
    picture_.pixels.assign(static_cast<std::size_t>(width) * height, background);
  }

  void Fill(int x, int y, int width, int height, Colour colour) {
    for (int k = 0; k < height; ++k) std::fill_n(At(x, y + k), width, colour);
  }

  // The level's tiles with their top left corner at (x, y).
  void DrawLevel(const LevelTiles& tiles, int x, int y, int tileSize) {
    for (int row = 0; row < GridRows; ++row) {
      const int top = y + row * tileSize;
      std::uint8_t* out = At(x, top);
      for (int column = 0; column < GridColumns; ++column) {
        out = std::fill_n(out, tileSize, TileIndex(tiles[GridColumns * row + column]));
      }
      // The tile row's first line, repeated.
      for (int k = 1; k < tileSize; ++k) {
        std::copy_n(At(x, top), GridColumns * tileSize, At(x, top + k));
      }
    }
  }

  // The number in digits of unit pixels, its top left corner at (x, y).
  void DrawNumber(const std::string& digits, int x, int y, int unit) {
    for (const char digit : digits) {
      const auto& glyph = DigitGlyphs[digit - '0'];
      for (int row = 0; row < DigitRows; ++row) {
        for (int column = 0; column < DigitColumns; ++column) {
          if (glyph[row][column] == '#') {
            Fill(x + column * unit, y + row * unit, unit, unit, SheetNumber);
          }
        }
      }
      x += (DigitColumns + DigitSpacing) * unit;
    }
  }

  Picture Take() { return std::move(picture_); }

 private:
  Picture picture_;

  std::uint8_t* At(int x, int y) {
    return picture_.pixels.data() + static_cast<std::size_t>(y) * picture_.width + x;
  }
};
}  // namespace

PictureSize SheetSize(int levelCount, int tileSize) {
  assert(levelCount >= 1 && IsValidTileSize(tileSize));
  const int columns = std::min(levelCount, SheetColumns);
  const int rows = (levelCount + SheetColumns - 1) / SheetColumns;
  // No gap after the last column, nor after the last row's bands.
  return {(columns * SheetCellColumns - SheetGapTiles) * tileSize,
          (rows * SheetCellRows - SheetGapTiles) * tileSize};
}

Picture LevelPicture(const LevelTiles& tiles, int tileSize) {
  assert(IsValidTileSize(tileSize));
  Canvas canvas(GridColumns * tileSize, GridRows * tileSize, LevelPalette, BlankTile);
  canvas.DrawLevel(tiles, 0, 0, tileSize);
  return canvas.Take();
}

Picture SheetPicture(const LevelSet& levels, int tileSize) {
  const int count = levels.LastLevelIndex() + 1;
  const PictureSize size = SheetSize(count, tileSize);
  Canvas canvas(size.width, size.height, SheetPalette, SheetBackground);
  const int unit = tileSize / TileSizePerUnit;
  for (int j = 0; j < count; ++j) {
    const int x = (j % SheetColumns) * SheetCellColumns * tileSize;
    const int y = (j / SheetColumns) * SheetCellRows * tileSize;
    canvas.DrawLevel(levels.Level(j), x, y, tileSize);
    if (unit == 0) continue;
    // Centred in the band under the level.
    const std::string number = std::to_string(j + 1);
    const int width =
        static_cast<int>(number.size()) * (DigitColumns + DigitSpacing) - DigitSpacing;
    const int bandTop = y + GridRows * tileSize;
    canvas.DrawNumber(number, x + (GridColumns * tileSize - width * unit) / 2,
                      bandTop + (SheetNumberBandTiles * tileSize - DigitRows * unit) / 2, unit);
  }
  return canvas.Take();
}

Picture PackPicture(const LevelSet& levels, int tileSize) {
  if (levels.LastLevelIndex() == 0) return LevelPicture(levels.Level(0), tileSize);
  return SheetPicture(levels, tileSize);
}

}  // namespace quilvo
