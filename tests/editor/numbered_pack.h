#pragma once

#include "model/level_set.h"

namespace quilvo::testing {

// Level j shows j in binary on the first eight interior tiles, so that every level differs from
// every other; level 0 is blank.
inline LevelSet NumberedPack(int levelCount) {
  LevelSet levels;
  levels.SetLastLevelIndex(levelCount - 1);
  for (int j = 0; j < levelCount; ++j) {
    for (int bit = 0; bit < 8; ++bit) {
      if (j >> bit & 1) levels.SetTile(j, InteriorTile(bit), PaintedColour);
    }
  }
  return levels;
}

}  // namespace quilvo::testing
