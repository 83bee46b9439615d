#include "formats/variable_file.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <system_error>

#include <unistd.h>

#include "formats/safe_file.h"

namespace quilvo {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t TitleExtensionLength = 4;  // ".8xp"
constexpr std::size_t HeaderBytesRead = VariableDataOffset;
constexpr std::size_t MostBytesRead = HeaderBytesRead + MaxReadDataLength + 1;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

std::string Quoted(const fs::path& path) {
  std::string quoted = "\"";
  quoted += path.string();
  quoted += '"';
  return quoted;
}

std::string SystemReason(int error) { return std::generic_category().message(error); }

std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::uint8_t UpperLatin1(std::uint8_t c) {
  const bool lower = (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
  return lower ? static_cast<std::uint8_t>(c - 0x20) : c;
}

// The whole file, field by field, with the checksum over the data section.
Bytes BuildVariableFile(const Bytes& name, std::span<const std::uint8_t> payload) {
  const auto n = static_cast<std::int32_t>(payload.size());
  VariableFileImage image(FileOverhead + payload.size());
  image.checksum = -1;
  image.WriteAtPos(SignatureOffset, AsBytes(FileSignature));
  image.WriteAtPos(SignatureTailOffset, FileSignatureTail);
  const std::uint8_t commentEnd[] = {0x00};
  image.WriteAtPos(CommentOffset, AsBytes(FileComment));
  image.WriteAtPos(CommentOffset + FileComment.size(), commentEnd);
  image.WriteAtPos(DataSectionLengthOffset, NumToWord(n + 19));
  image.checksum = 0;
  const std::uint8_t headerLength[] = {VariableHeaderLength};
  image.WriteAtPos(HeaderLengthOffset, headerLength);
  image.WriteAtPos(DataLengthOffset, NumToWord(n + 2));
  const std::uint8_t type[] = {ProtectedProgramType};
  image.WriteAtPos(TypeOffset, type);
  image.WriteAtPos(NameOffset, name);
  image.WriteAtPos(SecondDataLengthOffset, NumToWord(n + 2));
  image.WriteAtPos(VariableDataOffset, NumToWord(n));
  image.WriteAtPos(PayloadOffset, payload);
  image.WriteAtPos(PayloadOffset + n, NumToWord(image.checksum & 0xFFFF));
  return image.bytes();
}


std::string NonZeroText(const Bytes& bytes, std::size_t offset, std::size_t count) {
  Bytes kept;
  for (std::size_t i = offset; i < offset + count; ++i) {
    if (bytes[i] != 0) kept.push_back(bytes[i]);
  }
  return Utf8FromLatin1(kept.data(), kept.size());
}

}  // namespace

std::array<std::uint8_t, 2> NumToWord(std::int32_t lngNum) {
  return {static_cast<std::uint8_t>(lngNum & 0xFF), static_cast<std::uint8_t>((lngNum & 0xFF00) >> 8)};
}

void VariableFileImage::WriteAtPos(std::int32_t lngByte, std::span<const std::uint8_t> strData) {
  assert(lngByte >= 0 && static_cast<std::size_t>(lngByte) + strData.size() <= bytes_.size());
  std::copy(strData.begin(), strData.end(), bytes_.begin() + lngByte);
  if (checksum == -1) return;
  for (const std::uint8_t b : strData) checksum += b;
}

std::optional<Bytes> VariableNameFromTitle(std::string_view fileTitle) {
  Bytes name = Latin1FromUtf8(fileTitle);
  if (name.size() < TitleExtensionLength) return std::nullopt;
  name.resize(name.size() - TitleExtensionLength);
  std::transform(name.begin(), name.end(), name.begin(), UpperLatin1);
  return name;
}

FileError WriteVar(const fs::path& path, std::string_view fileTitle,
                   std::span<const std::uint8_t> payload) {
  const std::optional<Bytes> name = VariableNameFromTitle(fileTitle);
  if (!name) {
    return "Cannot save " + Quoted(path) + ": the file name \"" + std::string(fileTitle) +
           "\" is too short to give a variable name; it needs at least 4 characters.";
  }
  if (name->size() > NameSize) {
    return "Cannot save " + Quoted(path) + ": the file name \"" + std::string(fileTitle) +
           "\" gives a variable name longer than 8 characters.";
  }
  if (payload.size() > MaxPayloadSize) {
    return "Cannot save " + Quoted(path) + ": the level pack takes " +
           std::to_string(payload.size()) + " bytes, more than the " +
           std::to_string(MaxPayloadSize) + " that a file can hold. Shorten the caption.";
  }
  return ReplaceFileContents(path, BuildVariableFile(*name, payload));
}

FileError ReadVar(const fs::path& Path, LoadedVariable& variable) {
  std::error_code ec;
  if (fs::is_directory(Path, ec)) {
    return "Cannot open " + Quoted(Path) + ": it is a folder, not a file.";
  }
  FileHandle file(std::fopen(Path.c_str(), "rb"));
  if (!file) {
    return "Cannot open " + Quoted(Path) + " for reading (" + SystemReason(errno) + ").";
  }
  // Only the header and at most the data that is taken are read; missing bytes stay 0.
  Bytes bytes(MostBytesRead);
  const std::size_t header = std::fread(bytes.data(), 1, HeaderBytesRead, file.get());
  const std::uint16_t word =
      static_cast<std::uint16_t>(bytes[SecondDataLengthOffset] | bytes[SecondDataLengthOffset + 1] << 8);
  const auto length = static_cast<std::int16_t>(std::min<int>(word, MaxReadDataLength + 1));
  if (header == HeaderBytesRead) {
    std::fread(bytes.data() + HeaderBytesRead, 1, static_cast<std::size_t>(length), file.get());
  }
  if (std::ferror(file.get())) {
    return "Cannot read " + Quoted(Path) + " (" + SystemReason(errno) + ").";
  }
  file.reset();

  variable.IVarComment = NonZeroText(bytes, CommentOffset, CommentSize);
  variable.IVarType = bytes[TypeOffset];
  variable.IVarName = NonZeroText(bytes, NameOffset, NameSize);
  variable.IVarDataLen = length;
  const auto data = bytes.begin() + HeaderBytesRead;
  variable.IVarData.assign(data, data + length);
  std::fill(variable.RawData.begin(), variable.RawData.end(), 0);
  std::copy(data, data + length, variable.RawData.begin() + 1);
  return std::nullopt;
}

}  // namespace quilvo
