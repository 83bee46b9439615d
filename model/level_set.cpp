#include "model/level_set.h"

#include <algorithm>
#include <cassert>

namespace quilvo {

LevelTiles ClearedLevel(const LevelTiles& tiles) {
  LevelTiles cleared = tiles;
  for (int k = 0; k < InteriorTileCount; ++k) cleared[InteriorTile(k)] = BlankColour;
  return cleared;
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
  last_level_index_ = 0;
  current_level_ = 0;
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
  last_level_index_ = n;
  current_level_ = std::min(current_level_, n);
}

void LevelSet::SetCurrentLevel(int n) {
  assert(n >= 0 && n <= last_level_index_);
  current_level_ = n;
}

bool LevelSet::AddLevel() { return InsertLevel(current_level_ + 1, BlankLevel()); }

bool LevelSet::DeleteLevel() { return RemoveLevel(current_level_).has_value(); }

bool LevelSet::InsertLevel(int slot, const LevelTiles& tiles) {
  return InsertBelowLimit(slot, tiles, MaxLevelIndex);
}

bool LevelSet::RestoreLevel(int slot, const LevelTiles& tiles) {
  return InsertBelowLimit(slot, tiles, LevelSlotCount - 1);
}

bool LevelSet::InsertBelowLimit(int slot, const LevelTiles& tiles, int limit) {
  assert(slot >= 0);
  if (last_level_index_ >= limit || slot > last_level_index_ + 1) return false;
  // A copy first: tiles may be one of the slots that are about to move.
  const LevelTiles inserted = tiles;
  // Slots slot..254 move up by one; whatever slot 255 held is lost. Past the stored slots only
  // blank slots move, so a blank level put in there changes nothing stored.
  if (slot < StoredSlots() || inserted != BlankTiles) {
    if (StoredSlots() == LevelSlotCount) LevelSlots.pop_back();
    if (slot > StoredSlots()) Store(slot - 1);
    LevelSlots.reserve(LevelSlotCount);
    LevelSlots.insert(LevelSlots.begin() + slot, inserted);
  }
  ++last_level_index_;
  current_level_ = slot;
  return true;
}

std::optional<LevelTiles> LevelSet::RemoveLevel(int slot) {
  assert(slot >= 0);
  if (last_level_index_ == 0 || slot > last_level_index_) return std::nullopt;
  LevelTiles removed = Level(slot);
  // Slots slot+1..255 move down by one; slot 255 keeps its content, so 254 and 255 end up equal.
  // Past the stored slots all are blank, and stay so.
  if (slot < StoredSlots()) {
    if (StoredSlots() == LevelSlotCount) {
      std::copy(LevelSlots.begin() + slot + 1, LevelSlots.end(), LevelSlots.begin() + slot);
    } else {
      LevelSlots.erase(LevelSlots.begin() + slot);
    }
  }
  --last_level_index_;
  if (slot < current_level_) --current_level_;
  current_level_ = std::min(current_level_, last_level_index_);
  return removed;
}

bool LevelSet::DuplicateLevel() { return InsertLevel(current_level_ + 1, Level(current_level_)); }

bool LevelSet::MoveLevel(int from, int to) {
  if (from < 0 || to < 0 || from > last_level_index_ || to > last_level_index_) return false;
  Store(std::max(from, to));
  const auto first = LevelSlots.begin();
  if (from < to) {
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
  current_level_ = to;
  return true;
}

}  // namespace quilvo
