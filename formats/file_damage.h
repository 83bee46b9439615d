#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/variable_file.h"

namespace quilvo {

// A level pack whose data ends before the records of all its levels.
struct IncompleteLevels {
  int whole = 0;  // levels whose record lies wholly in the data the file holds
  int total = 0;  // the pack's last level index + 1
  bool operator==(const IncompleteLevels&) const = default;
};

// What is wrong with a variable file, judged by the data length w at offsets 70 and 71, the word
// the reader takes. Nothing is wrong with a file that the writer made.
struct FileDamage {
  // The word at offset 72 + w is not the low 16 bits of the sum of offsets 55 through 71 + w.
  // Only judged when the file holds that word.
  bool checksumDiffers = false;
  // How many bytes the file lacks before offset 74 + w, where it should end.
  std::size_t missingBytes = 0;
  // Only for data that is a level pack: the records that the data, as the file holds it, lacks.
  std::optional<IncompleteLevels> incompleteLevels;

  bool Any() const { return checksumDiffers || missingBytes > 0 || incompleteLevels.has_value(); }
  bool operator==(const FileDamage&) const = default;
};

// Judges a file from its first bytes: all of them through offset 73 + w, or all the file has when
// it is shorter (what ReadVar keeps in FileHead).
FileDamage FindDamage(std::span<const std::uint8_t> fileHead);

// Each fault of a file that Open read and decoded as a level pack, as a phrase for the user ("it
// ends 3 bytes too early"). Empty when the file is sound or its data holds no level pack.
std::vector<std::string> DamageFaults(const LoadedVariable& variable);

// The warning for the user about a file that Open read and decoded as a level pack: the file's
// name and each fault found, and what to do. Nothing when the file is sound. fileName is UTF-8.
std::optional<std::string> DamageWarning(const LoadedVariable& variable, std::string_view fileName);

}  // namespace quilvo
