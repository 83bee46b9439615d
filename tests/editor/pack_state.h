#pragma once

#include <string>
#include <vector>

#include "model/level_set.h"

namespace quilvo::testing {

// Everything of the pack that a step may change, the slots out of view included.
struct PackState {
  std::vector<LevelTiles> tiles;
  int last = 0;
  int current = 0;
  std::string caption;
  bool operator==(const PackState&) const = default;
};

inline PackState StateOf(const LevelSet& levels) {
  PackState state;
  for (int slot = 0; slot < LevelSlotCount; ++slot) state.tiles.push_back(levels.Level(slot));
  state.last = levels.LastLevelIndex();
  state.current = levels.CurrentLevel();
  state.caption = levels.Caption();
  return state;
}

}  // namespace quilvo::testing
