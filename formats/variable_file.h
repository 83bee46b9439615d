#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/file_error.h"
#include "formats/file_identity.h"
#include "formats/latin1.h"
#include "formats/program_name.h"

namespace quilvo {

// Layout of a TI-83 Plus variable file holding one protected program. Offsets are 0-based.
inline constexpr std::string_view FileSignature = "**TI83F*";
inline constexpr std::array<std::uint8_t, 3> FileSignatureTail = {0x1A, 0x0A, 0x00};
inline constexpr std::string_view FileComment = "Quilvo Level Editor";
inline constexpr std::size_t SignatureOffset = 0;
inline constexpr std::size_t SignatureTailOffset = 8;
inline constexpr std::size_t CommentOffset = 11;
inline constexpr std::size_t CommentSize = 42;
inline constexpr std::size_t DataSectionLengthOffset = 53;
inline constexpr std::size_t HeaderLengthOffset = 55;
inline constexpr std::size_t DataLengthOffset = 57;
inline constexpr std::size_t TypeOffset = 59;
inline constexpr std::size_t NameOffset = 60;
inline constexpr std::size_t NameSize = 8;
inline constexpr std::size_t VersionOffset = 68;
inline constexpr std::size_t FlagOffset = 69;
inline constexpr std::size_t SecondDataLengthOffset = 70;
inline constexpr std::size_t VariableDataOffset = 72;  // the program's size word, then the payload
inline constexpr std::size_t PayloadOffset = 74;
inline constexpr std::size_t ChecksumSize = 2;
inline constexpr std::size_t FileOverhead = PayloadOffset + ChecksumSize;

inline constexpr std::uint8_t VariableHeaderLength = 13;  // offsets 57 through 69
inline constexpr std::uint8_t ProtectedProgramType = 0x06;

static_assert(SignatureTailOffset == SignatureOffset + FileSignature.size());
static_assert(CommentOffset == SignatureTailOffset + FileSignatureTail.size());
static_assert(DataSectionLengthOffset == CommentOffset + CommentSize);
static_assert(VersionOffset == NameOffset + NameSize);
static_assert(SecondDataLengthOffset - DataLengthOffset == VariableHeaderLength);
static_assert(FileComment.size() + 1 <= CommentSize);
static_assert(FileOverhead == 76);
static_assert(NameSize == MaxProgramNameLength);

// Bytes of the file holding a payload of payloadSize bytes.
constexpr std::size_t VariableFileSize(std::size_t payloadSize) {
  return FileOverhead + payloadSize;
}

// About the RAM a TI-83 Plus has free for programs: a larger file does not fit.
inline constexpr std::size_t Ti83PlusFreeRam = 24000;

// The reader takes at most this many data bytes: a larger length word reads as one more.
inline constexpr std::int16_t MaxReadDataLength = 30000;
// The largest payload that reads back whole: its data is the 2-byte size word plus the payload.
inline constexpr std::size_t MaxPayloadSize = MaxReadDataLength - 1;
// Room in RawData, positions 1..RawDataSize.
inline constexpr std::size_t RawDataSize = 65536;

// What ReadVar found in a file. The data is held once, in IVarData, sized to it; RawData gives it
// by 1-based positions, as a buffer of RawDataSize bytes would: RawData(k) is the k-th data byte
// for k in 1..IVarDataLen and zero beyond.
struct LoadedVariable {
  std::string IVarComment;  // UTF-8, from the comment's non-zero bytes
  std::uint8_t IVarType = 0;
  std::string IVarName;  // UTF-8, from the name's non-zero bytes
  std::int16_t IVarDataLen = 0;
  Bytes IVarData;
  // The file's first bytes as read, through the checksum that the data-length word at offset 70
  // places (74 + that word bytes), fewer when the file is shorter: what judging the file needs.
  Bytes FileHead;

  std::uint8_t RawData(std::size_t k) const {
    return k >= 1 && k <= IVarData.size() ? IVarData[k - 1] : 0;
  }
  // Positions 1..IVarDataLen of RawData, the input of the payload decoder; empty before a ReadVar.
  std::span<const std::uint8_t> LoadedData() const { return IVarData; }
};

// The low 16 bits of lngNum, low byte first.
std::array<std::uint8_t, 2> NumToWord(std::int32_t lngNum);

// A variable file being built in memory, with the running checksum: -1 while summing is off,
// otherwise the sum of the bytes written since it was set to 0.
class VariableFileImage {
 public:
  explicit VariableFileImage(std::size_t size) : bytes_(size) {}

  // Writes strData at 0-based offset lngByte and adds its bytes to the checksum when summing.
  void WriteAtPos(std::int32_t lngByte, std::span<const std::uint8_t> strData);

  std::int32_t checksum = -1;
  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

// The bytes of the file that WriteVar writes for the payload as the program programName (a valid
// program name, at most NameSize characters), for a payload of at most MaxPayloadSize bytes.
Bytes VariableFileBytes(std::string_view programName, std::span<const std::uint8_t> payload);

// Writes the payload as a protected program named ProgramNameFromTitle(fileTitle), replacing any
// file at path. The file is complete (76 + payload bytes) or, on failure, whatever was at path is
// unchanged. Fails before writing anything when the title gives no program name or the payload is
// longer than MaxPayloadSize. written, when given, takes the new file's identity
// (ReplaceFileContents).
[[nodiscard]] FileError WriteVar(const std::filesystem::path& path, std::string_view fileTitle,
                                 std::span<const std::uint8_t> payload,
                                 FileIdentity* written = nullptr);

// Reads the first variable of the file at Path into variable, by fixed positions, validating
// nothing; bytes past the end of the file read as 0. Fails, leaving variable as it was, when the
// file cannot be opened or read, or is not a regular file (a folder, FIFO, device or socket);
// opening never waits for a writer. read, when given, takes the identity of the file read.
[[nodiscard]] FileError ReadVar(const std::filesystem::path& Path, LoadedVariable& variable,
                                FileIdentity* read = nullptr);

}  // namespace quilvo
