#include "formats/level_text.h"

#include <string>
#include <utility>
#include <vector>

#include "formats/latin1.h"

namespace quilvo {

namespace {
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view LineEndBlanks = " \t\r";
constexpr char TileChars[] = {PaintedTileChar, BlankTileChar, '\0'};

std::string_view TrimLineEnd(std::string_view line) {
  const std::size_t end = line.find_last_not_of(LineEndBlanks);
  return end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
}

std::string Counted(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

LevelTextResult Failure(std::string error) { return {std::nullopt, std::move(error)}; }
}  // namespace

std::string CharacterName(std::string_view text) {
  const Utf8Character c = FirstUtf8Character(text);
  switch (c.codePoint) {
    case U' ':
      return "a space";
    case U'\t':
      return "a tab";
    case U'\r':
      return "a carriage return";
    case U'\u00A0':
      return "a no-break space";
    default:
      break;
  }
  const bool control = c.codePoint < 0x20 || (c.codePoint >= 0x7F && c.codePoint < 0xA0);
  if (c.length == 0 || control) return "a character that cannot be shown";
  return "\u201C" + std::string(text.substr(0, c.length)) + "\u201D";
}

std::string LevelToText(const LevelTiles& tiles) {
  std::string text;
  text.reserve(LevelTextSize);
  for (int row = 1; row <= InteriorRows; ++row) {
    for (int column = 1; column <= InteriorColumns; ++column) {
      const bool blank = tiles[GridColumns * row + column] == BlankColour;
      text += blank ? BlankTileChar : PaintedTileChar;
    }
    text += '\n';
  }
  return text;
}

LevelTextResult LevelFromText(std::string_view text) {
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

  // Lines, each without its line end; blank lines after the last one are dropped.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(TrimLineEnd(text.substr(0, end)));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();

  if (lines.size() != InteriorRows) {
    return Failure("The text has " + Counted(lines.size(), "line", "lines") + "; a level has " +
                   std::to_string(InteriorRows) + ".");
  }

  LevelTiles tiles = BlankLevel();
  for (int row = 1; row <= InteriorRows; ++row) {
    const std::string_view line = lines[row - 1];
    const std::size_t bad = line.find_first_not_of(TileChars);
    if (bad != std::string_view::npos) {
      // Every character before it is one byte, so the byte offset counts characters.
      return Failure("Line " + std::to_string(row) + " holds " + CharacterName(line.substr(bad)) +
                     " at column " + std::to_string(bad + 1) + "; only " + PaintedTileChar +
                     " and " + BlankTileChar + " are allowed.");
    }
    if (line.size() != InteriorColumns) {
      // Only # and . are left, so bytes count characters.
      return Failure("Line " + std::to_string(row) + " has " +
                     Counted(line.size(), "character", "characters") + "; a level line has " +
                     std::to_string(InteriorColumns) + ".");
    }
    for (int column = 1; column <= InteriorColumns; ++column) {
      if (line[column - 1] == PaintedTileChar) tiles[GridColumns * row + column] = PaintedColour;
    }
  }
  return {tiles, {}};
}

}  // namespace quilvo
