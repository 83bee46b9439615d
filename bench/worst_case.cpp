/*
 * Builds the benchmark's largest level pack in memory, makes a temporary folder for it and writes
 * it there, aborting with a reason on stderr when the folder or the file cannot be made.
 */
#include "worst_case.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "formats/level_pack.h"
#include "formats/variable_file.h"

namespace quilvo::bench {

LevelSet WorstCasePack(int lastLevelIndex) {
  LevelSet levels;
  levels.SetLastLevelIndex(lastLevelIndex);
  for (int j = 0; j <= lastLevelIndex; ++j) {
    for (int k = 0; k < InteriorTileCount; ++k) {
      const int tile = InteriorTile(k);
      // Row plus column plus level: row 2, column 3 gives 5 on level 0, blank, and 6 on level 1,
      // painted.
      const bool painted = (tile / GridColumns + tile % GridColumns + j) % 2 == 0;
      levels.SetTile(j, tile, painted ? PaintedColour : BlankColour);
    }
  }
  std::string caption;
  for (int i = 0; i < 64; ++i) caption += "\u00E9";  // two UTF-8 bytes, one stored byte
  levels.SetCaption(caption);
  return levels;
}

TempDir::TempDir() {
  // mkdtemp replaces the six X's in place, so the pattern must be writable and end in them.
  std::string pattern = (std::filesystem::temp_directory_path() / "quilvo-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void WritePackFile(const std::filesystem::path& path, const LevelSet& levels) {
  if (const FileError error = WriteVar(path, path.filename().string(), EncodeLevelPack(levels))) {
    std::fprintf(stderr, "%s\n", error->c_str());
    std::abort();
  }
}

}  // namespace quilvo::bench
