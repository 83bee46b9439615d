/*
 * Checks LevelSet against expectations written by hand and against a simple model. Most tests
 * first give each slot its own marker colour, set the last and the current index, run one
 * operation, then read the slots back to see which level moved where. Two tables drive
 * parameterised tests for adding and deleting a level and for inserting, removing and reordering
 * several. The closing random test applies the same operations to a LevelSet and to an oracle that
 * holds every slot, and compares both after each step. Slots beyond the last level are checked
 * too, because their content counts as part of the behaviour.
 */
#include "model/level_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace quilvo {
namespace {

// Every tile of slot i holds the marker i + 1, so a slot's content shows where it came from.
constexpr TileColour Marker(int slot) { return static_cast<TileColour>(slot + 1); }

// Writes every slot, not only those up to the last level, so a shift that reaches or misses the
// slots behind the pack shows up in the markers. It doesn't touch the last or the current index;
// the tests set those afterwards.
void MarkAllSlots(LevelSet& levels) {
  for (int slot = 0; slot < LevelSlotCount; ++slot) {
    for (int tile = 0; tile < TileCount; ++tile) levels.SetTile(slot, tile, Marker(slot));
  }
}

// The colour that fills the whole slot, or 0 when its tiles differ.
TileColour SlotContent(const LevelSet& levels, int slot) {
  // Markers start at 1, so the 0 returned for a mixed slot can't be mistaken for a marker: slot 0
  // reads 1 and slot 255 reads 256.
  const TileColour first = levels.GetTile(slot, 0);
  for (int tile = 1; tile < TileCount; ++tile) {
    if (levels.GetTile(slot, tile) != first) return 0;
  }
  return first;
}

// The level count, the current level and the markers of the first slots and the last two, as a
// case of the tables below expects them.
template <typename Case>
void ExpectSlots(const LevelSet& levels, const Case& c) {
  // Works for both ShiftCase and EditCase because they use the same names for the expected fields.
  // Renaming one of those fields in one struct breaks this template for it.
  EXPECT_EQ(levels.LastLevelIndex(), c.expectedLast);
  EXPECT_EQ(levels.CurrentLevel(), c.expectedCurrent);
  // Only as many slots are checked as the row lists, so a short list such as {1, 2} leaves slots 2
  // to 253 unchecked in that case.
  for (std::size_t slot = 0; slot < c.expectedFirstSlots.size(); ++slot) {
    EXPECT_EQ(SlotContent(levels, static_cast<int>(slot)), c.expectedFirstSlots[slot])
        << "slot " << slot;
  }
  // The end of the slot array is checked in every case, because shifts run up to slot 255 whatever
  // the last level index is.
  EXPECT_EQ(SlotContent(levels, 254), c.expected254);
  EXPECT_EQ(SlotContent(levels, 255), c.expected255);
}

TEST(LevelSet, ResetGivesOneBlankLevelAndTheDefaultCaption) {
  LevelSet levels;
  // Every slot and both indices are given other values first, so the checks below fail if Reset
  // leaves any of them as it was.
  MarkAllSlots(levels);
  levels.SetLastLevelIndex(7);
  levels.SetCurrentLevel(4);
  levels.SetCaption("other");

  levels.Reset();

  EXPECT_EQ(levels.LastLevelIndex(), 0);
  EXPECT_EQ(levels.CurrentLevel(), 0);
  EXPECT_EQ(levels.Caption(), "Quilvo Level File");
  for (int slot = 0; slot < LevelSlotCount; ++slot)
    EXPECT_EQ(SlotContent(levels, slot), BlankColour);
}

TEST(LevelSet, TilesStoreAnyColourInAnySlot) {
  LevelSet levels;
  // A new set has one level, so slot 200 lies far behind the last level and still has to take a
  // tile. The neighbouring tile 218 must stay blank.
  levels.SetTile(200, 219, 0x00123456);
  EXPECT_EQ(levels.GetTile(200, 219), 0x00123456u);
  EXPECT_EQ(levels.GetTile(200, 218), BlankColour);
}

TEST(LevelSet, LoweringTheLastLevelIndexPullsTheCurrentLevelDownAndKeepsTheSlots) {
  LevelSet levels;
  MarkAllSlots(levels);
  levels.SetLastLevelIndex(8);
  levels.SetCurrentLevel(5);

  // The current index 5 would lie past the new end, so it becomes 3. Slots 4 and 5 are now outside
  // the pack but must keep their tiles, so lowering the index erases nothing.
  levels.SetLastLevelIndex(3);

  EXPECT_EQ(levels.CurrentLevel(), 3);
  EXPECT_EQ(SlotContent(levels, 4), Marker(4));
  EXPECT_EQ(SlotContent(levels, 5), Marker(5));
}

enum class Operation { Add, Delete };

struct ShiftCase {
  // Also serves as the test's name suffix, so it has to be unique within the table and made of
  // letters, digits and underscores, as GoogleTest requires.
  std::string name;
  Operation operation;
  int last, current;  // before
  bool accepted;
  int expectedLast, expectedCurrent;
  std::vector<TileColour> expectedFirstSlots;  // slots 0.. after the operation
  // An add moves the slots behind the new level up by one: slot 254 then reads 254, slot 255 reads
  // 255, and marker 256 drops off the end. A delete moves them down while slot 255 keeps its
  // content, so both read 256. Deleting slot 255 itself moves nothing and leaves 255 and 256.
  TileColour expected254, expected255;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShiftCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ShiftCase& c, std::ostream* os) { *os << c.name; }

constexpr TileColour Blank = BlankColour;

class LevelShifting : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(LevelShifting, MovesSlotsExactly) {
  const ShiftCase& c = GetParam();
  LevelSet levels;
  MarkAllSlots(levels);
  // The last index goes first so that the current index lies inside the pack when it is set. In
  // the other order, lowering the last index could pull the current one down.
  levels.SetLastLevelIndex(c.last);
  levels.SetCurrentLevel(c.current);

