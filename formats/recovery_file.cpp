/*
 * Packs a level set, its original path and its current level into one block of bytes, and reads
 * such a block back. A short text header of lines carries the path and the level, and a complete
 * calculator variable file follows it unchanged. Reading runs in the same order: the first line
 * tells a foreign file from a recovery copy, then the header, the path, the file and the level
 * number are checked in turn. A fault after the first line gives Damaged with an empty snapshot.
 */
#include "formats/recovery_file.h"

#include <charconv>
#include <string_view>

#include "formats/byte_order.h"
#include "formats/file_damage.h"
#include "formats/level_pack.h"
#include "formats/program_name.h"
#include "formats/variable_file.h"

namespace quilvo {

namespace {
constexpr std::string_view OriginalKey = "original ";
constexpr std::string_view LevelKey = "level ";
constexpr char HexDigits[] = "0123456789ABCDEF";

// Every byte of a path but the letters, digits, "-._~" and "/" is written as %XX, so that a new
// line or any other byte in a name cannot break the header.
std::string PercentEncoded(std::string_view path) {
  std::string encoded;
  for (const char c : path) {
    // Unsigned, because a UTF-8 byte in a signed char is negative and b >> 4 would then index
    // before HexDigits.
    const auto b = static_cast<unsigned char>(c);
    const bool kept = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                      b == '-' || b == '.' || b == '_' || b == '~' || b == '/';
    if (kept) {
      encoded += c;
    } else {
      encoded += {'%', HexDigits[b >> 4], HexDigits[b & 0x0F]};
    }
  }
  return encoded;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// %XX back to its byte; a '%' without two hexadecimal digits stays as it is.
std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The bound keeps both digits inside the text. "%2F" gives 2 and 15, so 2 << 4 | 15 is 0x2F, a
    // slash, and i skips the digits.
    const int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
    if (low >= 0) {
      decoded += static_cast<char>(high << 4 | low);
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

// The line that starts at from, without its '\n'; moves from past it. Nothing when no '\n' ends it.
std::optional<std::string_view> NextLine(std::string_view bytes, std::size_t& from) {
  const std::size_t end = bytes.find('\n', from);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = bytes.substr(from, end - from);
  from = end + 1;
  return line;
}

std::string ProgramNameOf(std::string_view originalPath) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0: the whole path is the title.
  const std::string_view title = originalPath.substr(originalPath.rfind('/') + 1);
  if (!originalPath.empty()) {
    if (std::optional<std::string> name = ProgramNameFromTitle(title)) return *name;
  }
  return RecoveryProgramName;
}

// A path that Save could write: absolute, with no zero byte and no way up ("..").
bool IsSafeOriginal(std::string_view path) {
  if (path.empty()) return true;
  if (path.front() != '/' || path.find('\0') != std::string_view::npos) return false;
  // at stands on a slash, and each turn compares the part up to the next one: "/a/../b" is refused
  // on the second turn, while "/..a" passes.
  for (std::size_t at = 0; at != std::string_view::npos;) {
    const std::size_t next = path.find('/', at + 1);
    if (path.substr(at + 1, next == std::string_view::npos ? next : next - at - 1) == "..") {
      return false;
    }
    at = next;
  }
  return true;
}
}  // namespace

std::optional<Bytes> RecoveryCopyBytes(const RecoverySnapshot& snapshot) {
  const Bytes payload = EncodeLevelPack(snapshot.levels);
  if (payload.size() > MaxPayloadSize) return std::nullopt;
  const Bytes file = VariableFileBytes(ProgramNameOf(snapshot.originalPath), payload);

  // The second '\n' at the end makes the empty line that closes the header. The level is written
  // as its index, counted from 0.
  const std::string header = std::string(RecoveryCopyFirstLine) + '\n' + std::string(OriginalKey) +
                             PercentEncoded(snapshot.originalPath) + '\n' + std::string(LevelKey) +
                             std::to_string(snapshot.levels.CurrentLevel()) + "\n\n";
  Bytes bytes(header.begin(), header.end());
  bytes.insert(bytes.end(), file.begin(), file.end());
  return bytes;
}

RecoveryReading ReadRecoveryCopy(std::span<const std::uint8_t> copy) {
  const std::string_view bytes(reinterpret_cast<const char*>(copy.data()), copy.size());
  RecoveryReading reading;
  // The snapshot is cleared because decoding may already have put levels in it.
  const auto damaged = [&reading] {
    reading.outcome = RecoveryReading::Outcome::Damaged;
    reading.snapshot = {};
    return reading;
  };
  std::size_t at = 0;
  if (NextLine(bytes, at) != RecoveryCopyFirstLine) {
    reading.outcome = RecoveryReading::Outcome::Foreign;
    return reading;
  }

  // The header.
  const std::optional<std::string_view> original = NextLine(bytes, at);
  const std::optional<std::string_view> level = NextLine(bytes, at);
  const std::optional<std::string_view> end = NextLine(bytes, at);
  if (!original || !original->starts_with(OriginalKey) || !level || !level->starts_with(LevelKey) ||
      end != std::string_view()) {
    return damaged();
  }
  std::string path = PercentDecoded(original->substr(OriginalKey.size()));
  if (!IsSafeOriginal(path)) return damaged();
  const std::string_view number = level->substr(LevelKey.size());
  int currentLevel = -1;
  // The digits must fill the line: "3x" stops before the x and is refused. A number too large for
  // int is an error.
  const auto [numberEnd, error] =
      std::from_chars(number.data(), number.data() + number.size(), currentLevel);
  const bool isNumber =
      error == std::errc() && numberEnd == number.data() + number.size() && !number.empty();

  // The pack's file: sound, and ending at its checksum.
  const std::span<const std::uint8_t> fileBytes = copy.subspan(at);
  // This comes first so that the length word is read from within the bytes.
  if (fileBytes.size() < FileOverhead) return damaged();
  const std::size_t dataLength = WordAt(fileBytes, SecondDataLengthOffset);
  // The order matters: the exact size is settled before the damage check, and the pack is decoded
  // only after both.
  if (fileBytes.size() != VariableDataOffset + dataLength + ChecksumSize ||
      FindDamage(fileBytes).Any() ||
      !DecodeLevelPack(fileBytes.subspan(VariableDataOffset, dataLength),
                       reading.snapshot.levels)) {
    return damaged();
  }
  // Checked only now, since the last level index is known once the pack is decoded.
  if (!isNumber || currentLevel < 0 || currentLevel > reading.snapshot.levels.LastLevelIndex()) {
    return damaged();
  }
  reading.snapshot.levels.SetCurrentLevel(currentLevel);
  reading.snapshot.originalPath = std::move(path);
  return reading;
}

}  // namespace quilvo
