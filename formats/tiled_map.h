#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/latin1.h"
#include "formats/level_picture.h"
#include "model/level_set.h"

namespace quilvo {

// A pack as a map of Tiled, the tile-map editor (its TMX form), so that levels can be drawn there
// with its stamps, terrains and layers and come back exactly:
//
// - one orthogonal map of 20 x 11 tiles of 16 x 16 pixels;
// - one tile layer a level, named "Level 1", "Level 2", ... in the pack's order; only the first
//   is visible, as each layer hides those beneath it;
// - one tileset embedded in the map, "Quilvo tiles", of two tiles: 0 blank and 1 painted, its
//   picture in the editor's colours in a PNG file beside the map (TiledTilesetFileName);
// - the caption as the map's string property "caption", in the text form's notation
//   (CaptionBytesToText: a control byte as \xHH, a backslash as \\).
//
// A map is written with its layers' tiles as CSV, as Tiled writes them by default.
inline constexpr int TiledTilePixels = 16;
inline constexpr std::string_view TiledTilesetName = "Quilvo tiles";
inline constexpr std::string_view TiledCaptionProperty = "caption";
inline constexpr std::string_view TiledLayerNamePrefix = "Level ";
// A tile's global id with the flags of its flipping and rotation masked out.
inline constexpr std::uint32_t TiledTileIdMask = 0x0FFFFFFF;
// The largest map that is read: far more than the map of any pack, in any of its encodings.
inline constexpr std::size_t MaxTiledMapFileSize = 16 << 20;

// The name of the picture of the tileset beside a map: "levels.tmx" gives "levels-tiles.png".
std::string TiledTilesetFileName(std::string_view mapFileName);

// The tileset's picture: the blank tile and the painted one side by side, in the editor's colours.
Picture TiledTilesetPicture();

// The map of the caption and levels 0..LastLevelIndex, its tileset's picture named by
// tilesetFileName (relative to the map); any tile colour but BlankColour is painted.
std::string PackToTiledMap(const LevelSet& levels, std::string_view tilesetFileName);

// A pack read from a map, or why the map is none.
struct TiledMapResult {
  // The caption and levels 0..N (the ring blank), level 0 current; empty when the map is refused.
  std::optional<LevelSet> levels;
  // When levels is empty: why, in UTF-8 ("layer “Level 3” is 30 × 11 tiles, a level 20 × 11").
  std::string error;
  // When levels is given: what the map held that a pack cannot, and which was left out (painted
  // tiles on a level's ring, layers that are no tile layers), one clause each; empty when nothing.
  std::vector<std::string> leftOut;
};

// Reads a pack from a map as Tiled saves it: the tile layers in order, each a level, their data
// in any encoding Tiled writes (XML, CSV, Base64 uncompressed or with zlib, gzip or Zstandard), a
// tile of id 0 (none) read as blank. Refuses a map or layer of another size, an infinite map, a
// tile of any tileset but the first, and more tile layers than LevelSlotCount.
TiledMapResult PackFromTiledMap(std::string_view xml);

}  // namespace quilvo
