#include "formats/file_damage.h"

#include <algorithm>

#include "formats/level_pack.h"

namespace quilvo {

namespace {

std::uint8_t ByteAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return offset < bytes.size() ? bytes[offset] : 0;
}

unsigned WordAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return ByteAt(bytes, offset) | ByteAt(bytes, offset + 1) << 8u;
}

std::string Count(std::size_t count, const char* thing) {
  return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

std::string LevelsFault(const IncompleteLevels& levels) {
  std::string text;
  if (levels.total == 1) {
    text = "its only level is incomplete";
  } else if (levels.whole == 0) {
    text = "none of its " + std::to_string(levels.total) + " levels is complete";
  } else {
    text = "only " + std::to_string(levels.whole) + " of its " + std::to_string(levels.total) +
           (levels.whole == 1 ? " levels is complete" : " levels are complete");
  }
  return text + ", and the missing tiles were read as painted";
}

}  // namespace

FileDamage FindDamage(std::span<const std::uint8_t> fileHead) {
  FileDamage damage;
  const std::size_t w = WordAt(fileHead, SecondDataLengthOffset);
  const std::size_t checksumOffset = VariableDataOffset + w;
  const std::size_t end = checksumOffset + ChecksumSize;

  // Length, then the checksum over the data section when the file holds it.
  if (fileHead.size() < end) {
    damage.missingBytes = end - fileHead.size();
  } else {
    unsigned sum = 0;
    for (std::size_t i = HeaderLengthOffset; i < checksumOffset; ++i) sum += fileHead[i];
    damage.checksumDiffers = (sum & 0xFFFF) != WordAt(fileHead, checksumOffset);
  }

  // The data as the reader takes it, zeros where the file ends; the records that lie wholly in
  // what the file holds of it.
  const std::size_t taken = std::min<std::size_t>(w, MaxReadDataLength + 1);
  const std::size_t held = fileHead.size() > VariableDataOffset
                               ? std::min(taken, fileHead.size() - VariableDataOffset)
                               : 0;
  Bytes data(taken);
  if (held > 0) std::copy_n(fileHead.begin() + VariableDataOffset, held, data.begin());
  if (const std::optional<LevelPackLayout> layout = FindLevelPack(data)) {
    const int total = layout->lastLevelIndex + 1;
    int whole = 0;
    while (whole < total && layout->RecordPosition(whole) + LevelRecordSize - 1 <= held) ++whole;
    if (whole < total) damage.incompleteLevels = IncompleteLevels{whole, total};
  }
  return damage;
}

std::vector<std::string> DamageFaults(const LoadedVariable& variable) {
  std::vector<std::string> faults;
  if (!FindLevelPack(variable.LoadedData())) return faults;
  const FileDamage damage = FindDamage(variable.FileHead);
  if (damage.checksumDiffers) faults.push_back("its checksum does not match its contents");
  if (damage.missingBytes > 0) {
    faults.push_back("it ends " + Count(damage.missingBytes, "byte") + " too early");
  }
  if (damage.incompleteLevels) faults.push_back(LevelsFault(*damage.incompleteLevels));
  return faults;
}

std::optional<std::string> DamageWarning(const LoadedVariable& variable,
                                         std::string_view fileName) {
  const std::vector<std::string> faults = DamageFaults(variable);
  if (faults.empty()) return std::nullopt;

  std::string text = std::string(fileName) + " seems to be damaged:";
  for (std::size_t i = 0; i < faults.size(); ++i) {
    text += "\n\u2022 " + faults[i] + (i + 1 < faults.size() ? ";" : ".");
  }
  return text + "\nCheck the levels before you save over the file.";
}

}  // namespace quilvo
