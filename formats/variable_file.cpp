/*
 * Builds the bytes of a TI-83 Plus variable file and reads such a file back by fixed offsets.
 * Writing lays the fields into an image of the final size, sums the checksum along the way, and
 * hands over the finished bytes to replace the file at the path. Reading takes the fixed header
 * first, as its last word tells how much must follow, and fills the caller's variable only once
 * the bytes are in.
 */
#include "formats/variable_file.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "formats/byte_order.h"
#include "formats/descriptor.h"
#include "formats/file_reading.h"
#include "formats/messages.h"
#include "formats/program_name.h"
#include "formats/safe_file.h"

namespace quilvo {

namespace fs = std::filesystem;

namespace {

// Offsets 0 to 71, so that the second data-length word, at 70 and 71, is just included.
constexpr std::size_t HeaderBytesRead = VariableDataOffset;

std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The whole file, field by field, with the checksum over the data section.
Bytes BuildVariableFile(const Bytes& name, std::span<const std::uint8_t> payload) {
  const auto n = static_cast<std::int32_t>(payload.size());
  VariableFileImage image(FileOverhead + payload.size());
  // Summing is off for the signature, the comment and the data section's length, which the
  // checksum does not cover.
  image.checksum = -1;
  image.WriteAtPos(SignatureOffset, AsBytes(FileSignature));
  image.WriteAtPos(SignatureTailOffset, FileSignatureTail);
  const std::uint8_t commentEnd[] = {0x00};
  image.WriteAtPos(CommentOffset, AsBytes(FileComment));
  image.WriteAtPos(CommentOffset + FileComment.size(), commentEnd);
  // The data section runs from offset 55 to the end of the payload: 19 bytes of fields, then n. A
  // payload of 100 bytes gives 119 here, 102 in both data-length words (the size word is part of
  // the data) and a file of 55 + 119 + 2 = 176 bytes.
  image.WriteAtPos(DataSectionLengthOffset, NumToWord(n + 19));
  image.checksum = 0;
  const std::uint8_t headerLength[] = {VariableHeaderLength};
  image.WriteAtPos(HeaderLengthOffset, headerLength);
  image.WriteAtPos(DataLengthOffset, NumToWord(n + 2));
  const std::uint8_t type[] = {ProtectedProgramType};
  image.WriteAtPos(TypeOffset, type);
  // The rest of a name shorter than 8 bytes, the version and the flag are not written: they stay
  // zero and add nothing to the sum.
  image.WriteAtPos(NameOffset, name);
  image.WriteAtPos(SecondDataLengthOffset, NumToWord(n + 2));
  image.WriteAtPos(VariableDataOffset, NumToWord(n));
  image.WriteAtPos(PayloadOffset, payload);
  // The argument is worked out before the call adds its two bytes to checksum, so the word written
  // is the sum without itself.
  image.WriteAtPos(PayloadOffset + n, NumToWord(image.checksum & 0xFFFF));
  return image.bytes();
}

// The non-zero bytes among count bytes from offset as text; bytes past the end count as zero.
std::string NonZeroText(const Bytes& bytes, std::size_t offset, std::size_t count) {
  Bytes kept;
  for (std::size_t i = offset; i < offset + count && i < bytes.size(); ++i) {
    if (bytes[i] != 0) kept.push_back(bytes[i]);
  }
  return Utf8FromLatin1(kept.data(), kept.size());
}

// Reads until count bytes are in or the file ends: how many came, or nothing on a read error.
std::optional<std::size_t> ReadUpTo(int fd, std::uint8_t* buffer, std::size_t count) {
  std::size_t got = 0;
  while (got < count) {
    // read may return fewer bytes than asked for, so it is called until count is reached; a call
    // broken off by a signal is made again.
    const ssize_t n = read(fd, buffer + got, count - got);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    got += static_cast<std::size_t>(n);
  }
  return got;
}

}  // namespace

std::array<std::uint8_t, 2> NumToWord(std::int32_t lngNum) {
  return {static_cast<std::uint8_t>(lngNum & 0xFF),
          static_cast<std::uint8_t>((lngNum & 0xFF00) >> 8)};
}

void VariableFileImage::WriteAtPos(std::int32_t lngByte, std::span<const std::uint8_t> strData) {
  assert(lngByte >= 0 && static_cast<std::size_t>(lngByte) + strData.size() <= bytes_.size());
  std::copy(strData.begin(), strData.end(), bytes_.begin() + lngByte);
  // -1 can stand for off, as a sum that starts at 0 only grows.
  if (checksum == -1) return;
  for (const std::uint8_t b : strData) checksum += b;
}

Bytes VariableFileBytes(std::string_view programName, std::span<const std::uint8_t> payload) {
  return BuildVariableFile(Bytes(programName.begin(), programName.end()), payload);
}

FileError WriteVar(const fs::path& path, std::string_view fileTitle,
                   std::span<const std::uint8_t> payload, FileIdentity* written) {
  const std::optional<std::string> name = ProgramNameFromTitle(fileTitle);
  if (!name) {
    // TRANSLATORS: %2 is a whole sentence: why the name cannot be a program's.
    return FillIn(Translate("Cannot save %1: %2"), {Quoted(path), ProgramNameRule(fileTitle)});
  }
  // The limit also keeps the length words within 16 bits: n + 19 is at most 30018.
  if (payload.size() > MaxPayloadSize) {
    return FillIn(Translate("Cannot save %1: the level pack takes %2 bytes, more than the %3 that "
                            "a file can hold. Shorten the caption."),
                  {Quoted(path), std::to_string(payload.size()), std::to_string(MaxPayloadSize)});
  }
  return ReplaceFileContents(path, BuildVariableFile(Bytes(name->begin(), name->end()), payload),
                             {.written = written});
}

FileError ReadVar(const fs::path& Path, LoadedVariable& variable, FileIdentity* read) {
  Descriptor file;
  struct stat status = {};
  if (FileError error = OpenRegularFileForReading(Path, file, status)) return error;

  // The header, then the rest through the checksum that the data-length word places: more than
  // is taken, so that the file can be judged whole.
  Bytes head(HeaderBytesRead);
  std::optional<std::size_t> got = ReadUpTo(file.get(), head.data(), head.size());
  if (got == HeaderBytesRead) {
    // The data begins at offset 72 and takes word bytes, then come the 2 bytes of the checksum: a
    // word of 102 makes head 176 bytes long.
    head.resize(PayloadOffset + WordAt(head, SecondDataLengthOffset));
    const std::optional<std::size_t> rest =
        ReadUpTo(file.get(), head.data() + HeaderBytesRead, head.size() - HeaderBytesRead);
    got = rest ? std::optional(HeaderBytesRead + *rest) : std::nullopt;
  }
  if (!got) return FillIn(Translate("Cannot read %1 (%2)."), {Quoted(Path), SystemReason(errno)});
  head.resize(*got);

  // Data bytes past the end of the file read as 0.
  const unsigned word = WordAt(head, SecondDataLengthOffset);
  // The cap keeps the value within int16_t: a word of 65535 becomes 30001.
  const auto length = static_cast<std::int16_t>(std::min<unsigned>(word, MaxReadDataLength + 1));
  // In a file shorter than the header the data starts at the file's end, so the subtraction below
  // gives 0 and cannot wrap.
  const std::size_t dataStart = std::min(head.size(), HeaderBytesRead);
  const std::size_t present = std::min<std::size_t>(length, head.size() - dataStart);
  const auto data = head.begin() + dataStart;
  variable.IVarComment = NonZeroText(head, CommentOffset, CommentSize);
  variable.IVarType = ByteAt(head, TypeOffset);
  variable.IVarName = NonZeroText(head, NameOffset, NameSize);
  variable.IVarDataLen = length;
  variable.IVarData.assign(static_cast<std::size_t>(length), 0);
  std::copy(data, data + present, variable.IVarData.begin());
  // Moved only now, as data points into head until the copy is done.
  variable.FileHead = std::move(head);
  // Asked of the open descriptor, so the identity is that of the file read, even if the path names
  // another one by now.
  if (read && fstat(file.get(), &status) == 0) *read = FileIdentity::Of(status);
  return std::nullopt;
}

}  // namespace quilvo
