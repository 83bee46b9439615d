/*
 * Builds new levels by shifting, mirroring or turning the interior tiles, and leaves the level
 * passed in unchanged. Each operation only supplies a mapping from a destination position to its
 * source position, and one shared template does the copying. Two switches sit on top: one turns an
 * enum value into the matching operation, the other names the operation that undoes it, so the two
 * must be kept in step.
 */
#include "model/level_transforms.h"

#include "model/tile_list.h"

namespace quilvo {

namespace {
// The level whose interior tile at (row, column) comes from tiles at source(row, column), an
// interior tile; the ring is copied as it is.
template <typename Source>
LevelTiles Rearranged(const LevelTiles& tiles, Source source) {
  LevelTiles result = tiles;
  for (int row = 1; row <= InteriorRows; ++row) {
    for (int column = 1; column <= InteriorColumns; ++column) {
      // Reads come from tiles, never from result: shifting down in place would overwrite row 1
      // with row 9 before row 2 had taken its old contents.
      result[TileAt(row, column)] = tiles[source(row, column)];
    }
  }
  return result;
}

// The interior row or column after (Next) or before (Previous) index, going round from the last
// to the first: indices run 1..count.
constexpr int Next(int index, int count) { return index % count + 1; }
// Adding count keeps the left side of % from going negative: for index 1 of 9, (1 + 9 - 2) % 9 + 1
// = 9, whereas (1 - 2) % 9 + 1 would give 0, a ring row.
constexpr int Previous(int index, int count) { return (index + count - 2) % count + 1; }
static_assert(Next(9, InteriorRows) == 1 && Next(1, InteriorRows) == 2 &&
              Previous(1, InteriorRows) == 9 && Previous(2, InteriorRows) == 1);
}  // namespace

LevelTiles ShiftedLevel(const LevelTiles& tiles, ShiftDirection direction) {
  switch (direction) {
    case ShiftDirection::Up:
      // The mapping names where a tile comes from, so moving up uses Next: row 1 takes row 2, and
      // row 9 takes row 1.
      return Rearranged(
          tiles, [](int row, int column) { return TileAt(Next(row, InteriorRows), column); });
    case ShiftDirection::Down:
      return Rearranged(
          tiles, [](int row, int column) { return TileAt(Previous(row, InteriorRows), column); });
    case ShiftDirection::Left:
      return Rearranged(
          tiles, [](int row, int column) { return TileAt(row, Next(column, InteriorColumns)); });
    case ShiftDirection::Right:
      return Rearranged(tiles, [](int row, int column) {
        return TileAt(row, Previous(column, InteriorColumns));
      });
  }
  return tiles;
}

LevelTiles MirroredLeftToRight(const LevelTiles& tiles) {
  return Rearranged(tiles,
                    [](int row, int column) { return TileAt(row, InteriorColumns + 1 - column); });
}

LevelTiles MirroredTopToBottom(const LevelTiles& tiles) {
  return Rearranged(tiles,
                    [](int row, int column) { return TileAt(InteriorRows + 1 - row, column); });
}

LevelTiles RotatedHalfTurn(const LevelTiles& tiles) {
  return Rearranged(tiles, [](int row, int column) {
    // The tile at (1, 1) comes from (9, 18); row 5 maps to itself but with its columns reversed.
    return TileAt(InteriorRows + 1 - row, InteriorColumns + 1 - column);
  });
}

LevelTiles TransformedLevel(const LevelTiles& tiles, LevelTransform transform) {
  switch (transform) {
    case LevelTransform::ShiftUp:
      return ShiftedLevel(tiles, ShiftDirection::Up);
    case LevelTransform::ShiftDown:
      return ShiftedLevel(tiles, ShiftDirection::Down);
    case LevelTransform::ShiftLeft:
      return ShiftedLevel(tiles, ShiftDirection::Left);
    case LevelTransform::ShiftRight:
      return ShiftedLevel(tiles, ShiftDirection::Right);
    case LevelTransform::MirrorLeftToRight:
      return MirroredLeftToRight(tiles);
    case LevelTransform::MirrorTopToBottom:
      return MirroredTopToBottom(tiles);
    case LevelTransform::RotateHalfTurn:
      return RotatedHalfTurn(tiles);
  }
  // Reached only for a value that matches no case; the level then comes back unchanged.
  return tiles;
}

LevelTransform InverseTransform(LevelTransform transform) {
  switch (transform) {
    case LevelTransform::ShiftUp:
      return LevelTransform::ShiftDown;
    case LevelTransform::ShiftDown:
      return LevelTransform::ShiftUp;
    case LevelTransform::ShiftLeft:
      return LevelTransform::ShiftRight;
    case LevelTransform::ShiftRight:
      return LevelTransform::ShiftLeft;
    // Applying the same reflection twice cancels out: column 3 reads from 16, and 16 reads from 3.
    case LevelTransform::MirrorLeftToRight:
    case LevelTransform::MirrorTopToBottom:
    case LevelTransform::RotateHalfTurn:
      return transform;
  }
  return transform;
}

}  // namespace quilvo