  // Both operations work at the current level: an add puts a blank level behind it and moves to
  // it, a delete takes it out. With last 2 and current 0, an add gives last 3, current 1 and the
  // slots 1, Blank, 2, 3, 4.
  const bool accepted = c.operation == Operation::Add ? levels.AddLevel() : levels.DeleteLevel();

  EXPECT_EQ(accepted, c.accepted);
  // Runs for refused operations as well, where the row expects the indices and slots from before,
  // so a refusal that changes something halfway fails.
  ExpectSlots(levels, c);
}

// Markers: slot i starts as Marker(i), written here as i + 1.
INSTANTIATE_TEST_SUITE_P(
    AddAndDelete, LevelShifting,
    ::testing::Values(
        ShiftCase{"AddOnOneLevel", Operation::Add, 0, 0, true, 1, 1, {1, Blank, 2, 3}, 254, 255},
        ShiftCase{"AddAfterTheFirstOfThree",
                  Operation::Add,
                  2,
                  0,
                  true,
                  3,
                  1,
                  {1, Blank, 2, 3, 4},
                  254,
                  255},
        ShiftCase{"AddAfterTheLastOfThree",
                  Operation::Add,
                  2,
                  2,
                  true,
                  3,
                  3,
                  {1, 2, 3, Blank, 4},
                  254,
                  255},
        ShiftCase{"AddAt249", Operation::Add, 249, 249, true, 250, 250, {1, 2}, 254, 255},
        ShiftCase{
            "AddRefusedAt250", Operation::Add, 250, 3, false, 250, 3, {1, 2, 3, 4, 5}, 255, 256},
        ShiftCase{"AddRefusedAt251", Operation::Add, 251, 251, false, 251, 251, {1}, 255, 256},
        ShiftCase{"AddRefusedAt255", Operation::Add, 255, 0, false, 255, 0, {1}, 255, 256},
        ShiftCase{
            "DeleteTheMiddleOfThree", Operation::Delete, 2, 1, true, 1, 1, {1, 3, 4}, 256, 256},
        ShiftCase{"DeleteTheLastOfThree", Operation::Delete, 2, 2, true, 1, 1, {1, 2, 4}, 256, 256},
        ShiftCase{"DeleteTheFirstOfTwo", Operation::Delete, 1, 0, true, 0, 0, {2, 3}, 256, 256},
        ShiftCase{
            "DeleteRefusedWithOneLevel", Operation::Delete, 0, 0, false, 0, 0, {1, 2}, 255, 256},
        ShiftCase{"DeleteSlot255OfAFullPack",
                  Operation::Delete,
                  255,
                  255,
                  true,
                  254,
                  254,
                  {1, 2},
                  255,
                  256},
        ShiftCase{"DeleteSlot254OfAFullPack",
                  Operation::Delete,
                  255,
                  254,
                  true,
                  254,
                  254,
                  {1, 2},
                  256,
                  256}),
    [](const auto& testCase) { return testCase.param.name; });

// The two inserts differ only in the limit passed to InsertLevels. Insert stops at MaxLevelIndex,
// as adding does, while InsertBelowAllSlots may fill the pack up to MaxSlotIndex, which putting
// removed levels back needs.
enum class Edit { Insert, InsertBelowAllSlots, Remove, Reorder };

// An edit of the pack: Insert puts `count` levels In at `at`; Remove takes out `positions`;
// Reorder gives the levels from `at` on the order `positions`.
struct EditCase {
  std::string name;
  Edit edit;
  // Read by the inserts and by Reorder; Remove ignores it, so its rows hold 0.
  int at;
  std::vector<int> positions;
  int last, current;  // before
  bool accepted;
  // After an insert the current level is the first one put in. After a removal it drops by the
  // number of removed levels before it and is then held to the new last index. After a reorder it
  // follows its level to the new place.
  int expectedLast, expectedCurrent;
  std::vector<TileColour> expectedFirstSlots;  // slots 0.. after the edit
  // Each level inserted pushes one slot off the end: two put in at slot 3 leave 253 and 254 here.
  // Putting one in at slot 255 overwrites that slot and leaves slot 254 alone, hence 255 and In.
  TileColour expected254, expected255;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

// What Insert puts in; In in the table.
constexpr TileColour In = 0x00ABCDEF;

LevelTiles Filled(TileColour colour) {
  LevelTiles tiles;
  tiles.fill(colour);
  return tiles;
}

class LevelEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(LevelEditing, MovesSlotsExactly) {
  const EditCase& c = GetParam();
  LevelSet levels;
  MarkAllSlots(levels);
  levels.SetLastLevelIndex(c.last);
  levels.SetCurrentLevel(c.current);

