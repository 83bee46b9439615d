#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quilvo {

// A tile colour, laid out 0x00BBGGRR.
using TileColour = std::uint32_t;

inline constexpr TileColour BlankColour = 0x00800000;    // navy
inline constexpr TileColour PaintedColour = 0x000000FF;  // red

inline constexpr int GridColumns = 20;
inline constexpr int GridRows = 11;
inline constexpr int TileCount = GridColumns * GridRows;
inline constexpr int InteriorColumns = GridColumns - 2;
inline constexpr int InteriorRows = GridRows - 2;
inline constexpr int InteriorTileCount = InteriorColumns * InteriorRows;
static_assert(TileCount == 220 && InteriorTileCount == 162);

inline constexpr int LevelSlotCount = 256;
// The highest last level index that AddLevel produces; loaded packs may go up to MaxSlotIndex.
inline constexpr int MaxLevelIndex = 250;
inline constexpr int MaxSlotIndex = LevelSlotCount - 1;

inline constexpr const char* DefaultCaption = "Quilvo Level File";

// The 220 tile colours of one level, by tile index (20 * row + column).
using LevelTiles = std::array<TileColour, TileCount>;
// A set of tiles of one level, by tile index.
using TileMask = std::bitset<TileCount>;

// Tile index of interior position k (0..161): rows 1..9, columns 1..18, row by row.
constexpr int InteriorTile(int k) {
  return GridColumns * (1 + k / InteriorColumns) + 1 + k % InteriorColumns;
}
static_assert(InteriorTile(0) == 21 && InteriorTile(17) == 38 && InteriorTile(18) == 41 &&
              InteriorTile(161) == 198);

// Whether a tile index (0..219) lies in rows 1..9 and columns 1..18.
constexpr bool IsInteriorTile(int tile) {
  const int row = tile / GridColumns;
  const int column = tile % GridColumns;
  return row >= 1 && row <= InteriorRows && column >= 1 && column <= InteriorColumns;
}
static_assert(IsInteriorTile(21) && IsInteriorTile(198) && !IsInteriorTile(20) &&
              !IsInteriorTile(39) && !IsInteriorTile(199) && !IsInteriorTile(201));

// Every tile blank.
constexpr LevelTiles BlankLevel() {
  LevelTiles tiles{};
  tiles.fill(BlankColour);
  return tiles;
}
// A tile's colour flipped: blank to PaintedColour, any other colour to BlankColour.
constexpr TileColour FlippedColour(TileColour colour) {
  return colour == BlankColour ? PaintedColour : BlankColour;
}

// The level with every interior tile blank; the ring keeps its colours.
LevelTiles ClearedLevel(const LevelTiles& tiles);
// The level with the interior tiles of another; the ring keeps its colours.
LevelTiles WithInterior(const LevelTiles& tiles, const LevelTiles& interiorFrom);
// The level with every interior tile's colour flipped; the ring keeps its colours.
LevelTiles InvertedLevel(const LevelTiles& tiles);

// The in-memory level pack: 256 slots of tiles, the slots in use (0..LastLevelIndex), the current
// level and the caption. Callers keep slots in 0..255, tiles in 0..219 and the current level within
// 0..LastLevelIndex; operations that can be refused say so and then change nothing.
class LevelSet {
 public:
  LevelSet();

  // Every tile of every slot blank, one level, level 0 current, the default caption.
  void Reset();

  TileColour GetTile(int slot, int tile) const { return Level(slot)[tile]; }
  // Stores the colour unchanged, whatever its value.
  void SetTile(int slot, int tile, TileColour colour) {
    if (slot < StoredSlots()) {
      LevelSlots[slot][tile] = colour;
    } else if (colour != BlankColour) {
      Store(slot)[tile] = colour;
    }
  }
  const LevelTiles& Level(int slot) const {
    return slot < StoredSlots() ? LevelSlots[slot] : BlankTiles;
  }
  // Replaces all 220 tiles of a slot, in use or not; no other slot, count or current level moves.
  void SetLevel(int slot, const LevelTiles& tiles);
  // The tiles of a slot, to be overwritten in place; the slot is stored from now on, blank or not.
  LevelTiles& StoredLevel(int slot) { return Store(slot); }

  int LastLevelIndex() const { return lastLevelIndex_; }
  // Touches no slot; pulls the current level down to n when it lay above.
  void SetLastLevelIndex(int n);

  int CurrentLevel() const { return currentLevel_; }
  void SetCurrentLevel(int n);

  // Inserts a blank level after the current one and makes it current. Refused (false, nothing
  // changed) once LastLevelIndex has reached MaxLevelIndex.
  bool AddLevel();
  // Removes the current level; the one after it takes its number, or the one before when it was
  // the last. Refused (false, nothing changed) when only one level is left.
  bool DeleteLevel();

  // Inserts the levels, in order, at position at (0..LastLevelIndex + 1): the levels from there on
  // move up by their number, and what the last slots held is lost. The first inserted level
  // becomes current. Refused (false, nothing changed) when at lies past the level after the last,
  // when there is nothing to insert, or when the last level index would pass lastLevelLimit:
  // MaxLevelIndex for levels the user adds, MaxSlotIndex to put back levels that were taken out.
  // The levels may be levels of this set.
  bool InsertLevels(int at, std::span<const LevelTiles> levels, int lastLevelLimit = MaxLevelIndex);
  // Takes out the levels at the positions (ascending, distinct, within the levels in use) and
  // returns their tiles in that order: the levels after each move down by one, and the last slot
  // keeps its content. A current level that is taken out gives its place to the first level after
  // it that stays, or to the new last level when none does; otherwise the current level stays the
  // same level. Refused (empty, nothing changed) when nothing or every level would be taken out,
  // or a position is not that of a level in use.
  std::optional<std::vector<LevelTiles>> RemoveLevels(std::span<const int> positions);
  // Puts the levels at positions first..first + n - 1 in a new order: order (n entries, a
  // permutation of those positions) names, for each position from first on, the position its
  // level comes from. The current level stays the same level, wherever it moves. Refused (false,
  // nothing changed) when order is no such permutation within the levels in use.
  bool ReorderLevels(int first, std::span<const int> order);

  const std::string& Caption() const { return caption_; }
  // The caption as UTF-8 text.
  void SetCaption(std::string caption) { caption_ = std::move(caption); }

 private:
  static constexpr LevelTiles BlankTiles = BlankLevel();

  // Slots 0 up to the last one stored; every slot past them is blank. A slot is stored once
  // something other than blank is written to it or moved into it, so that a new pack does not take
  // the memory of 256 blank levels.
  std::vector<LevelTiles> LevelSlots;
  int lastLevelIndex_ = 0;
  int currentLevel_ = 0;
  std::string caption_;

  int StoredSlots() const { return static_cast<int>(LevelSlots.size()); }
  // The stored tiles of slot, storing blank slots up to it first.
  LevelTiles& Store(int slot);
};

}  // namespace quilvo
