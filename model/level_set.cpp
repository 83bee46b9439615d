#include "model/level_set.h"

#include <algorithm>
#include <cassert>

namespace quilvo {

LevelTiles ClearedLevel(const LevelTiles& tiles) {
  LevelTiles cleared = tiles;
  for (int k = 0; k < InteriorTileCount; ++k) cleared[InteriorTile(k)] = BlankColour;
  return cleared;
}

LevelTiles WithInterior(const LevelTiles& tiles, const LevelTiles& interiorFrom) {
  LevelTiles result = tiles;
  for (int k = 0; k < InteriorTileCount; ++k)
    result[InteriorTile(k)] = interiorFrom[InteriorTile(k)];
  return result;
}

LevelTiles InvertedLevel(const LevelTiles& tiles) {
  LevelTiles inverted = tiles;
  for (int k = 0; k < InteriorTileCount; ++k) {
    TileColour& tile = inverted[InteriorTile(k)];
    tile = FlippedColour(tile);
  }
  return inverted;
}

LevelSet::LevelSet() { Reset(); }

void LevelSet::Reset() {
  LevelSlots.clear();
  lastLevelIndex_ = 0;
  currentLevel_ = 0;
  caption_ = DefaultCaption;
}

void LevelSet::SetLevel(int slot, const LevelTiles& tiles) {
  if (slot < StoredSlots() || tiles != BlankTiles) Store(slot) = tiles;
}

LevelTiles& LevelSet::Store(int slot) {
  assert(slot >= 0 && slot < LevelSlotCount);
  if (slot >= StoredSlots()) {
    // Room for all at once, so that stored slots never move in memory; the memory of a slot is
    // touched only once it is stored.
    LevelSlots.reserve(LevelSlotCount);
    LevelSlots.resize(static_cast<std::size_t>(slot) + 1, BlankTiles);
  }
  return LevelSlots[slot];
}

void LevelSet::SetLastLevelIndex(int n) {
  assert(n >= 0 && n < LevelSlotCount);
  lastLevelIndex_ = n;
  currentLevel_ = std::min(currentLevel_, n);
}

void LevelSet::SetCurrentLevel(int n) {
  assert(n >= 0 && n <= lastLevelIndex_);
  currentLevel_ = n;
}

bool LevelSet::AddLevel() {
  const LevelTiles blank = BlankLevel();
  return InsertLevels(currentLevel_ + 1, {&blank, 1});
}

bool LevelSet::DeleteLevel() {
  const int current = currentLevel_;
  return RemoveLevels({&current, 1}).has_value();
}

bool LevelSet::InsertLevels(int at, std::span<const LevelTiles> levels, int lastLevelLimit) {
  const int count = static_cast<int>(levels.size());
  if (at < 0 || at > lastLevelIndex_ + 1 || count == 0 ||
      lastLevelIndex_ + count > lastLevelLimit || lastLevelIndex_ + count > MaxSlotIndex) {
    return false;
  }
  // Past the stored slots only blank slots move, so blank levels put in there change nothing
  // stored.
  const bool allBlank = std::all_of(levels.begin(), levels.end(),
                                    [](const LevelTiles& tiles) { return tiles == BlankTiles; });
  if (at < StoredSlots() || !allBlank) {
    // A copy first: the levels may be slots that are about to move.
    const std::vector<LevelTiles> inserted(levels.begin(), levels.end());
    if (at > StoredSlots()) Store(at - 1);
    LevelSlots.reserve(LevelSlotCount);
    LevelSlots.insert(LevelSlots.begin() + at, inserted.begin(), inserted.end());
    if (StoredSlots() > LevelSlotCount) LevelSlots.resize(LevelSlotCount);
  }
  lastLevelIndex_ += count;
  currentLevel_ = at;
  return true;
}

std::optional<std::vector<LevelTiles>> LevelSet::RemoveLevels(std::span<const int> positions) {
  const int count = static_cast<int>(positions.size());
  if (count == 0 || count > lastLevelIndex_) return std::nullopt;
  for (int i = 0; i < count; ++i) {
    if (positions[i] < 0 || positions[i] > lastLevelIndex_ ||
        (i > 0 && positions[i] <= positions[i - 1])) {
      return std::nullopt;
    }
  }
  std::vector<LevelTiles> removed;
  removed.reserve(positions.size());
  // The levels kept before the current one: where it stands afterwards, or where the first level
  // after it that stays stands when it is taken out itself.
  int keptBeforeCurrent = currentLevel_;
  for (const int position : positions) {
    removed.push_back(Level(position));
    if (position < currentLevel_) --keptBeforeCurrent;
  }
  // From the last position down, so that the ones before stay where they are. Each slot after it
  // moves down by one and the last slot keeps its content; past the stored slots all are blank,
  // and stay so.
  for (auto position = positions.rbegin(); position != positions.rend(); ++position) {
    if (*position >= StoredSlots()) continue;
    const LevelTiles last = LevelSlots.back();
    LevelSlots.erase(LevelSlots.begin() + *position);
    if (StoredSlots() == LevelSlotCount - 1) LevelSlots.push_back(last);
  }
  lastLevelIndex_ -= count;
  currentLevel_ = std::min(keptBeforeCurrent, lastLevelIndex_);
  return removed;
}

bool LevelSet::ReorderLevels(int first, std::span<const int> order) {
  const int count = static_cast<int>(order.size());
  if (first < 0 || count == 0 || first + count - 1 > lastLevelIndex_) return false;
  std::vector<bool> taken(static_cast<std::size_t>(count), false);
  for (const int from : order) {
    if (from < first || from >= first + count || taken[from - first]) return false;
    taken[from - first] = true;
  }
  Store(first + count - 1);
  const std::vector<LevelTiles> before(LevelSlots.begin() + first,
                                       LevelSlots.begin() + first + count);
  int current = currentLevel_;
  for (int i = 0; i < count; ++i) {
    LevelSlots[first + i] = before[order[i] - first];
    if (order[i] == currentLevel_) current = first + i;
  }
  currentLevel_ = current;
  return true;
}

}  // namespace quilvo
