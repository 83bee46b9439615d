// Feeds arbitrary bytes to the file reader, the level pack decoder and the check for damage.
// Whatever is accepted as a pack must come back unchanged and found sound after encoding, saving
// and reopening it, and whatever libtifiles reads as a TI-83 Plus variable the reader must read
// the same.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "formats/file_damage.h"
#include "formats/level_pack.h"
#include "formats/variable_file.h"
#include "fuzz/fuzz_support.h"
#include "model/level_set.h"

namespace fs = std::filesystem;
using namespace quilvo;
using quilvo::fuzz::WorkFolder;
using quilvo::fuzz::WriteFile;

namespace {

// The byte at 0-based index i of the loaded data; the decoder reads zeros past its end.
std::uint8_t At(std::span<const std::uint8_t> data, std::size_t i) {
  return i < data.size() ? data[i] : 0;
}

unsigned WordAt(std::span<const std::uint8_t> file, std::size_t offset) {
  return At(file, offset) | At(file, offset + 1) << 8;
}

// libtifiles and ReadVar must read the same first variable wherever both read it from the same
// bytes. The library takes the data length from the first copy (offset 57) and ReadVar from the
// second (offset 70); the library lays the variable header out by the header-length word (offset
// 55) and ReadVar always assumes 13. So the property holds where the word is 13, both copies agree
// and the length is at most what ReadVar takes whole. The library refuses a file that ends inside
// its data, and neither checks the checksum. Its name is the name field up to the first zero byte,
// where ReadVar keeps every non-zero byte of the field.
void RequireAgreementWithTiLibrary(const fs::path& path, std::span<const std::uint8_t> file,
                                   const LoadedVariable& variable) {
  const unsigned length = WordAt(file, SecondDataLengthOffset);
  if (file.size() < VariableDataOffset ||
      WordAt(file, HeaderLengthOffset) != VariableHeaderLength ||
      WordAt(file, DataLengthOffset) != length ||
      length > static_cast<unsigned>(MaxReadDataLength)) {
    return;
  }
  const std::optional<fuzz::TiLibraryFile> library = fuzz::ReadWithTiLibrary(path);
  if (!library || !library->ti83Plus || library->entries == 0) return;

  REQUIRE(library->type == variable.IVarType);
  REQUIRE(library->data.size() == static_cast<std::size_t>(variable.IVarDataLen));
  REQUIRE(library->data == variable.IVarData);

  const std::string libraryName = Utf8FromLatin1(library->name.data(), library->name.size());
  REQUIRE(variable.IVarName.starts_with(libraryName));
  const auto field = file.subspan(NameOffset, NameSize);
  const auto firstZero = std::find(field.begin(), field.end(), 0);
  if (std::all_of(firstZero, field.end(), [](std::uint8_t b) { return b == 0; })) {
    REQUIRE(variable.IVarName == libraryName);
  }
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
  fuzz::StartTiLibrary();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const fs::path input = WorkFolder() / "input.8xp";
  WriteFile(input, bytes, size);
  LoadedVariable variable;
  REQUIRE(!ReadVar(input, variable));
  RequireAgreementWithTiLibrary(input, {bytes, size}, variable);
  const std::span<const std::uint8_t> data = variable.LoadedData();

  // Accepted exactly when the first occurrence of the signature starts at position 1..10.
  const auto found =
      std::search(data.begin(), data.end(), PayloadSignature.begin(), PayloadSignature.end());
  const auto signatureIndex = static_cast<std::size_t>(found - data.begin());
  LevelSet levels;
  const bool accepted = DecodeLevelPack(data, levels);
  REQUIRE(accepted == (found != data.end() && signatureIndex < 10));
  // Open warns about a damaged pack, and only about a pack.
  const bool damaged = FindDamage(variable.FileHead).Any();
  REQUIRE(DamageWarning(variable, "FUZZ.8xp").has_value() == (accepted && damaged));
  if (!accepted) return 0;

  const Bytes payload = EncodeLevelPack(levels);
  RequireSameBytes(data, signatureIndex, payload);

  LevelSet again;
  const fs::path saved = WorkFolder() / "again.8xp";
  if (payload.size() <= MaxPayloadSize) {
    REQUIRE(!WriteVar(saved, "AGAIN.8xp", payload));
    LoadedVariable reread;
    REQUIRE(!ReadVar(saved, reread));
    REQUIRE(!FindDamage(reread.FileHead).Any());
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
