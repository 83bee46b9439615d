#include "formats/level_picture.h"

#include <png.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formats/png_file.h"
#include "temp_dir.h"

namespace quilvo {
namespace {

using testing::TempDir;

// Pixels as a program that shows a PNG gets them: 3 bytes each, red, green and blue.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  Rgb Pixel(int x, int y) const {
    const std::size_t at = 3 * (static_cast<std::size_t>(y) * width + x);
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
  }
};

// The picture in a PNG file, read by libpng, which checks every chunk's CRC; nothing when libpng
// refuses the file.
std::optional<RgbImage> DecodePng(const Bytes& png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  RgbImage decoded;
  decoded.width = static_cast<int>(image.width);
  decoded.height = static_cast<int>(image.height);
  decoded.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, decoded.rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return decoded;
}

// The picture's PNG file, encoded as Export writes it, read back by libpng.
std::optional<RgbImage> DecodePng(const Picture& picture) {
  Bytes png;
  if (const FileError error = EncodePng(picture, png)) {
    ADD_FAILURE() << *error;
    return std::nullopt;
  }
  return DecodePng(png);
}

// A level with its top left interior tile, its bottom right one and one ring tile painted.
LevelTiles Corners() {
  LevelTiles tiles = BlankLevel();
  tiles[InteriorTile(0)] = PaintedColour;
  tiles[InteriorTile(161)] = 0x00123456;  // any colour but blank is painted
  tiles[GridColumns - 1] = PaintedColour;
  return tiles;
}

Rgb Expected(const LevelTiles& tiles, int tile) {
  return tiles[tile] == BlankColour ? BlankTileRgb : PaintedTileRgb;
}

TEST(LevelPicture, AOneLevelPackIsItsLevelAPixelATileAsPngPixels) {
  LevelSet levels;
  levels.SetLevel(0, Corners());
  const std::optional<RgbImage> decoded = DecodePng((PackPicture(levels, 1)));
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->width, 20);
  ASSERT_EQ(decoded->height, 11);
  for (int tile = 0; tile < TileCount; ++tile) {
    EXPECT_EQ(decoded->Pixel(tile % GridColumns, tile / GridColumns), Expected(Corners(), tile))
        << "tile " << tile;
  }
  EXPECT_EQ(decoded->Pixel(1, 1), PaintedTileRgb);
  EXPECT_EQ(decoded->Pixel(0, 0), (Rgb{0x00, 0x00, 0x80}));
}

TEST(LevelPicture, EachTileIsASquareOfTheChosenSize) {
  const int size = 5;
  const Picture picture = LevelPicture(Corners(), size);
  const std::optional<RgbImage> decoded = DecodePng((picture));
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->width, 20 * size);
  ASSERT_EQ(decoded->height, 11 * size);
  for (int y = 0; y < decoded->height; ++y) {
    for (int x = 0; x < decoded->width; ++x) {
      const int tile = GridColumns * (y / size) + x / size;
      ASSERT_EQ(decoded->Pixel(x, y), Expected(Corners(), tile)) << x << ", " << y;
      ASSERT_EQ(picture.Pixel(x, y), decoded->Pixel(x, y));
    }
  }
  EXPECT_EQ(LevelPicture(BlankLevel()).width, 20 * DefaultTileSize);
}

TEST(LevelPicture, SheetsHold8LevelsARowWithTheirNumbersUnder) {
  const auto pack = [](int count) {
    LevelSet levels;
    levels.SetLastLevelIndex(count - 1);
    for (int j = 0; j < count; ++j) levels.SetLevel(j, Corners());
    return levels;
  };
  struct Case {
    int levels, tileSize;
    PictureSize size;
  };
  // 20 tiles a level and a gap of 1 across, 11 tiles, a band of 2 and a gap of 1 down.
  const Case cases[] = {{9, 8, {167 * 8, 27 * 8}},
                        {9, 1, {167, 27}},
                        {8, 8, {167 * 8, 13 * 8}},
                        {2, 3, {41 * 3, 13 * 3}},
                        {256, 2, {167 * 2, 447 * 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levels);
    EXPECT_EQ(SheetSize(c.levels, c.tileSize), c.size);
    const Picture sheet = PackPicture(pack(c.levels), c.tileSize);
    EXPECT_EQ((PictureSize{sheet.width, sheet.height}), c.size);
    // Every pixel survives the packing of 2 bits a pixel, also in a row's last, partial byte.
    const std::optional<RgbImage> decoded = DecodePng((sheet));
    ASSERT_TRUE(decoded);
    ASSERT_EQ((PictureSize{decoded->width, decoded->height}), c.size);
    for (int y = 0; y < sheet.height; ++y) {
      for (int x = 0; x < sheet.width; ++x) ASSERT_EQ(decoded->Pixel(x, y), sheet.Pixel(x, y));
    }
  }

  const int size = 4;  // the smallest size with numbers: digits of one pixel a unit
  const RgbImage sheet = DecodePng((SheetPicture(pack(9), size))).value();
  // Level 2 right of level 1 after a gap; level 9 first in the second row.
  EXPECT_EQ(sheet.Pixel(20 * size - 1, 0), PaintedTileRgb);
  EXPECT_EQ(sheet.Pixel(20 * size, 0), SheetBackgroundRgb);
  EXPECT_EQ(sheet.Pixel(21 * size - 1, 11 * size - 1), SheetBackgroundRgb);
  EXPECT_EQ(sheet.Pixel(21 * size, 11 * size - 1), BlankTileRgb);
  EXPECT_EQ(sheet.Pixel(21 * size + size, size), PaintedTileRgb);
  EXPECT_EQ(sheet.Pixel(size, 14 * size + size), PaintedTileRgb);
  // The 1 under level 1: 3 x 5 pixels, centred in the band of 8 pixels under the level.
  const char* const one[] = {".#.", "##.", ".#.", ".#.", "###"};
  const int left = (20 * size - 3) / 2, top = 11 * size + (2 * size - 5) / 2;
  for (int y = top - 1; y <= top + 5; ++y) {
    for (int x = left - 1; x <= left + 3; ++x) {
      const bool inGlyph = y >= top && y < top + 5 && x >= left && x < left + 3;
      const bool drawn = inGlyph && one[y - top][x - left] == '#';
      EXPECT_EQ(sheet.Pixel(x, y), drawn ? SheetNumberRgb : SheetBackgroundRgb) << x << ", " << y;
    }
  }

  // Below 4 pixels a tile the bands stay empty.
  const Picture small = SheetPicture(pack(9), 3);
  for (int y = 11 * 3; y < 13 * 3; ++y) {
    for (int x = 0; x < small.width; ++x) ASSERT_EQ(small.Pixel(x, y), SheetBackgroundRgb);
  }
}

// A picture that no PNG file can hold is refused with its reason, and nothing is written.
TEST(LevelPicture, APictureOfNoColoursOrTooManyIsRefusedWithItsReason) {
  const TempDir dir;
  for (const std::size_t colours : {std::size_t{0}, std::size_t{257}}) {
    SCOPED_TRACE(colours);
    Picture picture = LevelPicture(Corners(), 1);
    picture.palette.resize(colours);
    Bytes png{1, 2, 3};
    const FileError error = EncodePng(picture, png);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "the picture has " + std::to_string(colours) +
                          " colours, where a PNG file holds 1 to 256");
    EXPECT_TRUE(png.empty());
    const std::filesystem::path path = dir / "level.png";
    EXPECT_EQ(WritePngFile(path, picture),
              FileError("Cannot save " + Quoted(path) + ": " + *error + "."));
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

}  // namespace
}  // namespace quilvo
