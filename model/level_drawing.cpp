#include "model/level_drawing.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace quilvo {

namespace {
constexpr int Sign(int value) { return (value > 0) - (value < 0); }

bool IsBlank(TileColour colour) { return colour == BlankColour; }
}  // namespace

TileList LineTiles(int from, int to) {
  TileList line;
  if (!IsInteriorTile(from) || !IsInteriorTile(to)) return line;
  const int rowsApart = TileRow(to) - TileRow(from);
  const int columnsApart = TileColumn(to) - TileColumn(from);
  const bool wide = std::abs(columnsApart) >= std::abs(rowsApart);
  // Tile index steps along the longer (major) and the shorter (minor) axis.
  const int majorStep = wide ? Sign(columnsApart) : GridColumns * Sign(rowsApart);
  const int minorStep = wide ? GridColumns * Sign(rowsApart) : Sign(columnsApart);
  const int steps = std::max(std::abs(rowsApart), std::abs(columnsApart));
  const int minorTotal = std::min(std::abs(rowsApart), std::abs(columnsApart));
  if (steps == 0) {
    line.push_back(from);
    return line;
  }
  for (int i = 0; i <= steps; ++i) {
    // At step i the exact line lies i * minorTotal / steps tiles along the minor axis; that is
    // rounded to the nearest whole tile in integers, over 2 * steps. An exact half goes to the
    // tile above or to the left: rounded down when the line runs downwards or rightwards on the
    // minor axis, up otherwise.
    const int twice = 2 * i * minorTotal;
    const int offset =
        minorStep > 0 ? (twice + steps - 1) / (2 * steps) : (twice + steps) / (2 * steps);
    line.push_back(from + i * majorStep + offset * minorStep);
  }
  return line;
}

TileList RectangleTiles(int cornerA, int cornerB, bool filled) {
  TileList rectangle;
  if (!IsInteriorTile(cornerA) || !IsInteriorTile(cornerB)) return rectangle;
  const int top = std::min(TileRow(cornerA), TileRow(cornerB));
  const int bottom = std::max(TileRow(cornerA), TileRow(cornerB));
  const int left = std::min(TileColumn(cornerA), TileColumn(cornerB));
  const int right = std::max(TileColumn(cornerA), TileColumn(cornerB));
  for (int row = top; row <= bottom; ++row) {
    const bool edgeRow = row == top || row == bottom;
    for (int column = left; column <= right; ++column) {
      if (filled || edgeRow || column == left || column == right) {
        rectangle.push_back(TileAt(row, column));
      }
    }
  }
  return rectangle;
}

TileList FillTiles(const LevelTiles& tiles, int tile) {
  TileList region;
  if (!IsInteriorTile(tile)) return region;
  const bool blank = IsBlank(tiles[tile]);
  // A depth-first walk over a fixed stack: each tile is pushed at most once, when first reached.
  // The neighbours of an interior tile are all within the grid, so no step leaves the array.
  std::array<bool, TileCount> reached{};
  std::array<int, InteriorTileCount> pending;
  int pendingCount = 0;
  reached[tile] = true;
  pending[pendingCount++] = tile;
  while (pendingCount > 0) {
    const int current = pending[--pendingCount];
    for (const int step : {-GridColumns, -1, 1, GridColumns}) {
      const int next = current + step;
      if (!reached[next] && IsInteriorTile(next) && IsBlank(tiles[next]) == blank) {
        reached[next] = true;
        pending[pendingCount++] = next;
      }
    }
  }
  for (int k = 0; k < InteriorTileCount; ++k) {
    if (reached[InteriorTile(k)]) region.push_back(InteriorTile(k));
  }
  return region;
}

}  // namespace quilvo
