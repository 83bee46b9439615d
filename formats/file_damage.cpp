#include "formats/file_damage.h"

#include <algorithm>
#include <cstdio>

#include "formats/byte_order.h"
#include "formats/level_pack.h"
#include "formats/messages.h"

namespace quilvo {

namespace {

// What the data section's length word says for a data length of w: the header-length word, the
// variable header and the second data-length word come before the data.
constexpr std::size_t SectionOverhead = PayloadOffset - ChecksumSize - HeaderLengthOffset;
static_assert(SectionOverhead == 17);

bool Holds(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t size) {
  return bytes.size() >= offset + size;
}

// pattern with %1 the count, in the form that count asks for.
std::string Counted(const char* one, const char* many, std::size_t count) {
  return FillIn(TranslatePlural(one, many, count), {std::to_string(count)});
}

std::string Hex(unsigned byte) {
  char text[5];
  std::snprintf(text, sizeof text, "0x%02X", byte & 0xFFu);
  return text;
}

std::string LevelsFault(const IncompleteLevels& levels) {
  const std::string whole = std::to_string(levels.whole);
  const std::string total = std::to_string(levels.total);
  if (levels.total == 1) {
    return Translate("its only level is incomplete, and the missing tiles were read as painted");
  }
  if (levels.whole == 0) {
    return FillIn(
        TranslatePlural("none of its %1 level is complete, and the missing tiles were read as "
                        "painted",
                        "none of its %1 levels is complete, and the missing tiles were read as "
                        "painted",
                        static_cast<unsigned long>(levels.total)),
        {total});
  }
  return FillIn(TranslatePlural("only %1 of its %2 levels is complete, and the missing tiles were "
                                "read as painted",
                                "only %1 of its %2 levels are complete, and the missing tiles "
                                "were read as painted",
                                static_cast<unsigned long>(levels.whole)),
                {whole, total});
}

// The levels that the reader's limit cut short, for a file that is whole.
std::string UnreadFault(std::size_t unreadBytes, const std::optional<IncompleteLevels>& levels) {
  std::string text = Counted(
      // TRANSLATORS: the first part of a fault; what the short levels came to may follow it,
      // each such part starting with ", so".
      "it is larger than the editor reads: %1 byte of its data was left "
      "unread",
      "it is larger than the editor reads: %1 bytes of its data were left "
      "unread",
      unreadBytes);
  if (!levels) return text;
  const std::string whole = std::to_string(levels->whole);
  const std::string total = std::to_string(levels->total);
  if (levels->total == 1) {
    return text + Translate(
                      ", so its only level was not read whole and the tiles not read are "
                      "shown painted");
  }
  if (levels->whole == 0) {
    return text + FillIn(TranslatePlural(", so none of its %1 level was read whole and the tiles "
                                         "not read are shown painted",
                                         ", so none of its %1 levels was read whole and the tiles "
                                         "not read are shown painted",
                                         static_cast<unsigned long>(levels->total)),
                         {total});
  }
  return text + FillIn(TranslatePlural(", so only %1 of its %2 levels was read whole and the "
                                       "tiles not read are shown painted",
                                       ", so only %1 of its %2 levels were read whole and the "
                                       "tiles not read are shown painted",
                                       static_cast<unsigned long>(levels->whole)),
                       {whole, total});
}

// The signature fault, quoting the file's first 8 bytes when they could be another calculator's
// signature ("**TI82**"): letters, digits and stars only, so that nothing else is shown.
std::string SignatureFault(std::span<const std::uint8_t> fileHead) {
  const std::string start(fileHead.begin(), fileHead.begin() + FileSignature.size());
  if (start == FileSignature) {
    return Translate("its signature \"**TI83F*\" is not followed by the bytes 1A 0A 00");
  }
  const bool quotable = std::all_of(start.begin(), start.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*';
  });
  if (!quotable) {
    return Translate("it does not start with the signature of a TI-83 Plus file, \"**TI83F*\"");
  }
  return FillIn(Translate("it does not start with the signature of a TI-83 Plus file, "
                          "\"**TI83F*\", but with \"%1\""),
                {start});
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
    faults.push_back(
        FillIn(Translate("its variable's header length is %1, not %2"),
               {std::to_string(*damage.headerLength), std::to_string(VariableHeaderLength)}));
  }
  if (damage.dataLength) {
    faults.push_back(
        FillIn(TranslatePlural("its variable's two data lengths disagree, %1 and %2 byte (the "
                               "editor took %2)",
                               "its variable's two data lengths disagree, %1 and %2 bytes (the "
                               "editor took %2)",
                               w),
               {std::to_string(*damage.dataLength), std::to_string(w)}));
  }
  if (damage.sectionLength) {
    faults.push_back(
        // TRANSLATORS: %1 is "%1 bytes" below, %2 is "%1 data bytes", %3 a number.
        FillIn(Translate("its data section is said to be %1 long, where a variable of %2 makes %3"),
               {Counted("%1 byte", "%1 bytes", *damage.sectionLength),
                Counted("%1 data byte", "%1 data bytes", w),
                std::to_string((w + SectionOverhead) & 0xFFFF)}));
  }
  if (damage.type) {
    faults.push_back(FillIn(Translate("its variable is of type %1, not a protected program (%2)"),
                            {Hex(*damage.type), Hex(ProtectedProgramType)}));
  }
  if (damage.checksumDiffers) {
    faults.push_back(Translate("its checksum does not match its contents"));
  }
  if (damage.missingBytes > 0) {
    faults.push_back(
        Counted("it ends %1 byte too early", "it ends %1 bytes too early", damage.missingBytes));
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

  std::string text =
      FillIn(damaged ? Translate("%1 seems to be damaged:") : Translate("Not all of %1 was read:"),
             {fileName});
  // TRANSLATORS: each fault of a damaged file, on a line of its own; the last one ends the list.
  const std::string item = Translate("%1;");
  const std::string lastItem = Translate("%1.");
  for (std::size_t i = 0; i < faults.size(); ++i) {
    text += "\n\u2022 " + FillIn(i + 1 < faults.size() ? item : lastItem, {faults[i]});
  }
  return text + "\n" + Translate("Check the levels before you save over the file.");
}

}  // namespace quilvo
