/*
 * Holds the operations on a selection of interior tiles: building, bounding and moving it, and
 * copying, pasting, clearing, moving or transforming the tiles it covers. CopyPatch turns a region
 * into a rectangular patch that marks the tiles not selected, and WithPatch writes such a patch at
 * any position; MovedRegion joins the two with WithoutRegion between them. The edits leave the
 * given level alone and return a changed copy. Tiles moved or pasted beyond the interior are
 * dropped, while shifts go round within their bounds.
 */
#include "model/level_region.h"

#include <algorithm>
#include <cstddef>

#include "model/tile_list.h"

namespace quilvo {

namespace {
constexpr bool IsInterior(int row, int column) {
  return row >= 1 && row <= InteriorRows && column >= 1 && column <= InteriorColumns;
}

// index within [first, last], count = last - first + 1, moved by step going round.
constexpr int Around(int index, int first, int last, int step) {
  const int count = last - first + 1;
  // In C++ the remainder of a negative number is not positive, so count is added and the remainder
  // taken again. For index 1 within [1, 9] and step -1: -1 % 9 is -1, plus 9 is 8, and 1 + 8 gives
  // 9.
  return first + ((index - first + step) % count + count) % count;
}
}  // namespace

TileRegion TileRegion::Rectangle(int rowA, int columnA, int rowB, int columnB) {
  TileRegion region;
  // Corners may come in either order and lie outside the interior. A rectangle wholly outside
  // comes out empty: rows 12 and 15 give top 12 and bottom 9, so the loop never runs.
  const int top = std::max(1, std::min(rowA, rowB));
  const int bottom = std::min(InteriorRows, std::max(rowA, rowB));
  const int left = std::max(1, std::min(columnA, columnB));
  const int right = std::min(InteriorColumns, std::max(columnA, columnB));
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) region.AddTile(TileAt(row, column));
  }
  return region;
}

TileRegion TileRegion::WholeInterior() { return Rectangle(1, 1, InteriorRows, InteriorColumns); }

std::optional<TileBounds> TileRegion::Bounds() const {
  if (Empty()) return std::nullopt;
  // The bounds start inside out, so that the first tile found sets all four sides. An empty region
  // would leave them that way, hence the early return.
  TileBounds bounds{InteriorRows, InteriorColumns, 1, 1};
  for (int k = 0; k < InteriorTileCount; ++k) {
    const int tile = InteriorTile(k);
    if (!Contains(tile)) continue;
    bounds.top = std::min(bounds.top, TileRow(tile));
    bounds.bottom = std::max(bounds.bottom, TileRow(tile));
    bounds.left = std::min(bounds.left, TileColumn(tile));
    bounds.right = std::max(bounds.right, TileColumn(tile));
  }
  return bounds;
}

TileRegion TileRegion::Moved(int rows, int columns) const {
  TileRegion moved;
  for (int k = 0; k < InteriorTileCount; ++k) {
    const int tile = InteriorTile(k);
    const int row = TileRow(tile) + rows;
    const int column = TileColumn(tile) + columns;
    // The target is tested as a row and column before it becomes a tile index. A tile in column 18
    // moved one to the right is dropped, and moving the result back does not restore it.
    if (Contains(tile) && IsInterior(row, column)) moved.AddTile(TileAt(row, column));
  }
  return moved;
}

TilePatch CopyPatch(const LevelTiles& level, const TileRegion& region) {
  const std::optional<TileBounds> bounds = region.Bounds();
  if (!bounds) return {};
  TilePatch patch{bounds->top, bounds->left, bounds->Rows(), bounds->Columns(), {}};
  patch.tiles.reserve(static_cast<std::size_t>(patch.rows * patch.columns));
  for (int row = bounds->top; row <= bounds->bottom; ++row) {
    for (int column = bounds->left; column <= bounds->right; ++column) {
      const int tile = TileAt(row, column);
      // Any colour but exactly BlankColour is recorded as painted, so a patch keeps the class of a
      // tile and not its colour value.
      patch.tiles.push_back(!region.Contains(tile)       ? PatchTile::Outside
                            : level[tile] == BlankColour ? PatchTile::Blank
                                                         : PatchTile::Painted);
    }
  }
  return patch;
}