  bool accepted = false;
  switch (c.edit) {
    case Edit::Insert:
    case Edit::InsertBelowAllSlots: {
      // The levels put in all have the same colour, so these cases show where they land but not
      // whether their order is kept.
      const std::vector<LevelTiles> inserted(c.positions.size(), Filled(In));
      accepted = levels.InsertLevels(c.at, inserted,
                                     c.edit == Edit::Insert ? MaxLevelIndex : MaxSlotIndex);
      break;
    }
    case Edit::Remove: {
      // The levels come back in the order of the positions, or nothing comes back when the removal
      // is refused. An undo relies on these copies.
      const std::optional<std::vector<LevelTiles>> removed = levels.RemoveLevels(c.positions);
      accepted = removed.has_value();
      if (removed) {
        // Has to be an ASSERT, since the loop below indexes the removed levels by position and
        // would run past a shorter result.
        ASSERT_EQ(removed->size(), c.positions.size());
        for (std::size_t i = 0; i < c.positions.size(); ++i) {
          // Positions count from before the removal, so taking out {0, 2, 4} must return markers
          // 1, 3 and 5, although levels 2 and 4 move down when earlier ones go.
          EXPECT_EQ((*removed)[i], Filled(Marker(c.positions[i])));
        }
      }
      break;
    }
    case Edit::Reorder:
      // Each entry names the slot a level comes from: order {2, 1} from slot 1 on puts the level
      // of slot 2 into slot 1 and that of slot 1 into slot 2.
      accepted = levels.ReorderLevels(c.at, c.positions);
      break;
  }

