#include "model/level_set.h"

#include <algorithm>
#include <cassert>

namespace quilvo {

namespace {
constexpr LevelTiles BlankLevel() {
  LevelTiles tiles{};
  tiles.fill(BlankColour);
  return tiles;
}
}  // namespace

LevelSet::LevelSet() : LevelSlots(LevelSlotCount) { Reset(); }

void LevelSet::Reset() {
  std::fill(LevelSlots.begin(), LevelSlots.end(), BlankLevel());
  last_level_index_ = 0;
  current_level_ = 0;
  caption_ = DefaultCaption;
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

bool LevelSet::AddLevel() {
  if (last_level_index_ >= MaxLevelIndex) return false;
  InsertLevel(current_level_ + 1, BlankLevel());
  return true;
}

bool LevelSet::DeleteLevel() {
  if (last_level_index_ == 0) return false;
  RemoveLevel(current_level_);
  return true;
}

void LevelSet::InsertLevel(int slot, const LevelTiles& tiles) {
  assert(last_level_index_ < LevelSlotCount - 1 && slot >= 0 && slot <= last_level_index_ + 1);
  // Slots slot..254 move up by one; whatever slot 255 held is lost.
  std::copy_backward(LevelSlots.begin() + slot, LevelSlots.end() - 1, LevelSlots.end());
  LevelSlots[slot] = tiles;
  ++last_level_index_;
  current_level_ = slot;
}

LevelTiles LevelSet::RemoveLevel(int slot) {
  assert(last_level_index_ > 0 && slot >= 0 && slot <= last_level_index_);
  const LevelTiles removed = LevelSlots[slot];
  // Slots slot+1..255 move down by one; slot 255 keeps its content, so 254 and 255 end up equal.
  std::copy(LevelSlots.begin() + slot + 1, LevelSlots.end(), LevelSlots.begin() + slot);
  --last_level_index_;
  if (current_level_ > slot) --current_level_;
  current_level_ = std::min(current_level_, last_level_index_);
  return removed;
}

}  // namespace quilvo
