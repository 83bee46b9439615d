// Writes a small level pack with the project's own writer, for tests that need a real .8xp file.
// Usage: write_pack PATH; the variable is named after the file's name.
#include <cstdio>
#include <filesystem>

#include "formats/level_pack.h"
#include "formats/variable_file.h"
#include "model/level_set.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_pack PATH\n");
    return 2;
  }
  const std::filesystem::path path(argv[1]);
  quilvo::LevelSet levels;
  levels.SetCaption("Command line");
  levels.AddLevel();
  levels.SetTile(1, quilvo::InteriorTile(0), quilvo::PaintedColour);
  if (const quilvo::FileError error =
          quilvo::WriteVar(path, path.filename().string(), quilvo::EncodeLevelPack(levels))) {
    std::fprintf(stderr, "write_pack: %s\n", error->c_str());
    return 1;
  }
  return 0;
}
