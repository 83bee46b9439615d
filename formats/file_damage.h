#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/variable_file.h"

namespace quilvo {

// A level pack whose data, as read, ends before the records of all its levels.
struct IncompleteLevels {
  int whole = 0;  // levels whose record lies wholly in the data read
  int total = 0;  // the pack's last level index + 1
  bool operator==(const IncompleteLevels&) const = default;
};

// What is wrong with a variable file that holds one protected program, judged against the data
// length w at offsets 70 and 71, the word the reader takes. A field of the header is only judged
// when the file holds it whole. Nothing is wrong with a file that the writer made.
struct FileDamage {
  // The word at offset 72 + w is not the low 16 bits of the sum of offsets 55 through 71 + w.
  // Only judged when the file holds that word.
  bool checksumDiffers = false;
  // How many bytes the file lacks before offset 74 + w, where it should end.
  std::size_t missingBytes = 0;
  // Only for data that is a level pack: the records that the data, as the file holds it and the
  // reader takes it, lacks.
  std::optional<IncompleteLevels> incompleteLevels;
  // The first 11 bytes are not "**TI83F*" and 1A 0A 00.
  bool signatureDiffers = false;
  // The header-length word at offset 55, when it is not 13.
  std::optional<unsigned> headerLength;
  // The data section's length word at offset 53, when it is not w + 17 (modulo 65536).
  std::optional<unsigned> sectionLength;
  // The variable's first data-length word at offset 57, when it is not w.
  std::optional<unsigned> dataLength;
  // The variable's type at offset 59, when it is not a protected program (0x06).
  std::optional<std::uint8_t> type;
  // Data bytes that the file holds beyond what the reader takes (MaxReadDataLength + 1 at most):
  // a file larger than the editor reads, whose levels past that point are incomplete as read.
  std::size_t unreadBytes = 0;

  bool Any() const {
    return checksumDiffers || missingBytes > 0 || incompleteLevels.has_value() ||
           signatureDiffers || headerLength || sectionLength || dataLength || type ||
           unreadBytes > 0;
  }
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