  EXPECT_EQ(accepted, c.accepted);
  ExpectSlots(levels, c);
}

// Markers: slot i starts as Marker(i), written here as i + 1. For Insert, positions only counts
// the levels put in.
INSTANTIATE_TEST_SUITE_P(
    EveryEdit, LevelEditing,
    ::testing::Values(
        EditCase{
            "InsertAtTheFront", Edit::Insert, 0, {0}, 2, 1, true, 3, 0, {In, 1, 2, 3, 4}, 254, 255},
        EditCase{"InsertTwoAfterTheLast",
                 Edit::Insert,
                 3,
                 {0, 0},
                 2,
                 0,
                 true,
                 4,
                 3,
                 {1, 2, 3, In, In, 4},
                 253,
                 254},
        EditCase{"InsertRefusedPastTheLevelAfterTheLast",
                 Edit::Insert,
                 4,
                 {0},
                 2,
                 0,
                 false,
                 2,
                 0,
                 {1, 2, 3, 4, 5},
                 255,
                 256},
        EditCase{
            "InsertNothingRefused", Edit::Insert, 0, {}, 2, 0, false, 2, 0, {1, 2, 3}, 255, 256},
        EditCase{"InsertAt249", Edit::Insert, 0, {0}, 249, 7, true, 250, 0, {In, 1, 2}, 254, 255},
        EditCase{"InsertTwoRefusedAt249",
                 Edit::Insert,
                 0,
                 {0, 0},
                 249,
                 7,
                 false,
                 249,
                 7,
                 {1, 2},
                 255,
                 256},
        EditCase{
            "InsertRefusedAt250", Edit::Insert, 0, {0}, 250, 3, false, 250, 3, {1, 2}, 255, 256},
        EditCase{
            "InsertRefusedAt255", Edit::Insert, 255, {0}, 255, 9, false, 255, 9, {1}, 255, 256},
        EditCase{"PutBackAt250WhereAddingIsRefused",
                 Edit::InsertBelowAllSlots,
                 3,
                 {0},
                 250,
                 0,
                 true,
                 251,
                 3,
                 {1, 2, 3, In, 4},
                 254,
                 255},
        EditCase{"PutBackTheLastOf256",
                 Edit::InsertBelowAllSlots,
                 255,
                 {0},
                 254,
                 0,
                 true,
                 255,
                 255,
                 {1, 2},
                 255,
                 In},
        EditCase{"PutBackTwoOf256",
                 Edit::InsertBelowAllSlots,
                 0,
                 {0, 0},
                 253,
                 253,
                 true,
                 255,
                 0,
                 {In, In, 1, 2},
                 253,
                 254},
        EditCase{"PutBackRefusedInAFullPack",
                 Edit::InsertBelowAllSlots,
                 0,
                 {0},
                 255,
                 4,
                 false,
                 255,
                 4,
                 {1, 2},
                 255,
                 256},

        EditCase{"RemoveBeforeTheCurrentKeepsItsLevel",
                 Edit::Remove,
                 0,
                 {0},
                 3,
                 2,
                 true,
                 2,
                 1,
                 {2, 3, 4, 5},
                 256,
                 256},
        EditCase{"RemoveAfterTheCurrent",
                 Edit::Remove,
                 0,
                 {3},
                 3,
                 1,
                 true,
                 2,
                 1,
                 {1, 2, 3, 5},
                 256,
                 256},
        EditCase{"RemoveTheCurrentInTheMiddle",
                 Edit::Remove,
                 0,
                 {1},
                 2,
                 1,
                 true,
                 1,
                 1,
                 {1, 3, 4},
                 256,
                 256},
        EditCase{
            "RemoveTheCurrentLast", Edit::Remove, 0, {2}, 2, 2, true, 1, 1, {1, 2, 4}, 256, 256},
        EditCase{"RemoveARunWithTheCurrentInIt",
                 Edit::Remove,
                 0,
                 {1, 2, 3},
                 5,
                 3,
                 true,
                 2,
                 1,
                 {1, 5, 6, 7},
                 256,
                 256},
        EditCase{"RemoveLevelsApart",
                 Edit::Remove,
                 0,
                 {0, 2, 4},
                 5,
                 5,
                 true,
                 2,
                 2,
                 {2, 4, 6, 7},
                 256,
                 256},
        EditCase{"RemoveTheLastLevelsWithTheCurrent",
                 Edit::Remove,
                 0,
                 {4, 5},
                 5,
                 5,
                 true,
                 3,
                 3,
                 {1, 2, 3, 4, 7},
                 256,
                 256},
        EditCase{"RemoveSlot255OfAFullPack",
                 Edit::Remove,
                 0,
                 {255},
                 255,
                 0,
                 true,
                 254,
                 0,
                 {1, 2},
                 255,
                 256},
        EditCase{"RemoveSlot0OfAFullPackWhile255IsCurrent",
                 Edit::Remove,
                 0,
                 {0},
                 255,
                 255,
                 true,
                 254,
                 254,
                 {2, 3},
                 256,
                 256},
        EditCase{
            "RemoveRefusedWithOneLevel", Edit::Remove, 0, {0}, 0, 0, false, 0, 0, {1, 2}, 255, 256},
        EditCase{"RemoveEveryLevelRefused",
                 Edit::Remove,
                 0,
                 {0, 1, 2},
                 2,
                 0,
                 false,
                 2,
                 0,
                 {1, 2, 3},
                 255,
                 256},
        EditCase{"RemoveRefusedPastTheLast",
                 Edit::Remove,
                 0,
                 {3},
                 2,
                 1,
                 false,
                 2,
                 1,
                 {1, 2, 3, 4},
                 255,
                 256},
        EditCase{"RemoveRefusedOutOfOrder",
                 Edit::Remove,
                 0,
                 {2, 1},
                 3,
                 1,
                 false,
                 3,
                 1,
                 {1, 2, 3, 4},
                 255,
                 256},

        EditCase{"ReorderSwapsNeighbours",
                 Edit::Reorder,
                 1,
                 {2, 1},
                 3,
                 1,
                 true,
                 3,
                 2,
                 {1, 3, 2, 4, 5},
                 255,
                 256},
        EditCase{"ReorderTheFirstToTheLast",
                 Edit::Reorder,
                 0,
                 {1, 2, 3, 0},
                 3,
                 0,
                 true,
                 3,
                 3,
                 {2, 3, 4, 1, 5},
                 255,
                 256},
        EditCase{"ReorderTheLastThreeSlots",
                 Edit::Reorder,
                 253,
                 {255, 253, 254},
                 255,
                 9,
                 true,
                 255,
                 9,
                 {1, 2},
                 254,
                 255},
        EditCase{"ReorderRefusedPastTheLast",
                 Edit::Reorder,
                 2,
                 {3, 2},
                 2,
                 0,
                 false,
                 2,
                 0,
                 {1, 2, 3, 4},
                 255,
                 256},
        EditCase{"ReorderRefusedWithoutAPermutation",
                 Edit::Reorder,
                 0,
                 {1, 1},
                 3,
                 0,
                 false,
                 3,
                 0,
                 {1, 2, 3, 4},
                 255,
                 256}),
    [](const auto& testCase) { return testCase.param.name; });

// Compares whole levels over all slots, including those behind the pack. The indices and the
// caption aren't compared, so callers check what they need of those themselves.
bool SameSlots(const LevelSet& a, const LevelSet& b) {
  for (int slot = 0; slot < LevelSlotCount; ++slot) {
    if (a.Level(slot) != b.Level(slot)) return false;
  }
  return true;
}

// What an undo of a removal does: the removed levels go back where they were, run by run from the
// first, and every slot is as it was.
TEST(LevelSet, PuttingBackRemovedLevelsGivesBackEverySlot) {
  struct Case {
    int last, current;
    std::vector<int> positions;
  };
  for (const Case& c :
       {Case{1, 0, {0}}, Case{1, 1, {0}}, Case{3, 1, {3}}, Case{250, 250, {120}},
        Case{251, 0, {251}}, Case{255, 255, {0}}, Case{255, 0, {254}}, Case{255, 3, {255}},
        Case{255, 3, {0, 1, 2, 200, 255}}, Case{10, 4, {2, 3, 4, 9}}}) {
    SCOPED_TRACE(testing::Message() << "last " << c.last << ", first " << c.positions[0]);
    LevelSet levels;
    MarkAllSlots(levels);
    levels.SetLastLevelIndex(c.last);
    levels.SetCurrentLevel(c.current);
    const LevelSet before = levels;

    const std::optional<std::vector<LevelTiles>> removed = levels.RemoveLevels(c.positions);
    ASSERT_TRUE(removed);
    // The positions refer to the full pack, so they have to be refilled in ascending order. With
    // {0, 1, 2, 200, 255} taken from 256 levels, the last index is 250 after the removal; slot 255
    // can be filled only once the first four are back and the index is 254.
    for (std::size_t i = 0; i < c.positions.size(); ++i) {
      // MaxSlotIndex is needed because several cases return to more levels than MaxLevelIndex
      // allows, such as last index 251. Each insert also pushes off the end one of the copies of
      // the last slot that the removal left there.
      ASSERT_TRUE(levels.InsertLevels(c.positions[i], {&(*removed)[i], 1}, MaxSlotIndex));
    }
    // InsertLevels moves the current level to the place of each insert, so the index from before
    // has to be set again by hand.
    levels.SetCurrentLevel(c.current);

    EXPECT_TRUE(SameSlots(levels, before));
    EXPECT_EQ(levels.LastLevelIndex(), c.last);
  }
}

TEST(LevelSet, InsertingALevelOfTheSetCopiesItBeforeTheSlotsMove) {
  LevelSet levels;
  MarkAllSlots(levels);
  levels.SetLastLevelIndex(4);
  // The argument points into the set being changed. The level from slot 2 must appear in slot 0,
  // and its own slot moves up to 3. Reading it only after the shift would find the level from slot
  // 1 there instead.
  ASSERT_TRUE(levels.InsertLevels(0, {&levels.Level(2), 1}));
  EXPECT_EQ(SlotContent(levels, 0), Marker(2));
  EXPECT_EQ(SlotContent(levels, 3), Marker(2));
}

TEST(LevelSet, SetLevelReplacesOneSlotOnly) {
  LevelSet levels;
  MarkAllSlots(levels);
  levels.SetLastLevelIndex(3);
  levels.SetCurrentLevel(1);
  // Slot 200 lies outside the pack of four levels; writing it must not stretch the pack or move
  // the current level.
  levels.SetLevel(200, Filled(In));
  EXPECT_EQ(SlotContent(levels, 200), In);
  EXPECT_EQ(SlotContent(levels, 199), Marker(199));
  EXPECT_EQ(SlotContent(levels, 201), Marker(201));
  EXPECT_EQ(levels.LastLevelIndex(), 3);
  EXPECT_EQ(levels.CurrentLevel(), 1);
}

TEST(LevelTransforms, ClearInvertAndPasteTouchOnlyTheInterior) {
  constexpr TileColour Other = 0x00112233;
  LevelTiles tiles;
  for (int t = 0; t < TileCount; ++t) {
    // The third colour is neither blank nor painted, so the test also covers what inverting does
    // to tiles of any other colour.
    const TileColour cycle[] = {BlankColour, PaintedColour, Other};
    tiles[t] = cycle[t % 3];
  }

  const LevelTiles cleared = ClearedLevel(tiles);
  const LevelTiles inverted = InvertedLevel(tiles);
  const LevelTiles pasted = WithInterior(tiles, Filled(PaintedColour));

  for (int t = 0; t < TileCount; ++t) {
    SCOPED_TRACE(testing::Message() << "tile " << t);
    // Tiles outside the interior must come through all three functions unchanged. For the paste
    // they come from the first argument, not from the level pasted.
    if (!IsInteriorTile(t)) {
      EXPECT_EQ(cleared[t], tiles[t]);
      EXPECT_EQ(inverted[t], tiles[t]);
      EXPECT_EQ(pasted[t], tiles[t]);
      continue;
    }
    EXPECT_EQ(pasted[t], PaintedColour);
    EXPECT_EQ(cleared[t], BlankColour);
    // Inverting paints only blank tiles; painted ones and those of any other colour become blank.
    EXPECT_EQ(inverted[t], tiles[t] == BlankColour ? PaintedColour : BlankColour);
  }
  // Starts from the cleared level because inverting twice doesn't bring back a third colour: it
  // turns blank first and painted after that.
  EXPECT_EQ(InvertedLevel(InvertedLevel(cleared)), cleared);
}

TEST(LevelSet, AddedLevelIsBlankEvenWhereAStaleSlotLay) {
  LevelSet levels;
  MarkAllSlots(levels);
  levels.SetLastLevelIndex(2);
  levels.SetCurrentLevel(2);
  // Slot 3 still holds marker 4 from the setup. The add has to put a blank level there and not
  // just raise the last index over the old content.
  ASSERT_TRUE(levels.AddLevel());
  EXPECT_EQ(SlotContent(levels, 3), BlankColour);
}

// The level set as documented, holding every one of the 256 slots: the oracle for the set, which
// stores only the slots written.
struct EverySlotSet {
  std::array<LevelTiles, LevelSlotCount> slots;
  int last = 0;
  int current = 0;

