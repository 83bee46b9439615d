#include "formats/pack_text.h"

#include <algorithm>
#include <array>
#include <utility>

#include "formats/latin1.h"
#include "formats/level_pack.h"
#include "formats/level_text.h"
#include "formats/messages.h"
#include "formats/text_lines.h"
#include "formats/variable_file.h"

namespace quilvo {

namespace {
constexpr char HexDigits[] = "0123456789ABCDEF";

// Whether the caption writes byte b as \xHH: the control characters of ISO 8859-1.
constexpr bool IsEscapedByte(std::uint8_t b) { return b < 0x20 || (b >= 0x7F && b <= 0x9F); }

// A line as a message shows it (QuotedText), or in words when it is empty.
std::string Shown(std::string_view line) {
  return line.empty() ? Translate("an empty line") : QuotedText(line);
}

std::string InQuotes(std::string_view text) { return "\u201C" + std::string(text) + "\u201D"; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string HexEscape(std::uint8_t b) {
  return {'\\', 'x', HexDigits[b >> 4], HexDigits[b & 0x0F]};
}

// The caption's bytes from its text, whose first character is at the column given, or false
// with fault saying at which column what was expected.
bool ReadCaptionText(std::string_view text, std::size_t column, Bytes& bytes, std::string& fault) {
  const auto fail = [&fault, &column](const char* pattern, std::string_view found = {}) {
    fault = FillIn(Translate(pattern), {std::to_string(column), found});
    return false;
  };
  while (!text.empty()) {
    if (text.front() == '\\') {
      if (text.starts_with("\\\\")) {
        bytes.push_back('\\');
        text.remove_prefix(2);
        column += 2;
        continue;
      }
      const int high = text.size() >= 4 && text[1] == 'x' ? HexValue(text[2]) : -1;
      const int low = high >= 0 ? HexValue(text[3]) : -1;
      if (low < 0) {
        return fail(Untranslated("expected \\\\ or \\x and two hexadecimal digits at column %1, "
                                 "found %2"),
                    Shown(text.substr(0, 4)));
      }
      if (high == 0 && low == 0) {
        return fail(
            Untranslated("expected a byte from \\x01 to \\xFF at column %1, found \\x00: "
                         "a caption holds no zero byte"));
      }
      bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
      text.remove_prefix(4);
      column += 4;
      continue;
    }
    const Utf8Character c = FirstUtf8Character(text);
    if (c.length == 0) {
      return fail(Untranslated("expected UTF-8 text at column %1, found a byte that is not UTF-8"));
    }
    if (c.codePoint > 0xFF) {
      return fail(Untranslated("expected a character of ISO 8859-1 at column %1, found %2, "
                               "which a pack cannot store"),
                  CharacterName(text));
    }
    const auto b = static_cast<std::uint8_t>(c.codePoint);
    if (b == 0) {
      return fail(
          Untranslated("expected a character of the caption at column %1, found a zero "
                       "byte: a caption holds no zero byte"));
    }
    if (IsEscapedByte(b)) {
      fault = FillIn(Translate("expected %1 at column %2, found %3"),
                     {HexEscape(b), std::to_string(column), CharacterName(text)});
      return false;
    }
    bytes.push_back(b);
    text.remove_prefix(c.length);
    ++column;
  }
  return true;
}

// Reads a pack's text into a set of its own, which is handed over only once the whole text has
// been read: a text refused half-way leaves nothing half-loaded.
class PackTextReader {
 public:
  explicit PackTextReader(std::string_view text) : lines_(text) {}

  PackTextResult Read() {
    std::string_view line;
    if (!lines_.Next(line) || line != PackTextHeader) {
      return Fail(FillIn(Translate("expected %1"), {InQuotes(PackTextHeader)}), line);
    }

    std::string_view caption;
    const bool captionLine = lines_.Next(line) && line.starts_with(PackTextCaptionKey);
    if (captionLine) caption = line.substr(PackTextCaptionKey.size());
    if (!captionLine || (!caption.empty() && caption.front() != ' ')) {
      return Fail(FillIn(Translate("expected %1 and the pack\u2019s caption"),
                         {InQuotes(std::string(PackTextCaptionKey) + " ")}),
                  line);
    }
    if (!caption.empty()) caption.remove_prefix(1);
    Bytes captionBytes;
    if (!ReadCaption(caption, PackTextCaptionKey.size() + 2, captionBytes)) return Failed();
    levels_.SetCaption(Utf8FromLatin1(captionBytes.data(), captionBytes.size()));

    // Each level: an empty line, its number and its rows. Empty lines may end the text.
    int count = 0;
    while (count == 0 || !lines_.RestIsBlank()) {
      const std::string name = std::string(PackTextLevelKey) + std::to_string(count + 1);
      if (!lines_.Next(line) || !line.empty()) {
        return Fail(FillIn(count > 0 ? Translate("expected an empty line before %1 or the end of "
                                                 "the text")
                                     : Translate("expected an empty line before %1"),
                           {InQuotes(name)}),
                    line);
      }
      const bool named = lines_.Next(line) && line == name;
      if (count == LevelSlotCount) {
        return Fail(FillIn(Translate("expected the end of the text, as a pack holds at most %1 "
                                     "levels"),
                           {std::to_string(LevelSlotCount)}),
                    line);
      }
      if (!named) return Fail(FillIn(Translate("expected %1"), {InQuotes(name)}), line);
      if (!ReadLevel(count)) return Failed();
      ++count;
    }
    levels_.SetLastLevelIndex(count - 1);
    // A pack that no calculator file can hold is none: the caption is what makes it so.
    const std::size_t size = LevelPackSize(captionBytes.size(), count - 1);
    if (size > MaxPayloadSize) {
      return {std::nullopt,
              FillIn(Translate("line 2: expected a shorter caption, found one of %1 bytes, with "
                               "which the pack takes %2 bytes, more than the %3 that a file can "
                               "hold"),
                     {std::to_string(captionBytes.size()), std::to_string(size),
                      std::to_string(MaxPayloadSize)})};
    }
    return {std::move(levels_), {}};
  }

 private:
  TextLines lines_;
  LevelSet levels_;
  std::string error_;

  PackTextResult Failed() { return {std::nullopt, std::move(error_)}; }

  // The error that the line last read, or the end of the text, is not what was expected.
  PackTextResult Fail(const std::string& expected, std::string_view line) {
    // TRANSLATORS: %1 is what was expected ("expected an empty line"), %2 what was found.
    FailAt(FillIn(Translate("%1, found %2"),
                  {expected, lines_.Ended() ? Translate("the end of the text") : Shown(line)}));
    return Failed();
  }

  void FailAt(const std::string& message) {
    error_ = FillIn(Translate("line %1: %2"), {std::to_string(lines_.Number()), message});
  }

  // The caption's bytes from its text, whose first character is at the column given.
  bool ReadCaption(std::string_view text, std::size_t column, Bytes& bytes) {
    std::string fault;
    if (ReadCaptionText(text, column, bytes, fault)) return true;
    FailAt(fault);
    return false;
  }

  // The 9 rows of level slot.
  bool ReadLevel(int slot) {
    // A new slot of a fresh set: its ring is blank already.
    LevelTiles& tiles = levels_.StoredLevel(slot);
    for (int row = 1; row <= InteriorRows; ++row) {
      std::string_view line;
      const bool read = lines_.Next(line);
      if (!read || !ReadLevelRow(line, tiles.data() + GridColumns * row + 1)) {
        FailAt(LevelRowFault(line, !read));
        return false;
      }
    }
    return true;
  }
};
}  // namespace
std::string CaptionBytesToText(std::span<const std::uint8_t> captionBytes) {
  std::string text;
  text.reserve(captionBytes.size() + 8);
  for (std::size_t i = 0; i < captionBytes.size(); ++i) {
    const std::uint8_t b = captionBytes[i];
    const bool endingSpace = b == ' ' && i + 1 == captionBytes.size();
    if (b == '\\') {
      text += "\\\\";
    } else if (IsEscapedByte(b) || endingSpace) {
      text += HexEscape(b);
    } else if (b < 0x80) {
      text += static_cast<char>(b);
    } else {
      text += static_cast<char>(0xC0 | b >> 6);
      text += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return text;
}

std::string PackToText(const LevelSet& levels) {
  const Bytes caption = Latin1FromUtf8(levels.Caption());
  const int count = levels.LastLevelIndex() + 1;
  std::string text;
  // Each level: the empty line, "Level NNN" and its rows.
  text.reserve(PackTextHeader.size() + PackTextCaptionKey.size() + 4 * caption.size() + 3 +
               static_cast<std::size_t>(count) * (PackTextLevelKey.size() + 6 + LevelTextSize));
  text += PackTextHeader;
  text += '\n';
  text += PackTextCaptionKey;
  if (!caption.empty()) {
    text += ' ';
    text += CaptionBytesToText(caption);
  }
  text += '\n';
  for (int j = 0; j < count; ++j) {
    text += '\n';
    text += PackTextLevelKey;
    text += std::to_string(j + 1);
    text += '\n';
    AppendLevelText(text, levels.Level(j));
  }
  return text;
}

PackTextResult PackFromText(std::string_view text) { return PackTextReader(text).Read(); }

std::optional<Bytes> CaptionBytesFromText(std::string_view text, std::string& fault) {
  Bytes bytes;
  if (!ReadCaptionText(text, 1, bytes, fault)) return std::nullopt;
  return bytes;
}

}  // namespace quilvo
