#pragma once

#include <array>
#include <cstdint>
#include <optional>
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
// The highest last level index that AddLevel produces; loaded packs may go up to 255.
inline constexpr int MaxLevelIndex = 250;

inline constexpr const char* DefaultCaption = "Quilvo Level File";

// The 220 tile colours of one level, by tile index (20 * row + column).
using LevelTiles = std::array<TileColour, TileCount>;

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

  int LastLevelIndex() const { return last_level_index_; }
  // Touches no slot; pulls the current level down to n when it lay above.
  void SetLastLevelIndex(int n);

  int CurrentLevel() const { return current_level_; }
  void SetCurrentLevel(int n);

  // Inserts a blank level after the current one and makes it current. Refused (false, nothing
  // changed) once LastLevelIndex has reached MaxLevelIndex.
  bool AddLevel();
  // Removes the current level; the one after it takes its number, or the one before when it was
  // the last. Refused (false, nothing changed) when only one level is left.
  bool DeleteLevel();

  // Puts the tiles in at slot (0..LastLevelIndex + 1): levels slot..254 move up by one and the
  // former content of slot 255 is lost. The new level becomes current. Refused (false, nothing
  // changed) once LastLevelIndex has reached MaxLevelIndex, or when slot lies past the level after
  // the last. tiles may be a level of this set.
  bool InsertLevel(int slot, const LevelTiles& tiles);
  // Takes out the level at slot (0..LastLevelIndex) and returns its tiles: the slots after it move
  // down by one and slot 255 keeps its content. When slot is the current level, the current level
  // follows DeleteLevel's rule; otherwise it stays on the same level, so its number drops by one
  // when the removed level lay before it. Refused (empty, nothing changed) when only one level is
  // left or slot is not in use.
  std::optional<LevelTiles> RemoveLevel(int slot);
  // Undoes RemoveLevel(slot): InsertLevel without the limit of added levels, so a pack of up to
  // 256 levels comes back whole, slot 255 included. Refused (false, nothing changed) only when all
  // 256 slots are in use or slot lies past the level after the last.
  bool RestoreLevel(int slot, const LevelTiles& tiles);
  // Inserts a copy of the current level after it and makes the copy current. Refused (false,
  // nothing changed) at the same limit as AddLevel.
  bool DuplicateLevel();
  // Moves the level at from to position to (both 0..LastLevelIndex); the levels between shift by
  // one towards from, and the moved level becomes current. With neighbours this swaps the two.
  // Refused (false, nothing changed) when either lies outside the levels in use.
  bool MoveLevel(int from, int to);

  const std::string& Caption() const { return caption_; }
  // The caption as UTF-8 text.
  void SetCaption(std::string caption) { caption_ = std::move(caption); }

 private:
  static constexpr LevelTiles BlankTiles = BlankLevel();

  // Slots 0 up to the last one stored; every slot past them is blank. A slot is stored once
  // something other than blank is written to it or moved into it, so that a new pack does not take
  // the memory of 256 blank levels.
  std::vector<LevelTiles> LevelSlots;
  int last_level_index_ = 0;
  int current_level_ = 0;
  std::string caption_;

  int StoredSlots() const { return static_cast<int>(LevelSlots.size()); }
  // The stored tiles of slot, storing blank slots up to it first.
  LevelTiles& Store(int slot);
  // Inserts at slot while LastLevelIndex is below limit.
  bool InsertBelowLimit(int slot, const LevelTiles& tiles, int limit);
};

}  // namespace quilvo
