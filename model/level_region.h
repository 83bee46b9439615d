#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/level_set.h"
#include "model/level_transforms.h"

namespace quilvo {

// Regions of a level's interior: the selection, and the tiles copied from one. Rows and columns
// are the grid's (the interior's run 1..9 and 1..18); nothing here ever touches the ring.

// The bounding rectangle of a region, its corners included.
struct TileBounds {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  int Rows() const { return bottom - top + 1; }
  int Columns() const { return right - left + 1; }
  bool operator==(const TileBounds&) const = default;
};

// A set of interior tiles.
class TileRegion {
 public:
  TileRegion() = default;
  // The rectangle between two tiles as opposite corners, in either order, clamped to the interior.
  static TileRegion Rectangle(int rowA, int columnA, int rowB, int columnB);
  static TileRegion WholeInterior();

  bool Contains(int tile) const { return tiles_[static_cast<std::size_t>(tile)]; }
  bool Empty() const { return tiles_.none(); }
  int Count() const { return static_cast<int>(tiles_.count()); }
  const TileMask& Mask() const { return tiles_; }
  std::optional<TileBounds> Bounds() const;

  // One interior tile more.
  void AddTile(int tile) { tiles_.set(static_cast<std::size_t>(tile)); }
  // The union, and the difference.
  void Add(const TileRegion& other) { tiles_ |= other.tiles_; }
  void Remove(const TileRegion& other) { tiles_ &= ~other.tiles_; }
  // Every tile moved by rows and columns; those that leave the interior are cut off.
  TileRegion Moved(int rows, int columns) const;

  bool operator==(const TileRegion&) const = default;

 private:
  TileMask tiles_;
};

// A region's tiles as copied: its bounding rectangle, each tile blank, painted or outside the
// region, and where the rectangle's top-left tile was taken from.
enum class PatchTile : std::uint8_t { Outside, Blank, Painted };
struct TilePatch {
  int row = 1;  // where it was copied from
  int column = 1;
  int rows = 0;
  int columns = 0;
  std::vector<PatchTile> tiles;  // rows × columns, row by row

  bool Empty() const { return tiles.empty(); }
  PatchTile At(int r, int c) const { return tiles[static_cast<std::size_t>(r * columns + c)]; }
  bool operator==(const TilePatch&) const = default;
};

// The tiles of region in level; empty for an empty region.
TilePatch CopyPatch(const LevelTiles& level, const TileRegion& region);
// The tiles that patch covers (its blank and painted ones) with its top-left at row and column,
// those outside the interior cut off.
TileRegion PatchRegion(const TilePatch& patch, int row, int column);
// The level with patch put with its top-left at row and column: its painted tiles, and its blank
// ones too when writeBlank; tiles outside the interior are cut off, the rest stays.
LevelTiles WithPatch(const LevelTiles& level, const TilePatch& patch, int row, int column,
                     bool writeBlank);
// The level with region's tiles blank.
LevelTiles WithoutRegion(const LevelTiles& level, const TileRegion& region);
// The level with region's tiles moved by rows and columns, as a move of a selection: the tiles
// left behind blank, the moved ones written over what was there, those leaving the interior lost.
LevelTiles MovedRegion(const LevelTiles& level, const TileRegion& region, int rows, int columns);
// The level with transform done inside bounds alone, wrapping within it; the rest stays.
LevelTiles TransformedWithin(const LevelTiles& level, const TileBounds& bounds,
                             LevelTransform transform);

}  // namespace quilvo
