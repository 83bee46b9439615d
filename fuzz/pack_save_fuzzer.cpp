// Builds a level pack from a fuzzed caption (any bytes, UTF-8 or not) and fuzzed levels, saves it
// as the editor does, and checks the file twice: with libtifiles, as a TI file tool loads it, and
// by reading and decoding it again.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "formats/file_damage.h"
#include "formats/latin1.h"
#include "formats/level_pack.h"
#include "formats/variable_file.h"
#include "fuzz/fuzz_support.h"
#include "model/level_set.h"

namespace fs = std::filesystem;
using namespace quilvo;

namespace {

constexpr const char* FileTitle = "FUZZ.8xp";
const Bytes ProgramName = {'F', 'U', 'Z', 'Z'};

// Two bits a tile choose its colour: blank, painted, or a colour a bit off blank, which counts as
// painted all the same.
constexpr std::array<TileColour, 4> Colours = {BlankColour, PaintedColour, BlankColour | 0x01000000,
                                               BlankColour ^ 0x00000001};

bool IsBorder(int tile) {
  const int row = tile / GridColumns;
  const int column = tile % GridColumns;
  return row == 0 || row == GridRows - 1 || column == 0 || column == GridColumns - 1;
}

// Every tile of levels 0..N from the input, border included, two bits each; tiles past the end of
// the input stay blank.
void FillLevels(FuzzedDataProvider& input, LevelSet& levels) {
  for (int j = 0; j <= levels.LastLevelIndex(); ++j) {
    for (int tile = 0; tile < TileCount; tile += 4) {
      if (input.remaining_bytes() == 0) return;
      const std::uint8_t bits = input.ConsumeIntegral<std::uint8_t>();
      for (int k = 0; k < 4; ++k) levels.SetTile(j, tile + k, Colours[(bits >> (2 * k)) & 3]);
    }
  }
}

void RequireLoadsInTiLibrary(const fs::path& path, const Bytes& payload) {
  const std::optional<fuzz::TiLibraryFile> library = fuzz::ReadWithTiLibrary(path);
  REQUIRE(library.has_value());
  REQUIRE(library->ti83Plus);
  REQUIRE(library->entries == 1);
  REQUIRE(library->checksum == library->storedChecksum);
  REQUIRE(library->type == ProtectedProgramType);
  REQUIRE(library->name == ProgramName);
  REQUIRE(library->data.size() == payload.size() + 2);
  REQUIRE((library->data[0] | library->data[1] << 8) == static_cast<int>(payload.size()));
  REQUIRE(std::equal(payload.begin(), payload.end(), library->data.begin() + 2));
}

void RequireReadsBack(const fs::path& path, const LevelSet& source, const Bytes& payload) {
  LoadedVariable variable;
  REQUIRE(!ReadVar(path, variable));
  REQUIRE(!FindDamage(variable.FileHead).Any());
  LevelSet loaded;
  REQUIRE(DecodeLevelPack(variable.LoadedData(), loaded));

  // The caption is stored as ISO 8859-1 without a zero byte, which would end it early.
  const Bytes stored = Latin1FromUtf8(source.Caption());
  const auto captionStart = payload.begin() + PayloadSignature.size();
  REQUIRE(std::equal(stored.begin(), stored.end(), captionStart));
  REQUIRE(std::find(captionStart, captionStart + stored.size(), 0) == captionStart + stored.size());
  REQUIRE(loaded.Caption() == Utf8FromLatin1(stored.data(), stored.size()));

  REQUIRE(loaded.LastLevelIndex() == source.LastLevelIndex());
  for (int j = 0; j <= source.LastLevelIndex(); ++j) {
    for (int tile = 0; tile < TileCount; ++tile) {
      const bool blank = IsBorder(tile) || source.GetTile(j, tile) == BlankColour;
      REQUIRE(loaded.GetTile(j, tile) == (blank ? BlankColour : PaintedColour));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::StartTiLibrary();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider input(bytes, size);
  LevelSet levels;
  levels.SetLastLevelIndex(input.ConsumeIntegral<std::uint8_t>());
  levels.SetCaption(input.ConsumeBytesAsString(input.ConsumeIntegral<std::uint16_t>()));
  FillLevels(input, levels);
  const Bytes payload = EncodeLevelPack(levels);

  const fs::path path = fuzz::WorkFolder() / FileTitle;
  std::error_code ec;
  fs::remove(path, ec);
  const FileError error = WriteVar(path, FileTitle, payload);
  if (payload.size() > MaxPayloadSize) {
    // Too long to read back whole: refused, and nothing written.
    REQUIRE(error.has_value());
    REQUIRE(!fs::exists(path));
    return 0;
  }
  REQUIRE(!error);
  REQUIRE(fs::file_size(path) == FileOverhead + payload.size());
  RequireLoadsInTiLibrary(path, payload);
  RequireReadsBack(path, levels, payload);
  return 0;
}
