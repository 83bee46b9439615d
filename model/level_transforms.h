#pragma once

#include "model/level_set.h"

namespace quilvo {

// Transforms of a level's interior (rows 1..9, columns 1..18). Each moves every interior tile to
// an interior position of its own, so no tile is lost; the ring keeps its colours.

enum class ShiftDirection { Up, Down, Left, Right };

// The interior's contents moved one tile in direction; the row or column that leaves the interior
// on one side comes back on the other, so a shift the other way gives the level back.
LevelTiles ShiftedLevel(const LevelTiles& tiles, ShiftDirection direction);

// The interior's columns in reverse order: column 1 swaps with 18, 2 with 17, and so on.
LevelTiles MirroredLeftToRight(const LevelTiles& tiles);

// The interior's rows in reverse order: row 1 swaps with 9, 2 with 8; row 5 stays.
LevelTiles MirroredTopToBottom(const LevelTiles& tiles);

// The interior turned by 180°: both mirrors at once.
LevelTiles RotatedHalfTurn(const LevelTiles& tiles);

// Every transform above, as one value, for the commands that apply one to a list of levels.
enum class LevelTransform {
  ShiftUp,
  ShiftDown,
  ShiftLeft,
  ShiftRight,
  MirrorLeftToRight,
  MirrorTopToBottom,
  RotateHalfTurn,
};

LevelTiles TransformedLevel(const LevelTiles& tiles, LevelTransform transform);

// The transform that gives the level back: the opposite shift; each mirror and the half turn undo
// themselves.
LevelTransform InverseTransform(LevelTransform transform);

}  // namespace quilvo
