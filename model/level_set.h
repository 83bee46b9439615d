#pragma once

#include <array>
#include <cstdint>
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

// The in-memory level pack: 256 slots of tiles, the slots in use (0..LastLevelIndex), the current
// level and the caption. Callers keep slots in 0..255, tiles in 0..219 and the current level within
// 0..LastLevelIndex; the only refusals are those of AddLevel and DeleteLevel.
class LevelSet {
 public:
  LevelSet();

  // Every tile of every slot blank, one level, level 0 current, the default caption.
  void Reset();

  TileColour GetTile(int slot, int tile) const { return LevelSlots[slot][tile]; }
  // Stores the colour unchanged, whatever its value.
  void SetTile(int slot, int tile, TileColour colour) { LevelSlots[slot][tile] = colour; }
  const LevelTiles& Level(int slot) const { return LevelSlots[slot]; }
  void SetLevel(int slot, const LevelTiles& tiles) { LevelSlots[slot] = tiles; }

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

  // Inserts tiles as level slot (0..LastLevelIndex + 1) and makes it current; the levels from slot
  // on move up by one, and whatever slot 255 held is lost. No limit but the 256 slots: callers keep
  // LastLevelIndex below 255. Undo puts removed levels back with it.
  void InsertLevel(int slot, const LevelTiles& tiles);
  // Removes level slot (0..LastLevelIndex) and returns its tiles; the levels after it move down by
  // one and slot 255 keeps its content. The current level follows DeleteLevel's rule when it was
  // the one removed, and keeps naming the same level otherwise. Callers keep two levels or more.
  LevelTiles RemoveLevel(int slot);

  const std::string& Caption() const { return caption_; }
  // The caption as UTF-8 text.
  void SetCaption(std::string caption) { caption_ = std::move(caption); }

 private:
  std::vector<LevelTiles> LevelSlots;
  int last_level_index_ = 0;
  int current_level_ = 0;
  std::string caption_;
};

}  // namespace quilvo
