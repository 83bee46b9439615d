// Feeds arbitrary bytes to the file reader and the level pack decoder. Whatever is accepted as a
// pack must come back unchanged after encoding, saving and reopening it.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "formats/level_pack.h"
#include "formats/variable_file.h"
#include "model/level_set.h"

namespace fs = std::filesystem;
using namespace quilvo;

// Aborts with the failed condition, so that the crash report says which property broke.
#define REQUIRE(condition)                                                          \
  do {                                                                              \
    if (!(condition)) {                                                             \
      std::fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                 \
    }                                                                               \
  } while (false)

namespace {

// One folder per process, so that parallel jobs never share files. Never freed: the exit handler
// that removes the folder still needs it.
const fs::path* workFolder = nullptr;

void RemoveWorkFolder() {
  std::error_code ec;
  fs::remove_all(*workFolder, ec);
}

void WriteFile(const fs::path& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  REQUIRE(file != nullptr);
  REQUIRE(size == 0 || std::fwrite(data, 1, size, file) == size);
  REQUIRE(std::fclose(file) == 0);
}

// The byte at 0-based index i of the loaded data; the decoder reads zeros past its end.
std::uint8_t At(std::span<const std::uint8_t> data, std::size_t i) {
  return i < data.size() ? data[i] : 0;
}

// Re-encoding a decoded pack must give back the input's own bytes from the signature on, padded
// with zeros where the data ended and with the six unused bits of each record clear. A round trip
// alone would miss a fault that the encoder and the decoder share, such as the bit order.
void RequireSameBytes(std::span<const std::uint8_t> data, std::size_t signatureIndex,
                      const Bytes& payload) {
  const std::size_t captionEnd =
      std::find(payload.begin() + PayloadSignature.size(), payload.end(), 0) - payload.begin();
  REQUIRE(captionEnd + 1 < payload.size());
  const std::size_t firstRecord = captionEnd + 2;
  const int n = payload[captionEnd + 1];
  REQUIRE(payload.size() == firstRecord + LevelRecordSize * (n + 1));
  for (std::size_t k = 0; k < payload.size(); ++k) {
    std::uint8_t expected = At(data, signatureIndex + k);
    if (k >= firstRecord && (k - firstRecord) % LevelRecordSize == LevelRecordSize - 1) {
      expected &= 0xC0;
    }
    REQUIRE(payload[k] == expected);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  workFolder = new fs::path(fs::temp_directory_path() /
                            ("quilvo-fuzz-" + std::to_string(static_cast<long>(getpid()))));
  fs::create_directories(*workFolder);
  std::atexit(RemoveWorkFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const fs::path input = *workFolder / "input.8xp";
  WriteFile(input, bytes, size);
  LoadedVariable variable;
  REQUIRE(!ReadVar(input, variable));
  const std::span<const std::uint8_t> data = variable.LoadedData();

  // Accepted exactly when the first occurrence of the signature starts at position 1..10.
  const auto found = std::search(data.begin(), data.end(), PayloadSignature.begin(),
                                 PayloadSignature.end());
  const auto signatureIndex = static_cast<std::size_t>(found - data.begin());
  LevelSet levels;
  const bool accepted = DecodeLevelPack(data, levels);
  REQUIRE(accepted == (found != data.end() && signatureIndex < 10));
  if (!accepted) return 0;

  const Bytes payload = EncodeLevelPack(levels);
  RequireSameBytes(data, signatureIndex, payload);

  LevelSet again;
  const fs::path saved = *workFolder / "again.8xp";
  if (payload.size() <= MaxPayloadSize) {
    REQUIRE(!WriteVar(saved, "AGAIN.8xp", payload));
    LoadedVariable reread;
    REQUIRE(!ReadVar(saved, reread));
    REQUIRE(DecodeLevelPack(reread.LoadedData(), again));
  } else {
    // Too long to read back whole from a file, so the writer refuses it; the pack still has to
    // decode from memory, behind its size word as a file would hold it.
    REQUIRE(WriteVar(saved, "AGAIN.8xp", payload).has_value());
    const auto word = NumToWord(static_cast<std::int32_t>(payload.size()));
    Bytes stored(word.begin(), word.end());
    stored.insert(stored.end(), payload.begin(), payload.end());
    REQUIRE(DecodeLevelPack(stored, again));
  }

  REQUIRE(again.Caption() == levels.Caption());
  REQUIRE(again.LastLevelIndex() == levels.LastLevelIndex());
  for (int j = 0; j <= levels.LastLevelIndex(); ++j) {
    for (int k = 0; k < InteriorTileCount; ++k) {
      REQUIRE(again.GetTile(j, InteriorTile(k)) == levels.GetTile(j, InteriorTile(k)));
    }
  }
  return 0;
}
