#pragma once

#include <gtest/gtest.h>

#include "formats/latin1.h"
#include "model/level_set.h"

namespace quilvo::testing {

// A pack of count levels whose tiles differ from level to level, with the caption's stored bytes.
inline LevelSet CraftedPack(int count, const Bytes& captionBytes) {
  LevelSet levels;
  levels.SetLastLevelIndex(count - 1);
  for (int j = 0; j < count; ++j) {
    for (int k = 0; k < InteriorTileCount; ++k) {
      if ((k * 7 + j * 13) % 5 < 2) levels.SetTile(j, InteriorTile(k), PaintedColour);
    }
  }
  levels.SetCaption(Utf8FromLatin1(captionBytes.data(), captionBytes.size()));
  return levels;
}

// A pack read back is the one written: its caption and levels, level 0 current.
inline void ExpectSamePack(const LevelSet& read, const LevelSet& written) {
  EXPECT_EQ(read.Caption(), written.Caption());
  ASSERT_EQ(read.LastLevelIndex(), written.LastLevelIndex());
  for (int j = 0; j <= written.LastLevelIndex(); ++j) {
    EXPECT_EQ(read.Level(j), written.Level(j)) << "level " << j + 1;
  }
  EXPECT_EQ(read.CurrentLevel(), 0);
}

}  // namespace quilvo::testing
