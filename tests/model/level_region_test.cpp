/*
 * Checks regions as sets of interior tiles, and the operations that move, stamp, delete or
 * transform the part of a level they cover. CopyPatch takes tiles out of a level, WithPatch lays
 * them down elsewhere, and PatchRegion tells which tiles they would cover there. Most operations
 * run as cases on one constant board with a marked ring; each returns a level of its own, which is
 * compared with a picture and then for its ring. No case therefore sees the result of another.
 */
#include "model/level_region.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board_picture.h"

namespace quilvo {
namespace {

// Each ring tile in a colour of its own: no region operation may ever change one.
LevelTiles WithMarkedRing(LevelTiles tiles) {
  // The tile's index is added to the base colour, so no two ring tiles match. Two of them changing
  // places, which a ring of one colour would hide, makes SameRing fail.
  for (int tile = 0; tile < TileCount; ++tile) {
    if (!IsInteriorTile(tile)) tiles[tile] = 0x00010000 + static_cast<TileColour>(tile);
  }
  return tiles;
}

// A room of 3 × 3 at rows 2-4, columns 2-4 with a door, a wall along the right edge and a lone
// tile, so that moves and transforms show where each part went.
const std::vector<std::string> Rooms = {
    "..................",  //
    ".###.............#",  //
    ".#.#.............#",  //
    ".#.#.............#",  //
    ".................#",  //
    "..................",  //
    "........#.........",  //
    "..................",  //
    "..................",  //
};

TEST(TileRegion, RectanglesAddAndTakeAwayWithinTheInterior) {
  TileRegion region = TileRegion::Rectangle(4, 2, 2, 4);  // corners in either order
  EXPECT_EQ(region.Count(), 9);
  // The order is top row, left column, bottom row, right column, with the last two included in the
  // bounds.
  EXPECT_EQ(region.Bounds(), (TileBounds{2, 2, 4, 4}));
  region.Add(TileRegion::Rectangle(3, 3, 6, 6));
  // The rectangles share rows 3-4 and columns 3-4, four tiles that must count once, which leaves
  // 21.
  EXPECT_EQ(region.Count(), 9 + 16 - 4);
  EXPECT_EQ(region.Bounds(), (TileBounds{2, 2, 6, 6}));
  region.Remove(TileRegion::Rectangle(2, 2, 6, 3));
  // With columns 2 and 3 gone the left bound moves to 4. The top stays at row 2, because (2, 4) is
  // left over from the first rectangle.
  EXPECT_EQ(region.Bounds(), (TileBounds{2, 4, 6, 6}));
  EXPECT_FALSE(region.Contains(TileAt(2, 3)));
  EXPECT_TRUE(region.Contains(TileAt(2, 4)));
  // Corners beyond the interior are clamped to it; the ring is never part of a region.
  EXPECT_EQ(TileRegion::Rectangle(0, 0, 20, 30), TileRegion::WholeInterior());
  EXPECT_EQ(TileRegion::WholeInterior().Count(), InteriorTileCount);
  // An empty region has no bounds at all, so a caller has to test the optional before using it.
  EXPECT_FALSE(TileRegion().Bounds().has_value());
  // A move cuts off what leaves the interior.
  EXPECT_EQ(TileRegion::Rectangle(1, 17, 2, 18).Moved(0, 1), TileRegion::Rectangle(1, 18, 2, 18));
  // Row 9 is the last interior row, so a move down by one puts all of it on the ring and leaves
  // nothing.
  EXPECT_TRUE(TileRegion::Rectangle(9, 1, 9, 18).Moved(1, 0).Empty());
}

TEST(LevelRegion, MovesPastesAndTransformsChangeOnlyWhatTheyCover) {
  const LevelTiles rooms = WithMarkedRing(Board(Rooms));
  const TileRegion room = TileRegion::Rectangle(2, 2, 4, 4);
  const TileRegion wall = TileRegion::Rectangle(2, 18, 5, 18);
  // The patch is taken once, from the unchanged level, and shared by the stamping cases.
  const TilePatch roomPatch = CopyPatch(rooms, room);
  // Takes in only the first two of the room's three columns, so a shift that reached beyond the
  // rectangle would disturb column 4. Inside it, row 3 goes from "#." to ".#", while row 2 is "##"
  // and looks the same after wrapping.
  const TileBounds roomsLeftHalf{2, 2, 4, 3};
  struct Case {
    const char* name;
    // The lambdas capture the locals above by reference and run in the loop below, so they must
    // not be kept beyond this test.
    std::function<LevelTiles()> apply;
    std::vector<std::string> expected;
  };
  // Moving the room by (4, 6) puts its blank middle (3, 3) on the lone tile at (7, 9) and clears
  // it. The stamp at (6, 8) covers the same tiles, but with false as its last argument it skips
  // blank ones, so the lone tile stays.
  const Case cases[] = {
      {"the room moved four to the right, its old place blank",
       [&] { return MovedRegion(rooms, room, 0, 4); },
       {"..................",  //
        ".....###.........#",  //
        ".....#.#.........#",  //
        ".....#.#.........#",  //
        ".................#",  //
        "..................",  //
        "........#.........",  //
        "..................",  //
        ".................."}},
      {"the wall moved right off the edge: cut off",
       [&] { return MovedRegion(rooms, wall, 0, 1); },
       {"..................",  //
        ".###..............",  //
        ".#.#..............",  //
        ".#.#..............",  //
        "..................",  //
        "..................",  //
        "........#.........",  //
        "..................",  //
        ".................."}},
      {"the room moved onto the lone tile: its blank middle writes over it",
       [&] { return MovedRegion(rooms, room, 4, 6); },
       {"..................",  //
        ".................#",  //
        ".................#",  //
        ".................#",  //
        ".................#",  //
        ".......###........",  //
        ".......#.#........",  //
        ".......#.#........",  //
        ".................."}},
      {"a stamp of the room leaves what its blank tiles cover",
       [&] { return WithPatch(rooms, roomPatch, 6, 8, false); },
       {"..................",  //
        ".###.............#",  //
        ".#.#.............#",  //
        ".#.#.............#",  //
        ".................#",  //
        ".......###........",  //
        ".......###........",  //
        ".......#.#........",  //
        ".................."}},
      {"a stamp that writes blank tiles, cut at the bottom right corner",
       [&] { return WithPatch(WithPatch(rooms, roomPatch, 8, 17, true), roomPatch, 6, 8, true); },
       {"..................",  //
        ".###.............#",  //
        ".#.#.............#",  //
        ".#.#.............#",  //
        ".................#",  //
        ".......###........",  //
        ".......#.#........",  //
        ".......#.#......##",  //
        "................#."}},
      {"the selection's tiles deleted",
       [&] { return WithoutRegion(rooms, room); },
       {"..................",  //
        ".................#",  //
        ".................#",  //
        ".................#",  //
        ".................#",  //
        "..................",  //
        "........#.........",  //
        "..................",  //
        ".................."}},
      {"a shift right inside the room's rectangle wraps within it",
       [&] { return TransformedWithin(rooms, roomsLeftHalf, LevelTransform::ShiftRight); },
       {"..................",  //
        ".###.............#",  //
        "..##.............#",  //
        "..##.............#",  //
        ".................#",  //
        "..................",  //
        "........#.........",  //
        "..................",  //
        ".................."}},
      {"a mirror at the interior's right edge flips the wall's rectangle alone",
       [&] {
         // Within columns 17-18 a mirror sends column c to 35 - c, so the wall goes from 18 to 17.
         // Mirroring the whole interior would have sent it to column 1.
         return TransformedWithin(rooms, TileBounds{1, 17, 5, 18},
                                  LevelTransform::MirrorLeftToRight);
       },
       {"..................",  //
        ".###............#.",  //
        ".#.#............#.",  //
        ".#.#............#.",  //
        "................#.",  //
        "..................",  //
        "........#.........",  //
        "..................",  //
        ".................."}},
      {"a half turn at the interior's top edge",
       [&] {
         // Within rows 1-2 and columns 1-4 the tile (r, c) goes to (3 - r, 5 - c). The room's top
         // wall at (2, 2) to (2, 4) lands on (1, 3) to (1, 1), and row 2 of the rectangle receives
         // the blank row 1.
         return TransformedWithin(rooms, TileBounds{1, 1, 2, 4}, LevelTransform::RotateHalfTurn);
       },
       {"###...............",  //
        ".................#",  //
        ".#.#.............#",  //
        ".#.#.............#",  //
        ".................#",  //
        "..................",  //
        "........#.........",  //
        "..................",  //
        ".................."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelTiles result = c.apply();
    EXPECT_EQ(Picture(result), c.expected);
    EXPECT_TRUE(SameRing(result, rooms));
  }
}

TEST(LevelRegion, APatchKeepsWhatIsOutsideTheRegionOut) {
  const LevelTiles rooms = Board(Rooms);
  TileRegion shape = TileRegion::Rectangle(2, 2, 4, 4);
  // Only the middle tile goes, so the bounds stay 3 × 3 and the patch has a hole in it.
  shape.Remove(TileRegion::Rectangle(3, 3, 3, 3));
  const TilePatch patch = CopyPatch(rooms, shape);
  EXPECT_EQ((std::vector<int>{patch.row, patch.column, patch.rows, patch.columns}),
            (std::vector<int>{2, 2, 3, 3}));
  // At counts from 0 at the patch's own corner, so (1, 1) is the level's tile (3, 3). That tile is
  // blank in the level, yet must read as Outside, because the region leaves it out.
  EXPECT_EQ(patch.At(1, 1), PatchTile::Outside);
  EXPECT_EQ(patch.At(1, 0), PatchTile::Painted);
  // At its own corner the patch covers exactly the shape it was copied from. That includes the
  // blank door at (4, 3), so blank tiles count as covered and Outside ones do not.
  EXPECT_EQ(PatchRegion(patch, 2, 2), shape);
  // Four places of the patch fall on rows 8-9 and columns 17-18, and one of them is the hole, at
  // (9, 18).
  EXPECT_EQ(PatchRegion(patch, 8, 17).Count(), 3);  // the rest is off the interior
  EXPECT_TRUE(CopyPatch(rooms, TileRegion()).Empty());
}

}  // namespace
}  // namespace quilvo