  EverySlotSet() { slots.fill(BlankLevel()); }
  // Refuses an empty insert, a result beyond the limit and a gap behind the last level. The checks
  // also keep the loop in bounds: at + n - 1 is at most last + n, which is at most the limit.
  // Callers pass no negative position.
  bool Insert(int at, const std::vector<LevelTiles>& levels, int limit) {
    const int n = static_cast<int>(levels.size());
    if (n == 0 || last + n > limit || at > last + 1) return false;
    for (int i = 0; i < n; ++i) {
      // Source and target overlap with the target one slot higher, so the copy has to run from the
      // back. The content of slot 255 is lost at each turn.
      std::copy_backward(slots.begin() + at + i, slots.end() - 1, slots.end());
      slots[at + i] = levels[i];
    }
    last += n;
    current = at;
    return true;
  }
  std::optional<std::vector<LevelTiles>> Remove(const std::vector<int>& positions) {
    // At least one level must remain. With last 2 there are three levels, so removing two is
    // accepted and removing three is refused.
    if (positions.empty() || static_cast<int>(positions.size()) > last) return std::nullopt;
    for (std::size_t i = 0; i < positions.size(); ++i) {
      // Positions must rise strictly, which rules out duplicates as well. The whole list is
      // checked before anything changes, so a refusal leaves the set as it was.
      if (positions[i] > last || (i > 0 && positions[i] <= positions[i - 1])) return std::nullopt;
    }
    std::vector<LevelTiles> removed;
    int kept = current;
    for (const int p : positions) {
      removed.push_back(slots[p]);
      // Counts only the removed levels before the current one. With current 3 and {1, 2, 3}
      // removed this gives 1, the place where the level behind the run ends up.
      if (p < current) --kept;
    }
    // Works from the highest position down so that the lower positions still point at the right
    // slots. Slot 255 isn't overwritten, so its content ends up doubled; for position 255 the
    // copied range is empty.
    for (auto p = positions.rbegin(); p != positions.rend(); ++p) {
      std::copy(slots.begin() + *p + 1, slots.end(), slots.begin() + *p);
    }
    last -= static_cast<int>(positions.size());
    // Matters when the current level was removed at the end: last 5, current 5 and {4, 5} removed
    // give kept 4, but the new last index is 3.
    current = std::min(kept, last);
    return removed;
  }
  bool Reorder(int first, const std::vector<int>& order) {
    const int n = static_cast<int>(order.size());
    if (n == 0 || first + n - 1 > last) return false;
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < n; ++i) {
      // The sorted order has to be exactly first, first + 1 and so on, so a repeated slot or one
      // outside the range is refused before any slot is written.
      if (sorted[i] != first + i) return false;
    }
    // The slots are read from a copy because the loop overwrites slots that later entries still
    // need.
    const auto before = slots;
    // Compared in place of current, which changes in the loop. With order {1, 2, 0} and current 1,
    // the first turn sets current to 0; comparing with that would match the entry 0 later and
    // wrongly give 2.
    const int was = current;
    for (int i = 0; i < n; ++i) {
      slots[first + i] = before[order[i]];
      if (order[i] == was) current = first + i;
    }
    return true;
  }
};

// Random operations, biased towards full packs and the last slots, on the set and on the oracle;
// after each, every slot, the level count and the current level agree.
TEST(LevelSet, BehavesAsIfItHeldEverySlot) {
  // The fixed seed makes a run repeatable, so the step number in a failure leads back to the same
  // operations with the same standard library. Adding or removing a pick changes everything drawn
  // after it.
  std::mt19937 random(20240611);
  auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  LevelSet levels;
  EverySlotSet oracle;
  for (int step = 0; step < 3000; ++step) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    // Slots anywhere, often near the end or the levels in use.
    const int slot = pick(0, 3) == 0 ? pick(250, 255) : pick(0, std::min(255, oracle.last + 2));
    const TileColour colours[] = {BlankColour, PaintedColour, Marker(step)};
    const TileColour colour = colours[pick(0, 2)];
    // Half of the levels are copies of a slot of the oracle, so equal levels turn up in several
    // slots and levels with mixed tiles get passed on.
    const LevelTiles tiles = pick(0, 1) ? Filled(colour) : oracle.slots[pick(0, 255)];
    // A new pack now and then, seldom enough for packs to fill up.
    switch (pick(0, 200) == 0 ? 12 : pick(0, 11)) {
      case 0:
      case 1: {
        const int tile = pick(0, TileCount - 1);
        levels.SetTile(slot, tile, colour);
        oracle.slots[slot][tile] = colour;
        break;
      }
      case 2:
        if (pick(0, 1)) {
          const int from = pick(0, 255);
          oracle.slots[slot] = oracle.slots[from];
          // Passes a reference into the set that is being written, and from may even equal slot.
          levels.SetLevel(slot, levels.Level(from));  // a level of the set itself
        } else {
          oracle.slots[slot] = tiles;
          levels.SetLevel(slot, tiles);
        }
        break;
      case 3: {
        // May raise the index past MaxLevelIndex or over slots behind the pack, whose content then
        // counts as levels again.
        const int n = pick(0, 255);
        levels.SetLastLevelIndex(n);
        oracle.last = n;
        oracle.current = std::min(oracle.current, n);
        break;
      }
      case 4: {
        const int n = pick(0, oracle.last);
        levels.SetCurrentLevel(n);
        oracle.current = n;
        break;
      }
      case 5:
        // Spells out AddLevel as an insert of one blank level behind the current one, under the
        // lower limit.
        ASSERT_EQ(levels.AddLevel(),
                  oracle.Insert(oracle.current + 1, {BlankLevel()}, MaxLevelIndex));
        break;
      case 6:
        ASSERT_EQ(levels.DeleteLevel(), oracle.Remove({oracle.current}).has_value());
        break;
      case 7:
      case 8: {
        const int limit = pick(0, 1) ? MaxLevelIndex : MaxSlotIndex;
        const std::vector<LevelTiles> inserted(pick(0, 3), tiles);
        ASSERT_EQ(levels.InsertLevels(slot, inserted, limit), oracle.Insert(slot, inserted, limit));
        break;
      }
      case 9: {
        std::vector<int> positions;
        // Collects up to four rising positions with gaps of 1 to 3. They may run past the last
        // level, in which case both sides must refuse.
        for (int p = slot; p <= 255 && positions.size() < 4; p += pick(1, 3))
          positions.push_back(p);
        if (pick(0, 3) == 0) positions = {pick(0, 255)};
        // Comparing the optionals checks the refusal and the content of the removed levels at
        // once.
        ASSERT_EQ(levels.RemoveLevels(positions), oracle.Remove(positions));
        break;
      }
      case 10:
      case 11: {
        const int count = pick(1, 5);
        std::vector<int> order(count);
        for (int i = 0; i < count; ++i) order[i] = slot + i;
        std::shuffle(order.begin(), order.end(), random);
        // Repeats an entry in about one order in ten, which both sides must refuse. An order of
        // one entry isn't changed by it.
        if (pick(0, 9) == 0) order.back() = order.front();
        ASSERT_EQ(levels.ReorderLevels(slot, order), oracle.Reorder(slot, order));
        break;
      }
      case 12:
        levels.Reset();
        oracle = EverySlotSet();
        break;
    }
    ASSERT_EQ(levels.LastLevelIndex(), oracle.last);
    ASSERT_EQ(levels.CurrentLevel(), oracle.current);
    // Goes through all slots after each step, so a wrong slot is reported at the operation that
    // caused it, even when it lies behind the pack.
    for (int j = 0; j < LevelSlotCount; ++j) ASSERT_EQ(levels.Level(j), oracle.slots[j]) << j;
  }
}

TEST(LevelSet, AddingStopsAt251Levels) {
  LevelSet levels;
  int added = 0;
  while (levels.AddLevel()) ++added;
  // The first level is there without an add, so MaxLevelIndex accepted adds make one level more
  // than that: 250 adds, 251 levels.
  EXPECT_EQ(added, MaxLevelIndex);
  EXPECT_EQ(levels.LastLevelIndex(), MaxLevelIndex);
}

}  // namespace
}  // namespace quilvo
