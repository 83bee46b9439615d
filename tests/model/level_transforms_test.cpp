/*
 * Checks the whole-level transforms (four shifts, two mirrors and the half turn) against
 * hand-drawn pictures and against algebraic rules. The table of cases ties a name, a callable and
 * the expected picture together, and three of the tests walk it, so a new row is picked up by the
 * drawing and tile-loss checks at once. Two kinds of input serve different ends: the drawn board
 * shows where tiles go, while a board with no repeated colour makes plain equality account for
 * each tile. The shifts wrap round within an interior of 9 rows by 18 columns, and the ring about
 * it must stay put.
 */
#include "model/level_transforms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board_picture.h"

namespace quilvo {
namespace {

// Each ring tile in a colour of its own, so that a ring tile moved or overwritten shows.
LevelTiles WithMarkedRing(LevelTiles tiles) {
  for (int tile = 0; tile < TileCount; ++tile) {
    // The offset keeps ring colours clear of the interior colours of AllTilesDistinct, which count
    // up from 1, so a ring tile that strays inside cannot pass for an interior one.
    if (!IsInteriorTile(tile)) tiles[tile] = 0x00010000 + static_cast<TileColour>(tile);
  }
  return tiles;
}

// Every tile in a colour of its own, so that a transform that loses or doubles a tile shows.
LevelTiles AllTilesDistinct() {
  LevelTiles tiles = WithMarkedRing(BlankLevel());
  // Colours run from 1 to InteriorTileCount without gaps; LoseNoTile relies on exactly that run
  // when it sorts them.
  for (int k = 0; k < InteriorTileCount; ++k) tiles[InteriorTile(k)] = 1 + k;
  return tiles;
}

// The painted corner at the top left, a tile in the middle and two in the last row, so that each
// transform moves them somewhere else and a shift carries one edge round to the other.
const std::vector<std::string> Original = {
    "##......#.........",  //
    "#.................",  //
    "..................",  //
    "..................",  //
    "........#.........",  //
    "..................",  //
    "..................",  //
    "..................",  //
    ".........#.......o",  //
};

struct TransformCase {
  // Serves both as the label in failure messages and as the key by which the TransformedLevel test
  // finds the row.
  const char* name;
  // A std::function so that a plain function and a lambda that fixes the shift direction fit the
  // same field.
  std::function<LevelTiles(const LevelTiles&)> transform;
  std::vector<std::string> expected;
};

// Each picture is Original after one transform. With columns 0 to 17, a left shift takes the
// painted tile at row 0, column 0 to column 17, and a mirror left to right takes column c to 17 -
// c, so the middle tile goes from column 8 to 9. That tile is in row 4 of 0 to 8, which mirroring
// top to bottom leaves in place.
const TransformCase Transforms[] = {
    {"ShiftUp",
     [](const LevelTiles& t) { return ShiftedLevel(t, ShiftDirection::Up); },
     {
         "#.................",  //
         "..................",  //
         "..................",  //
         "........#.........",  //
         "..................",  //
         "..................",  //
         "..................",  //
         ".........#.......o",  //
         "##......#.........",  //
     }},
    {"ShiftDown",
     [](const LevelTiles& t) { return ShiftedLevel(t, ShiftDirection::Down); },
     {
         ".........#.......o",  //
         "##......#.........",  //
         "#.................",  //
         "..................",  //
         "..................",  //
         "........#.........",  //
         "..................",  //
         "..................",  //
         "..................",  //
     }},
    {"ShiftLeft",
     [](const LevelTiles& t) { return ShiftedLevel(t, ShiftDirection::Left); },
     {
         "#......#.........#",  //
         ".................#",  //
         "..................",  //
         "..................",  //
         ".......#..........",  //
         "..................",  //
         "..................",  //
         "..................",  //
         "........#.......o.",  //
     }},
    {"ShiftRight",
     [](const LevelTiles& t) { return ShiftedLevel(t, ShiftDirection::Right); },
     {
         ".##......#........",  //
         ".#................",  //
         "..................",  //
         "..................",  //
         ".........#........",  //
         "..................",  //
         "..................",  //
         "..................",  //
         "o.........#.......",  //
     }},
    {"MirrorLeftToRight",
     MirroredLeftToRight,
     {
         ".........#......##",  //
         ".................#",  //
         "..................",  //
         "..................",  //
         ".........#........",  //
         "..................",  //
         "..................",  //
         "..................",  //
         "o.......#.........",  //
     }},
    {"MirrorTopToBottom",
     MirroredTopToBottom,
     {
         ".........#.......o",  //
         "..................",  //
         "..................",  //
         "..................",  //
         "........#.........",  //
         "..................",  //
         "..................",  //
         "#.................",  //
         "##......#.........",  //
     }},
    {"RotateHalfATurn",
     RotatedHalfTurn,
     {
         "o.......#.........",  //
         "..................",  //
         "..................",  //
         "..................",  //
         ".........#........",  //
         "..................",  //
         "..................",  //
         ".................#",  //
         ".........#......##",  //
     }},
};

TEST(LevelTransforms, MoveTheInteriorAsDrawnAndKeepTheRing) {
  const LevelTiles before = WithMarkedRing(Board(Original));
  for (const TransformCase& c : Transforms) {
    SCOPED_TRACE(c.name);
    const LevelTiles after = c.transform(before);
    EXPECT_EQ(Picture(after), c.expected);
    // The pictures cover only the 9 by 18 interior, so the ring needs a check of its own.
    EXPECT_TRUE(SameRing(after, before));
  }
}

TEST(LevelTransforms, LoseNoTile) {
  const LevelTiles before = AllTilesDistinct();
  for (const TransformCase& c : Transforms) {
    SCOPED_TRACE(c.name);
    const LevelTiles after = c.transform(before);
    // A transform that returned its input unchanged would pass the checks below, so it is ruled
    // out here.
    EXPECT_NE(after, before);
    EXPECT_TRUE(SameRing(after, before));
    std::vector<TileColour> colours;
    for (int k = 0; k < InteriorTileCount; ++k) colours.push_back(after[InteriorTile(k)]);
    // Sorting discards position and leaves only which colours survive. If colour 5 were
    // overwritten by a second 4, index 4 would hold 4 instead of 5.
    std::sort(colours.begin(), colours.end());
    for (int k = 0; k < InteriorTileCount; ++k) EXPECT_EQ(colours[k], 1u + k);
  }
}

TEST(ShiftedLevel, ShiftsRoundInEveryDirectionGiveTheLevelBack) {
  const LevelTiles level = AllTilesDistinct();
  LevelTiles shifted = level;
  // Opposite shifts are not adjacent here, so the round trip also needs row and column shifts not
  // to disturb each other. A tile at row 0, column 17 goes to row 8, then column 0, then back to
  // row 0 and column 17.
  for (const ShiftDirection direction :
       {ShiftDirection::Up, ShiftDirection::Right, ShiftDirection::Down, ShiftDirection::Left}) {
    shifted = ShiftedLevel(shifted, direction);
  }
  EXPECT_EQ(shifted, level);
  // Carries on from the board the round trip left, so a failure above can make this check and the
  // next fail too. As many shifts as there are rows bring each tile back through the wrap.
  for (int i = 0; i < InteriorRows; ++i) shifted = ShiftedLevel(shifted, ShiftDirection::Down);
  EXPECT_EQ(shifted, level) << "nine shifts down";
  for (int i = 0; i < InteriorColumns; ++i) shifted = ShiftedLevel(shifted, ShiftDirection::Left);
  EXPECT_EQ(shifted, level) << "eighteen shifts left";
}

TEST(LevelTransforms, TwoMirrorsAreAHalfTurnAndEachUndoesItself) {
  const LevelTiles level = AllTilesDistinct();
  // Row r, column c goes to column 17 - c and then to row 8 - r, which is the half turn; the next
  // line shows that the order of the mirrors does not matter.
  EXPECT_EQ(MirroredTopToBottom(MirroredLeftToRight(level)), RotatedHalfTurn(level));
  EXPECT_EQ(MirroredLeftToRight(MirroredTopToBottom(level)), RotatedHalfTurn(level));
  EXPECT_EQ(MirroredLeftToRight(MirroredLeftToRight(level)), level);
  EXPECT_EQ(MirroredTopToBottom(MirroredTopToBottom(level)), level);
  EXPECT_EQ(RotatedHalfTurn(RotatedHalfTurn(level)), level);
}

// The transform by value is the function of its name, and its inverse gives the level back.
TEST(TransformedLevel, IsTheNamedTransformAndItsInverseGivesTheLevelBack) {
  const struct {
    LevelTransform transform;
    // The spelling must be the table's, which differs from the enumerator for RotateHalfTurn.
    const char* name;  // of the case in Transforms that it must agree with
  } cases[] = {
      {LevelTransform::ShiftUp, "ShiftUp"},
      {LevelTransform::ShiftDown, "ShiftDown"},
      {LevelTransform::ShiftLeft, "ShiftLeft"},
      {LevelTransform::ShiftRight, "ShiftRight"},
      {LevelTransform::MirrorLeftToRight, "MirrorLeftToRight"},
      {LevelTransform::MirrorTopToBottom, "MirrorTopToBottom"},
      {LevelTransform::RotateHalfTurn, "RotateHalfATurn"},
  };
  const LevelTiles level = AllTilesDistinct();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Turning one side into a std::string compares the text; == on two char pointers would compare
    // addresses.
    const auto named =
        std::find_if(std::begin(Transforms), std::end(Transforms),
                     [&](const TransformCase& t) { return t.name == std::string(c.name); });
    // ASSERT rather than EXPECT, since a name not found leaves the end iterator, which must not be
    // dereferenced below.
    ASSERT_NE(named, std::end(Transforms));
    const LevelTiles after = TransformedLevel(level, c.transform);
    EXPECT_EQ(after, named->transform(level));
    // Starts from the transformed level, so the inverse must undo the move: for ShiftUp it has to
    // act as a shift down, while a mirror or the half turn has to act as itself.
    EXPECT_EQ(TransformedLevel(after, InverseTransform(c.transform)), level);
  }
}

}  // namespace
}  // namespace quilvo