// Blank tiles of the patch count as covered, so the region is the patch's whole shape at that
// place, less what falls outside the interior.
TileRegion PatchRegion(const TilePatch& patch, int row, int column) {
  TileRegion region;
  for (int r = 0; r < patch.rows; ++r) {
    for (int c = 0; c < patch.columns; ++c) {
      if (patch.At(r, c) != PatchTile::Outside && IsInterior(row + r, column + c)) {
        region.AddTile(TileAt(row + r, column + c));
      }
    }
  }
  return region;
}

LevelTiles WithPatch(const LevelTiles& level, const TilePatch& patch, int row, int column,
                     bool writeBlank) {
  LevelTiles result = level;
  for (int r = 0; r < patch.rows; ++r) {
    for (int c = 0; c < patch.columns; ++c) {
      const PatchTile tile = patch.At(r, c);
      if (!IsInterior(row + r, column + c)) continue;
      if (tile == PatchTile::Painted) result[TileAt(row + r, column + c)] = PaintedColour;
      // Without writeBlank the patch's blank tiles act as holes and the level shows through.
      // Outside tiles write nothing in either mode.
      if (tile == PatchTile::Blank && writeBlank) result[TileAt(row + r, column + c)] = BlankColour;
    }
  }
  return result;
}

LevelTiles WithoutRegion(const LevelTiles& level, const TileRegion& region) {
  LevelTiles result = level;
  for (int k = 0; k < InteriorTileCount; ++k) {
    if (region.Contains(InteriorTile(k))) result[InteriorTile(k)] = BlankColour;
  }
  return result;
}

LevelTiles MovedRegion(const LevelTiles& level, const TileRegion& region, int rows, int columns) {
  const TilePatch patch = CopyPatch(level, region);
  if (patch.Empty()) return level;
  // The patch is taken before the region is cleared, and written after, so source and target may
  // overlap: columns 3 and 4 moved one to the right clear both, then fill 4 and 5. Blank tiles are
  // written too, covering what was there.
  return WithPatch(WithoutRegion(level, region), patch, patch.row + rows, patch.column + columns,
                   true);
}

// Each tile within the bounds takes its colour from one source tile, found by running the
// transform backwards. The bounds are used as given, without clamping.
LevelTiles TransformedWithin(const LevelTiles& level, const TileBounds& b,
                             LevelTransform transform) {
  LevelTiles result = level;
  for (int row = b.top; row <= b.bottom; ++row) {
    for (int column = b.left; column <= b.right; ++column) {
      int fromRow = row;
      int fromColumn = column;
      switch (transform) {
        case LevelTransform::ShiftUp:
          // Moving up means taking from the row below; with rows 1 to 9, row 9 takes from row 1.
          fromRow = Around(row, b.top, b.bottom, 1);
          break;
        case LevelTransform::ShiftDown:
          fromRow = Around(row, b.top, b.bottom, -1);
          break;
        case LevelTransform::ShiftLeft:
          fromColumn = Around(column, b.left, b.right, 1);
          break;
        case LevelTransform::ShiftRight:
          fromColumn = Around(column, b.left, b.right, -1);
          break;
        case LevelTransform::MirrorLeftToRight:
          // With left 3 and right 7, column 4 takes from 3 + 7 - 4 = 6, and the middle column 5
          // from itself.
          fromColumn = b.left + b.right - column;
          break;
        case LevelTransform::MirrorTopToBottom:
          fromRow = b.top + b.bottom - row;
          break;
        case LevelTransform::RotateHalfTurn:
          fromRow = b.top + b.bottom - row;
          fromColumn = b.left + b.right - column;
          break;
      }
      // Reading from level and not result matters, since result may already hold a new colour at
      // the source tile.
      result[TileAt(row, column)] = level[TileAt(fromRow, fromColumn)];
    }
  }
  return result;
}

}  // namespace quilvo
