#pragma once

#include <span>

#include "model/level_set.h"
#include "model/tile_list.h"

namespace quilvo {

// The drawing tools' shapes over the interior (rows 1..9, columns 1..18). Each works on tile
// indices only; which colour they are painted with is the caller's choice. Tiles outside the
// interior are never part of a shape; callers clamp the pointer to the interior first, and a
// shape asked for from a tile outside it is empty.

// The tiles of the straight line between the centres of two interior tiles, from `from` to `to`,
// one tile for each step along the longer axis (max(|rows apart|, |columns apart|) + 1 tiles): at
// each step the tile whose centre lies nearest the exact line, as Bresenham's algorithm picks it.
// A horizontal, vertical or 45° line is exactly that row, column or diagonal. Where the line
// passes exactly halfway between two tiles, the upper one (on a line wider than tall) or the left
// one (on a line taller than wide) is taken, whichever end the line starts from, so that a line
// drawn back the other way covers the same tiles.
TileList LineTiles(int from, int to);

// The outline of the axis-aligned rectangle with the two interior tiles as opposite corners, in
// either order, or with filled its whole area; in ascending tile order. A rectangle one tile wide
// or tall is that line, and the same tile twice is that tile.
TileList RectangleTiles(int cornerA, int cornerB, bool filled);

// The 4-connected region of interior tiles in the colour class of tile (blank: exactly
// BlankColour; painted: any other colour), tile itself included; in ascending tile order. These
// are the tiles a fill pressed on tile changes, to FlippedColour of the tile's colour.
TileList FillTiles(const LevelTiles& tiles, int tile);

}  // namespace quilvo
