#include "model/level_set.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace quilvo {
namespace {

// Every tile of slot i holds the marker i + 1, so a slot's content shows where it came from.
constexpr TileColour Marker(int slot) { return static_cast<TileColour>(slot + 1); }

void MarkAllSlots(LevelSet& levels) {
  for (int slot = 0; slot < LevelSlotCount; ++slot) {
    for (int tile = 0; tile < TileCount; ++tile) levels.SetTile(slot, tile, Marker(slot));
  }
}

// The colour that fills the whole slot, or 0 when its tiles differ.
TileColour SlotContent(const LevelSet& levels, int slot) {
  const TileColour first = levels.GetTile(slot, 0);
  for (int tile = 1; tile < TileCount; ++tile) {
    if (levels.GetTile(slot, tile) != first) return 0;
  }
  return first;
}

TEST(LevelSet, ResetGivesOneBlankLevelAndTheDefaultCaption) {
  LevelSet levels;
  MarkAllSlots(levels);
  levels.SetLastLevelIndex(7);
  levels.SetCurrentLevel(4);
  levels.SetCaption("other");

  levels.Reset();

  EXPECT_EQ(levels.LastLevelIndex(), 0);
  EXPECT_EQ(levels.CurrentLevel(), 0);
  EXPECT_EQ(levels.Caption(), "Quilvo Level File");
  for (int slot = 0; slot < LevelSlotCount; ++slot) EXPECT_EQ(SlotContent(levels, slot), BlankColour);
}

TEST(LevelSet, TilesStoreAnyColourInAnySlot) {
  LevelSet levels;
  levels.SetTile(200, 219, 0x00123456);
  EXPECT_EQ(levels.GetTile(200, 219), 0x00123456u);
  EXPECT_EQ(levels.GetTile(200, 218), BlankColour);
}

TEST(LevelSet, LoweringTheLastLevelIndexPullsTheCurrentLevelDownAndKeepsTheSlots) {
  LevelSet levels;
  MarkAllSlots(levels);
  levels.SetLastLevelIndex(8);
  levels.SetCurrentLevel(5);

  levels.SetLastLevelIndex(3);

  EXPECT_EQ(levels.CurrentLevel(), 3);
  EXPECT_EQ(SlotContent(levels, 4), Marker(4));
  EXPECT_EQ(SlotContent(levels, 5), Marker(5));
}

enum class Operation { Add, Delete };

struct ShiftCase {
  std::string name;
  Operation operation;
  int last, current;  // before
  bool accepted;
  int expectedLast, expectedCurrent;
  std::vector<TileColour> expectedFirstSlots;  // slots 0.. after the operation
  TileColour expected254, expected255;
};

void PrintTo(const ShiftCase& c, std::ostream* os) { *os << c.name; }

constexpr TileColour Blank = BlankColour;

class LevelShifting : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(LevelShifting, MovesSlotsExactly) {
  const ShiftCase& c = GetParam();
  LevelSet levels;
  MarkAllSlots(levels);
  levels.SetLastLevelIndex(c.last);
  levels.SetCurrentLevel(c.current);

  const bool accepted = c.operation == Operation::Add ? levels.AddLevel() : levels.DeleteLevel();

  EXPECT_EQ(accepted, c.accepted);
  EXPECT_EQ(levels.LastLevelIndex(), c.expectedLast);
  EXPECT_EQ(levels.CurrentLevel(), c.expectedCurrent);
  for (std::size_t slot = 0; slot < c.expectedFirstSlots.size(); ++slot) {
    EXPECT_EQ(SlotContent(levels, static_cast<int>(slot)), c.expectedFirstSlots[slot])
        << "slot " << slot;
  }
  EXPECT_EQ(SlotContent(levels, 254), c.expected254);
  EXPECT_EQ(SlotContent(levels, 255), c.expected255);
}

// Markers: slot i starts as Marker(i), written here as i + 1.
INSTANTIATE_TEST_SUITE_P(
    AddAndDelete, LevelShifting,
    ::testing::Values(
        ShiftCase{"AddOnOneLevel", Operation::Add, 0, 0, true, 1, 1, {1, Blank, 2, 3}, 254, 255},
        ShiftCase{"AddAfterTheFirstOfThree", Operation::Add, 2, 0, true, 3, 1,
                  {1, Blank, 2, 3, 4}, 254, 255},
        ShiftCase{"AddAfterTheLastOfThree", Operation::Add, 2, 2, true, 3, 3,
                  {1, 2, 3, Blank, 4}, 254, 255},
        ShiftCase{"AddAt249", Operation::Add, 249, 249, true, 250, 250, {1, 2}, 254, 255},
        ShiftCase{"AddRefusedAt250", Operation::Add, 250, 3, false, 250, 3, {1, 2, 3, 4, 5}, 255,
                  256},
        ShiftCase{"AddRefusedAt251", Operation::Add, 251, 251, false, 251, 251, {1}, 255, 256},
        ShiftCase{"AddRefusedAt255", Operation::Add, 255, 0, false, 255, 0, {1}, 255, 256},
        ShiftCase{"DeleteTheMiddleOfThree", Operation::Delete, 2, 1, true, 1, 1, {1, 3, 4},
                  256, 256},
        ShiftCase{"DeleteTheLastOfThree", Operation::Delete, 2, 2, true, 1, 1, {1, 2, 4}, 256,
                  256},
        ShiftCase{"DeleteTheFirstOfTwo", Operation::Delete, 1, 0, true, 0, 0, {2, 3}, 256, 256},
        ShiftCase{"DeleteRefusedWithOneLevel", Operation::Delete, 0, 0, false, 0, 0, {1, 2}, 255,
                  256},
        ShiftCase{"DeleteSlot255OfAFullPack", Operation::Delete, 255, 255, true, 254, 254,
                  {1, 2}, 255, 256},
        ShiftCase{"DeleteSlot254OfAFullPack", Operation::Delete, 255, 254, true, 254, 254,
                  {1, 2}, 256, 256}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(LevelSet, AddedLevelIsBlankEvenWhereAStaleSlotLay) {
  LevelSet levels;
  MarkAllSlots(levels);
  levels.SetLastLevelIndex(2);
  levels.SetCurrentLevel(2);
  ASSERT_TRUE(levels.AddLevel());
  EXPECT_EQ(SlotContent(levels, 3), BlankColour);
}

TEST(LevelSet, AddingStopsAt251Levels) {
  LevelSet levels;
  int added = 0;
  while (levels.AddLevel()) ++added;
  EXPECT_EQ(added, MaxLevelIndex);
  EXPECT_EQ(levels.LastLevelIndex(), MaxLevelIndex);
}

}  // namespace
}  // namespace quilvo
