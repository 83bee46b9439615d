#pragma once

#include <string>
#include <vector>

#include "model/level_set.h"
#include "model/tile_list.h"

namespace quilvo {

// A colour other than the editor's two, as a loaded file may hold.
inline constexpr TileColour OtherColour = 0x00123456;

// A level drawn as its nine interior rows of 18 characters each: '.' blank, '#' PaintedColour,
// 'o' OtherColour. Every ring tile is ring.
inline LevelTiles Board(const std::vector<std::string>& rows, TileColour ring = BlankColour) {
  LevelTiles tiles;
  tiles.fill(ring);
  for (int row = 1; row <= InteriorRows; ++row) {
    for (int column = 1; column <= InteriorColumns; ++column) {
      const char c = rows.at(row - 1).at(column - 1);
      tiles[TileAt(row, column)] = c == '.' ? BlankColour : c == '#' ? PaintedColour : OtherColour;
    }
  }
  return tiles;
}

// The interior as Board draws it, so that a failure shows the two boards.
inline std::vector<std::string> Picture(const LevelTiles& tiles) {
  std::vector<std::string> rows;
  for (int row = 1; row <= InteriorRows; ++row) {
    std::string line;
    for (int column = 1; column <= InteriorColumns; ++column) {
      const TileColour colour = tiles[TileAt(row, column)];
      line += colour == BlankColour ? '.' : colour == PaintedColour ? '#' : 'o';
    }
    rows.push_back(line);
  }
  return rows;
}

// Whether the two levels' ring tiles are the same.
inline bool SameRing(const LevelTiles& a, const LevelTiles& b) {
  for (int tile = 0; tile < TileCount; ++tile) {
    if (!IsInteriorTile(tile) && a[tile] != b[tile]) return false;
  }
  return true;
}

}  // namespace quilvo
