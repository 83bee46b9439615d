#pragma once

// What the fuzz targets share: a checked condition that says which property broke, the checks of
// a pack that a reader gave, a folder of their own for the files they write, and a reading of a
// file by libtifiles.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/level_set.h"

// Aborts with the failed condition, so that the crash report says which property broke.
#define REQUIRE(condition)                                                         \
  do {                                                                             \
    if (!(condition)) {                                                            \
      std::fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                \
    }                                                                              \
  } while (false)

namespace quilvo::fuzz {

// Whether the text is all UTF-8.
bool IsUtf8(std::string_view text);

// Whether two packs have the same caption and levels 0..N.
bool SamePack(const LevelSet& a, const LevelSet& b);

// Whether every tile of levels 0..N is blank, or painted in the interior, as a reader leaves them.
bool HoldsOnlyBlankAndPaintedInterior(const LevelSet& levels);

// A folder for this process alone under TMPDIR, so that parallel jobs never share files; removed
// when the process exits normally. Created on the first call.
const std::filesystem::path& WorkFolder();

void WriteFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size);

// The first variable of a file as libtifiles read it, with what it said of the whole file.
struct TiLibraryFile {
  bool ti83Plus = false;             // the signature names the TI-83 Plus
  unsigned entries = 0;              // variables found in the data section
  std::uint16_t checksum = 0;        // computed by the library over the data section
  std::uint16_t storedChecksum = 0;  // as the file holds it
  // Of the first variable, when there is one:
  std::uint8_t type = 0;
  std::vector<std::uint8_t> name;  // the name field's bytes up to its first zero (at most 8)
  std::vector<std::uint8_t> data;  // the variable's data, its own size word included
};

// Starts libtifiles and silences its log; call once before ReadWithTiLibrary.
void StartTiLibrary();

// libtifiles' reading of the file at path (whose name must end in .8xp), or nothing when the
// library refused it.
std::optional<TiLibraryFile> ReadWithTiLibrary(const std::filesystem::path& path);

}  // namespace quilvo::fuzz
