#include "formats/file_damage.h"

#include <algorithm>
#include <cstdio>

#include "formats/byte_order.h"
#include "formats/level_pack.h"

namespace quilvo {

namespace {

// What the data section's length word says for a data length of w: the header-length word, the
// variable header and the second data-length word come before the data.
constexpr std::size_t SectionOverhead = PayloadOffset - ChecksumSize - HeaderLengthOffset;
static_assert(SectionOverhead == 17);

bool Holds(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t size) {
  return bytes.size() >= offset + size;
}

std::string Count(std::size_t count, const char* thing) {
  return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

std::string Hex(unsigned byte) {
  char text[5];
  std::snprintf(text, sizeof text, "0x%02X", byte & 0xFFu);
  return text;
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

// The levels that the reader's limit cut short, for a file that is whole.
std::string UnreadFault(std::size_t unreadBytes, const std::optional<IncompleteLevels>& levels) {
  std::string text = "it is larger than the editor reads: " + Count(unreadBytes, "byte") +
                     " of its data " + (unreadBytes == 1 ? "was" : "were") + " left unread";
  if (!levels) return text;
  if (levels->total == 1) {
    text += ", so its only level was not read whole";
  } else if (levels->whole == 0) {
    text += ", so none of its " + std::to_string(levels->total) + " levels was read whole";
  } else {
    text += ", so only " + std::to_string(levels->whole) + " of its " +
            std::to_string(levels->total) +
            (levels->whole == 1 ? " levels was read whole" : " levels were read whole");
  }
  return text + " and the tiles not read are shown painted";
}

// The signature fault, quoting the file's first 8 bytes when they could be another calculator's
// signature ("**TI82**"): letters, digits and stars only, so that nothing else is shown.
std::string SignatureFault(std::span<const std::uint8_t> fileHead) {
  const std::string start(fileHead.begin(), fileHead.begin() + FileSignature.size());
  if (start == FileSignature) {
    return "its signature \"**TI83F*\" is not followed by the bytes 1A 0A 00";
  }
  const bool quotable = std::all_of(start.begin(), start.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*';
  });
  std::string text = "it does not start with the signature of a TI-83 Plus file, \"**TI83F*\"";
  if (quotable) text += ", but with \"" + start + "\"";
  return text;
}

}  // namespace

FileDamage FindDamage(std::span<const std::uint8_t> fileHead) {
  FileDamage damage;
  const std::size_t w = WordAt(fileHead, SecondDataLengthOffset);
  const std::size_t checksumOffset = VariableDataOffset + w;
  const std::size_t end = checksumOffset + ChecksumSize;

  // The header's fixed fields, and its length words against w.
  if (Holds(fileHead, SignatureOffset, FileSignature.size() + FileSignatureTail.size())) {
    damage.signatureDiffers =
        !std::equal(FileSignature.begin(), FileSignature.end(), fileHead.begin()) ||
        !std::equal(FileSignatureTail.begin(), FileSignatureTail.end(),
                    fileHead.begin() + SignatureTailOffset);
  }
  if (Holds(fileHead, HeaderLengthOffset, 2) &&
      WordAt(fileHead, HeaderLengthOffset) != VariableHeaderLength) {
    damage.headerLength = WordAt(fileHead, HeaderLengthOffset);
  }
  if (Holds(fileHead, SecondDataLengthOffset, 2)) {
    if (WordAt(fileHead, DataSectionLengthOffset) != ((w + SectionOverhead) & 0xFFFF)) {
      damage.sectionLength = WordAt(fileHead, DataSectionLengthOffset);
    }
    if (WordAt(fileHead, DataLengthOffset) != w) {
      damage.dataLength = WordAt(fileHead, DataLengthOffset);
    }
  }
  if (Holds(fileHead, TypeOffset, 1) && fileHead[TypeOffset] != ProtectedProgramType) {
    damage.type = fileHead[TypeOffset];
  }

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
  const std::size_t inFile =
      fileHead.size() > VariableDataOffset ? std::min(w, fileHead.size() - VariableDataOffset) : 0;
  const std::size_t held = std::min(taken, inFile);
  damage.unreadBytes = inFile - held;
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

namespace {
// The faults of a file decoded as a level pack, in words, and whether any of them is damage to the
// file rather than only more data than the editor reads.
std::vector<std::string> Faults(const LoadedVariable& variable, bool& damaged) {
  std::vector<std::string> faults;
  damaged = false;
  if (!FindLevelPack(variable.LoadedData())) return faults;
  const std::span<const std::uint8_t> head = variable.FileHead;
  const FileDamage damage = FindDamage(head);
  if (!damage.Any()) return faults;

  const unsigned w = WordAt(head, SecondDataLengthOffset);
  if (damage.signatureDiffers) faults.push_back(SignatureFault(head));
  if (damage.headerLength) {
    faults.push_back("its variable's header length is " + std::to_string(*damage.headerLength) +
                     ", not " + std::to_string(VariableHeaderLength));
  }
  if (damage.dataLength) {
    faults.push_back("its variable's two data lengths disagree, " +
                     std::to_string(*damage.dataLength) + " and " + std::to_string(w) +
                     " bytes (the editor took " + std::to_string(w) + ")");
  }
  if (damage.sectionLength) {
    faults.push_back("its data section is said to be " + Count(*damage.sectionLength, "byte") +
                     " long, where a variable of " + Count(w, "data byte") + " makes " +
                     std::to_string((w + SectionOverhead) & 0xFFFF));
  }
  if (damage.type) {
    faults.push_back("its variable is of type " + Hex(*damage.type) +
                     ", not a protected program (" + Hex(ProtectedProgramType) + ")");
  }
  if (damage.checksumDiffers) faults.push_back("its checksum does not match its contents");
  if (damage.missingBytes > 0) {
    faults.push_back("it ends " + Count(damage.missingBytes, "byte") + " too early");
  }
  // Levels cut short by the reader's limit in a file that holds them are no damage to the file.
  damaged = !faults.empty() || (damage.incompleteLevels && damage.unreadBytes == 0);
  if (damage.unreadBytes > 0) {
    faults.push_back(UnreadFault(damage.unreadBytes, damage.incompleteLevels));
  } else if (damage.incompleteLevels) {
    faults.push_back(LevelsFault(*damage.incompleteLevels));
  }
  return faults;
}
}  // namespace

std::vector<std::string> DamageFaults(const LoadedVariable& variable) {
  bool damaged = false;
  return Faults(variable, damaged);
}

std::optional<std::string> DamageWarning(const LoadedVariable& variable,
                                         std::string_view fileName) {
  bool damaged = false;
  const std::vector<std::string> faults = Faults(variable, damaged);
  if (faults.empty()) return std::nullopt;

  std::string text = damaged ? std::string(fileName) + " seems to be damaged:"
                             : "Not all of " + std::string(fileName) + " was read:";
  for (std::size_t i = 0; i < faults.size(); ++i) {
    text += "\n\u2022 " + faults[i] + (i + 1 < faults.size() ? ";" : ".");
  }
  return text + "\nCheck the levels before you save over the file.";
}

}  // namespace quilvo
