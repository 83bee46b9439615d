/*
 * Checks the tile lists that LineTiles, RectangleTiles and FillTiles give for a level whose
 * interior is nine rows of 18 tiles inside a ring. Tables of named cases compare each list, order
 * included, with tiles written out by hand, and one exhaustive test holds lines to their
 * definition for every pair of interior tiles. Fill cases are written as pictures: Board turns
 * rows into a level, Filled applies the region, and Picture turns the result back into rows. The
 * tests share constant boards but no changing state, so they can run in any order.
 */
#include "model/level_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "board_picture.h"

namespace quilvo {
namespace {

// Tile of a row and column, as the cases below give them.
constexpr int T(int row, int column) { return TileAt(row, column); }

// Copies the list into a vector, so that EXPECT_EQ compares it with an expected vector tile by
// tile, order included, and prints both on a mismatch.
std::vector<int> Tiles(const TileList& list) { return {list.begin(), list.end()}; }

// The vector is taken by value, so the caller's list keeps its order while the copy is turned
// round.
std::vector<int> Reversed(std::vector<int> tiles) {
  std::reverse(tiles.begin(), tiles.end());
  return tiles;
}

// Gives the row from left to right, columns 1 to 18, without the ring tiles at columns 0 and 19.
std::vector<int> Row(int row) {
  std::vector<int> tiles;
  for (int column = 1; column <= InteriorColumns; ++column) tiles.push_back(T(row, column));
  return tiles;
}

// The result stands in for a list in tile order, so the tests using it also need InteriorTile(k)
// to rise with k.
std::vector<int> WholeInterior() {
  std::vector<int> tiles;
  for (int k = 0; k < InteriorTileCount; ++k) tiles.push_back(InteriorTile(k));
  return tiles;
}

// from and to are tile indexes, and tiles is the expected line in drawing order with both ends
// included. An empty tiles means that no line is drawn, as when either end lies on the ring.
struct LineCase {
  const char* name;
  int from, to;
  std::vector<int> tiles;
};

// From (5, 9) to (9, 7) the rows are the longer axis, so there are four steps and the column falls
// by half a tile at each. The exact columns are 8.5, 8, 7.5 and 7: the two ties go left, to 8 and
// 7, and the others fall on a tile.
TEST(LineTiles, GivesTheNearestTileAtEachStepFromTheFirstTile) {
  // The octants from (5, 9), named by the compass with rows growing downwards; where the exact
  // line passes halfway between two tiles (marked "tie"), the tile above or to the left is taken.
  const LineCase cases[] = {
      {"EastSouthEast",
       T(5, 9),
       T(7, 15),
       {T(5, 9), T(5, 10), T(6, 11), T(6, 12), T(6, 13), T(7, 14), T(7, 15)}},
      {"SouthSouthEast", T(5, 9), T(8, 10), {T(5, 9), T(6, 9), T(7, 10), T(8, 10)}},
      {"SouthSouthWestWithTies",
       T(5, 9),
       T(9, 7),
       {T(5, 9), T(6, 8) /*tie*/, T(7, 8), T(8, 7) /*tie*/, T(9, 7)}},
      {"WestSouthWest", T(5, 9), T(6, 4), {T(5, 9), T(5, 8), T(5, 7), T(6, 6), T(6, 5), T(6, 4)}},
      {"WestNorthWestWithATie",
       T(5, 9),
       T(4, 5),
       {T(5, 9), T(5, 8), T(4, 7) /*tie*/, T(4, 6), T(4, 5)}},
      {"NorthNorthWestWithATie",
       T(5, 9),
       T(1, 8),
       {T(5, 9), T(4, 9), T(3, 8) /*tie*/, T(2, 8), T(1, 8)}},
      {"NorthNorthEastWithATie",
       T(5, 9),
       T(1, 12),
       {T(5, 9), T(4, 10), T(3, 10) /*tie*/, T(2, 11), T(1, 12)}},
      {"EastNorthEastWithATie",
       T(5, 9),
       T(2, 17),
       {T(5, 9), T(5, 10), T(4, 11), T(4, 12), T(3, 13) /*tie*/, T(3, 14), T(3, 15), T(2, 16),
        T(2, 17)}},
      {"TieGoesToTheTileAboveGoingRight", T(1, 1), T(2, 3), {T(1, 1), T(1, 2), T(2, 3)}},
      {"TieGoesToTheTileAboveGoingLeft", T(2, 3), T(1, 1), {T(2, 3), T(1, 2), T(1, 1)}},
      {"AlongTheTopRow", T(1, 1), T(1, 18), Row(1)},
      {"AlongTheBottomRowLeftwards", T(9, 18), T(9, 1), Reversed(Row(9))},
      {"UpTheLastColumn",
       T(9, 18),
       T(1, 18),
       {T(9, 18), T(8, 18), T(7, 18), T(6, 18), T(5, 18), T(4, 18), T(3, 18), T(2, 18), T(1, 18)}},
      {"DiagonalFromTheTopLeftCorner",
       T(1, 1),
       T(9, 9),
       {T(1, 1), T(2, 2), T(3, 3), T(4, 4), T(5, 5), T(6, 6), T(7, 7), T(8, 8), T(9, 9)}},
      {"DiagonalUpToTheTopRightCorner",
       T(9, 10),
       T(1, 18),
       {T(9, 10), T(8, 11), T(7, 12), T(6, 13), T(5, 14), T(4, 15), T(3, 16), T(2, 17), T(1, 18)}},
      {"CornerToCorner",
       T(1, 1),
       T(9, 18),
       {T(1, 1), T(1, 2), T(2, 3), T(2, 4), T(3, 5), T(3, 6), T(4, 7), T(4, 8), T(5, 9), T(5, 10),
        T(6, 11), T(6, 12), T(7, 13), T(7, 14), T(8, 15), T(8, 16), T(9, 17), T(9, 18)}},
      {"OneTile", T(1, 18), T(1, 18), {T(1, 18)}},
      {"Neighbours", T(9, 1), T(8, 2), {T(9, 1), T(8, 2)}},
      {"FromTheRing", T(0, 5), T(3, 5), {}},
      {"ToTheRing", T(3, 5), T(3, 19), {}},
  };
  for (const LineCase& c : cases) {
    // Adds the case's name to any failure in this pass. The check is an EXPECT, so the remaining
    // cases still run after one has failed.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Tiles(LineTiles(c.from, c.to)), c.tiles);
  }
}

// Every line between two interior tiles, against the definition: one tile per step along the
// longer axis, each the nearest to the exact line, a tie going to the tile above or to the left,
// and the same tiles drawn from either end.
TEST(LineTiles, EveryLineIsTheNearestTilesAndTheSameBothWays) {
  // All ordered pairs are tried, 162 × 162 = 26,244 lines, which includes each line from its other
  // end and each tile paired with itself.
  for (int a = 0; a < InteriorTileCount; ++a) {
    for (int b = 0; b < InteriorTileCount; ++b) {
      const int from = InteriorTile(a);
      const int to = InteriorTile(b);
      const std::vector<int> line = Tiles(LineTiles(from, to));
      SCOPED_TRACE(testing::Message() << "from " << from << " to " << to);
      // The differences keep their signs, negative for a line going up or left. The error formulas
      // below depend on that.
      const int rows = TileRow(to) - TileRow(from);
      const int columns = TileColumn(to) - TileColumn(from);
      // From (5, 9) to (7, 15) this is max(2, 6) = 6 steps, hence seven tiles. Zero steps means
      // that both ends are the same tile.
      const int steps = std::max(std::abs(rows), std::abs(columns));
      // This has to be an ASSERT, since front, back and line[i] below would read past the end of a
      // line that is too short. A failure ends the whole test, not just this pair.
      ASSERT_EQ(static_cast<int>(line.size()), steps + 1);
      EXPECT_EQ(line.front(), from);
      EXPECT_EQ(line.back(), to);
      // Ties are where the two directions could part: rounding towards the starting end would pick
      // a different tile from each side, while "above or to the left" means the same tile
      // whichever way the line runs.
      EXPECT_EQ(Reversed(Tiles(LineTiles(to, from))), line);
      // A line of one tile skips this loop. Its errors would both be 0, which equals steps, and
      // the tie checks below would then demand a negative error and fail.
      for (int i = 0; i <= steps && steps > 0; ++i) {
        // Twice the distance, times steps, from the exact line's point at step i, on each axis.
        const int rowError = 2 * (steps * (TileRow(line[i]) - TileRow(from)) - i * rows);
        // Scaling by 2 * steps keeps both errors in whole numbers, so a tie is an exact comparison
        // with no rounding in it.
        const int columnError =
            2 * (steps * (TileColumn(line[i]) - TileColumn(from)) - i * columns);
        // Half a tile is steps on this scale, so the limit says that no other tile is nearer.
        // Along the longer axis the error is a multiple of 2 * steps, so there the limit leaves
        // only 0: the line advances exactly one tile per step.
        EXPECT_LE(std::abs(rowError), steps) << "step " << i;
        EXPECT_LE(std::abs(columnError), steps) << "step " << i;
        // On a tie the tile lies half a tile above or to the left of the exact point.
        if (std::abs(rowError) == steps) {
          // From (1, 1) to (2, 3) at step 1 the tile is (1, 2), and rowError is 2 * (2 * 0 - 1 *
          // 1) = -2. Its size equals the two steps, so it is a tie, and the minus sign says that
          // the upper tile was taken.
          EXPECT_LT(rowError, 0) << "step " << i;
        }
        if (std::abs(columnError) == steps) {
          EXPECT_LT(columnError, 0) << "step " << i;
        }
      }
    }
  }
}

// cornerA and cornerB are opposite corners in either order. tiles is in tile order whichever
// corner comes first, and is empty when a corner lies on the ring.
struct RectangleCase {
  const char* name;
  int cornerA, cornerB;
  bool filled;
  std::vector<int> tiles;
};

// Rows 2-4 and columns 3-6 give an outline of 2 * (3 + 4) - 4 = 10 tiles and an area of 3 * 4 =
// 12. In the cases one tile high or wide, opposite sides of the outline coincide, and their tiles
// must still be listed once.
TEST(RectangleTiles, GivesTheOutlineOrTheAreaInTileOrder) {
  const RectangleCase cases[] = {
      {"Outline",
       T(2, 3),
       T(4, 6),
       false,
       {T(2, 3), T(2, 4), T(2, 5), T(2, 6), T(3, 3), T(3, 6), T(4, 3), T(4, 4), T(4, 5), T(4, 6)}},
      {"Filled",
       T(2, 3),
       T(4, 6),
       true,
       {T(2, 3), T(2, 4), T(2, 5), T(2, 6), T(3, 3), T(3, 4), T(3, 5), T(3, 6), T(4, 3), T(4, 4),
        T(4, 5), T(4, 6)}},
      {"OutlineFromTheBottomLeftCorner",
       T(4, 3),
       T(2, 6),
       false,
       {T(2, 3), T(2, 4), T(2, 5), T(2, 6), T(3, 3), T(3, 6), T(4, 3), T(4, 4), T(4, 5), T(4, 6)}},
      {"ThreeByThreeLeavesTheCentre",
       T(7, 18),
       T(9, 16),
       false,
       {T(7, 16), T(7, 17), T(7, 18), T(8, 16), T(8, 18), T(9, 16), T(9, 17), T(9, 18)}},
      {"TwoByTwoOutlineIsWhole", T(1, 1), T(2, 2), false, {T(1, 1), T(1, 2), T(2, 1), T(2, 2)}},
      {"OneTallIsTheRow", T(9, 18), T(9, 1), false, Row(9)},
      {"OneTallFilledIsTheRow", T(9, 1), T(9, 18), true, Row(9)},
      {"OneWideIsTheColumn", T(3, 18), T(1, 18), false, {T(1, 18), T(2, 18), T(3, 18)}},
      {"OneTile", T(5, 5), T(5, 5), false, {T(5, 5)}},
      {"OneTileFilled", T(5, 5), T(5, 5), true, {T(5, 5)}},
      {"WholeInteriorFilled", T(9, 18), T(1, 1), true, WholeInterior()},
      {"CornerInTheRing", T(0, 0), T(5, 5), false, {}},
  };
  for (const RectangleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The order is compared too, so an outline listed side by side around the rectangle would fail
    // even with the right tiles.
    EXPECT_EQ(Tiles(RectangleTiles(c.cornerA, c.cornerB, c.filled)), c.tiles);
  }
}

TEST(RectangleTiles, OutlineOfTheWholeInteriorIsItsEdgeFromAnyCorner) {
  LevelTiles tiles = BlankLevel();
  // A ring tile in the list would be painted here as well. Picture would not show it, which is why
  // SameRing is checked below.
  for (const int tile : RectangleTiles(T(1, 1), T(9, 18), false)) tiles[tile] = PaintedColour;

  // Two rows of 18 and two columns of 9 share the four corners: 36 + 18 - 4 = 50. The count
  // catches a tile listed twice, which painting it twice would hide.
  EXPECT_EQ(RectangleTiles(T(1, 1), T(9, 18), false).size(), 50);
  EXPECT_EQ(Picture(tiles), (std::vector<std::string>{
                                "##################",
                                "#................#",
                                "#................#",
                                "#................#",
                                "#................#",
                                "#................#",
                                "#................#",
                                "#................#",
                                "##################",
                            }));
  EXPECT_TRUE(SameRing(tiles, BlankLevel()));
  const TileList outline = RectangleTiles(T(1, 1), T(9, 18), false);
  // Together with outline, these cover both diagonals from both ends, and all four must give the
  // same list in the same order.
  EXPECT_EQ(RectangleTiles(T(9, 18), T(1, 1), false), outline);
  EXPECT_EQ(RectangleTiles(T(1, 18), T(9, 1), false), outline);
  EXPECT_EQ(RectangleTiles(T(9, 1), T(1, 18), false), outline);
}

// before and after are interiors in Board's characters. ring colours every tile around them, is
// blank unless a case sets it, and must come through the fill unchanged.
struct FillCase {
  const char* name;
  std::vector<std::string> before;
  int pressed;
  std::vector<std::string> after;  // the region flipped
  TileColour ring = BlankColour;
};

// The level with the fill's region given the pressed tile's flipped colour, as the tool does.
LevelTiles Filled(const LevelTiles& tiles, int pressed) {
  // The fill writes to a copy because tiles[pressed] is read again for each tile of the region.
  // Written in place, the pressed tile would itself be flipped, and the tiles after it would get
  // the wrong colour.
  LevelTiles filled = tiles;
  for (const int tile : FillTiles(tiles, pressed)) filled[tile] = FlippedColour(tiles[pressed]);
  return filled;
}

// The parentheses choose the constructors that take a count and a value. With braces, the string
// would be read as a list of two characters.
const std::vector<std::string> BlankBoard(InteriorRows, std::string(InteriorColumns, '.'));
const std::vector<std::string> PaintedBoard(InteriorRows, std::string(InteriorColumns, '#'));

// A fill spreads through shared sides and not through corners. In the diagonal wall case, pressing
// (1, 1) therefore reaches only the 3 + 2 + 1 = 6 blank tiles above the wall, and pressing one
// wall tile clears that tile alone.
TEST(FillTiles, FlipsTheFourConnectedRegionOfThePressedTilesColourClass) {
  const std::vector<std::string> room = {
      "..................",  //
      "..#######.........",  //
      "..#.....#.........",  //
      "..#.....#....#....",  //
      "..#######.........",  //
      "..................",  //
      "..................",  //
      "..................",  //
      "..................",  //
  };
  // The first three cases surround the interior with a ring of its own colour, so no change of
  // colour stops the fill at the edge: it has to stop because the interior ends there.
  const FillCase cases[] = {
      {"WholeBlankInteriorFromTheMiddle", BlankBoard, T(5, 9), PaintedBoard},
      {"WholeBlankInteriorFromTheTopLeftCorner", BlankBoard, T(1, 1), PaintedBoard},
      {"WholePaintedInteriorFromTheBottomRightCornerLeavesThePaintedRing", PaintedBoard, T(9, 18),
       BlankBoard, PaintedColour},
      {"InsideAClosedRoom",
       room,
       T(3, 5),
       {
           "..................",  //
           "..#######.........",  //
           "..#######.........",  //
           "..#######....#....",  //
           "..#######.........",  //
           "..................",  //
           "..................",  //
           "..................",  //
           "..................",  //
       }},
      {"OutsideAClosedRoomReachesTheEdgesButNotInside",
       room,
       T(9, 18),
       {
           "##################",  //
           "##################",  //
           "###.....##########",  //
           "###.....##########",  //
           "##################",  //
           "##################",  //
           "##################",  //
           "##################",  //
           "##################",  //
       }},
      {"ThroughAGapInTheWallLeaksToTheWholeBlankArea",
       {
           "..................",  //
           "..#######.........",  //
           "..#.....#.........",  //
           "..#..........#....",  //
           "..#######.........",  //
           "..................",  //
           "..................",  //
           "..................",  //
           "..................",  //
       },
       T(3, 5),
       PaintedBoard},
      {"OnAWallClearsThatWallOnly",
       room,
       T(2, 3),
       {
           "..................",  //
           "..................",  //
           "..................",  //
           ".............#....",  //
           "..................",  //
           "..................",  //
           "..................",  //
           "..................",  //
           "..................",  //
       }},
      {"ADiagonalWallClosesACorner",
       {
           "...#..............",  //
           "..#...............",  //
           ".#................",  //
           "#.................",  //
           "..................",  //
           "..................",  //
           "..................",  //
           "..................",  //
           "..................",  //
       },
       T(1, 1),
       {
           "####..............",  //
           "###...............",  //
           "##................",  //
           "#.................",  //
           "..................",  //
           "..................",  //
           "..................",  //
           "..................",  //
           "..................",  //
       }},
      {"OnOneTileOfADiagonalClearsThatTileOnly",
       {
           "...#..............",  //
           "..#...............",  //
           ".#................",  //
           "#.................",  //
           "..................",  //
           "..................",  //
           "..................",  //
           "..................",  //
           "..................",  //
       },
       T(2, 3),
       {
           "...#..............",  //
           "..................",  //
           ".#................",  //
           "#.................",  //
           "..................",  //
           "..................",  //
           "..................",  //
           "..................",  //
           "..................",  //
       }},
      {"AnotherColourCountsAsPainted",
       {
           "................##",  //
           ".................o",  //
           "................o#",  //
           "..................",  //
           "..................",  //
           "..................",  //
           "..................",  //
           "..................",  //
           "..................",  //
       },
       T(1, 18),
       BlankBoard},
      {"ABlankFillGoesAroundAnotherColour",
       {
           "................##",  //
           ".................o",  //
           "................o#",  //
           "..................",  //
           "..................",  //
           "..................",  //
           "..................",  //
           "..................",  //
           "..................",  //
       },
       T(9, 1),
       {
           "##################",  //
           "#################o",  //
           "################o#",  //
           "##################",  //
           "##################",  //
           "##################",  //
           "##################",  //
           "##################",  //
           "##################",  //
       }},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelTiles before = Board(c.before, c.ring);
    const LevelTiles after = Filled(before, c.pressed);
    EXPECT_EQ(Picture(after), c.after);
    // Picture leaves the ring out, so a fill that spilled into it would pass the comparison above
    // and be caught only here.
    EXPECT_TRUE(SameRing(after, before));
    // The region lists only tiles that change, each once, in tile order.
    const TileList region = FillTiles(before, c.pressed);
    EXPECT_TRUE(std::is_sorted(region.begin(), region.end()));
    // adjacent_find sees equal tiles only when they are neighbours, so it rules out duplicates
    // only together with the sorted order checked just before.
    EXPECT_EQ(std::adjacent_find(region.begin(), region.end()), region.end());
    for (const int tile : region) {
      // Compares blank with not blank, rather than the colours themselves, so an OtherColour tile
      // may belong to the region of a pressed PaintedColour tile.
      EXPECT_EQ(before[tile] == BlankColour, before[c.pressed] == BlankColour) << tile;
    }
  }
}

TEST(FillTiles, OfTheWholeBlankInteriorIsEveryInteriorTileAndNoRingTile) {
  // Comparing the list itself, and not a picture, also checks the order and that no tile appears
  // twice.
  EXPECT_EQ(Tiles(FillTiles(BlankLevel(), T(5, 9))), WholeInterior());
}

// The tiles are two corners of the ring and one on its right side. The one at (5, 19) is blank and
// touches the blank interior tile (5, 18), so it is the pressed tile's place, not its colour, that
// has to keep the fill from starting.
TEST(FillTiles, OnARingTileIsEmpty) {
  EXPECT_TRUE(FillTiles(BlankLevel(), T(0, 0)).empty());
  EXPECT_TRUE(FillTiles(BlankLevel(), T(5, 19)).empty());
  EXPECT_TRUE(FillTiles(BlankLevel(), T(10, 19)).empty());
}

}  // namespace
}  // namespace quilvo
