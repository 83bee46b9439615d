#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/level_set.h"

namespace quilvo {

// The text form of a level, for the clipboard: the 9 interior rows as 9 lines of 18 characters,
// '#' for a painted tile and '.' for a blank one, each line ending with '\n'.
inline constexpr char PaintedTileChar = '#';
inline constexpr char BlankTileChar = '.';
inline constexpr std::size_t LevelTextSize = (InteriorColumns + 1) * InteriorRows;

// A level read from text, or why the text is none.
struct LevelTextResult {
  // All 220 tiles: the interior from the text, the ring blank. Empty when the text is no level.
  std::optional<LevelTiles> level;
  // When level is empty: one sentence, in UTF-8, saying what is wrong with the text.
  std::string error;
};

// The interior of the level as text; any colour but BlankColour is painted.
std::string LevelToText(const LevelTiles& tiles);
// The same, after the end of text.
void AppendLevelText(std::string& text, const LevelTiles& tiles);

// What each character of a level line stands for.
enum class TileChar : std::uint8_t { Other, Blank, Painted };
inline constexpr auto TileChars = [] {
  std::array<TileChar, 256> table{};
  table[static_cast<unsigned char>(BlankTileChar)] = TileChar::Blank;
  table[static_cast<unsigned char>(PaintedTileChar)] = TileChar::Painted;
  return table;
}();

// Reads a line of the text (without its line end) into the 18 tiles of an interior row from row
// on; false when the line is not 18 characters of # and . (the tiles may then hold anything). In
// the header, so that the pack's reader keeps it inline.
inline bool ReadLevelRow(std::string_view line, TileColour* row) {
  if (line.size() != InteriorColumns) return false;
  bool other = false;
  for (std::size_t column = 0; column < InteriorColumns; ++column) {
    const TileChar c = TileChars[static_cast<unsigned char>(line[column])];
    other |= c == TileChar::Other;
    row[column] = c == TileChar::Painted ? PaintedColour : BlankColour;
  }
  return !other;
}
// What is wrong with a line that is no interior row, as every refusal of a text says it after the
// line's number: "expected 18 characters of # and ., found 17" (or "found the end of the text"
// when ended, "an empty line", or a character and its column).
std::string LevelRowFault(std::string_view line, bool ended);

// Several levels as text, each level's 9 lines separated from the next level's by one empty line.
std::string LevelsToText(std::span<const LevelTiles> levels);

// Levels read from text, or why the text holds none.
struct LevelsTextResult {
  // Each level's 220 tiles, as LevelTextResult gives them; empty when the text holds no levels.
  std::vector<LevelTiles> levels;
  // When levels is empty: one sentence, in UTF-8, saying what is wrong with the text.
  std::string error;
};

// Reads one level or several from UTF-8 text as LevelsToText writes it, lenient as LevelFromText
// is. Text that can only be one level (fewer than 19 lines) fails with LevelFromText's errors;
// line numbers count from the start of the text.
LevelsTextResult LevelsFromText(std::string_view text);

// Reads a level from UTF-8 text as LevelToText writes it. Lenient where a text editor or a
// clipboard changes text: a byte order mark at the start, spaces, tabs and '\r' at the end of a
// line, no '\n' after the last line, and blank lines after it. Anything else fails with an error.
LevelTextResult LevelFromText(std::string_view text);

// The character that starts text (UTF-8) as a message names it: quoted when it can be seen
// ("“x”"), in words otherwise ("a tab", "a character that cannot be shown"). text is not empty.
std::string CharacterName(std::string_view text);

// Text from a file as a message quotes it: in quotes, cut after 40 characters, with what is no
// UTF-8 or a control character shown as U+FFFD, so that every message is text.
std::string QuotedText(std::string_view text);

}  // namespace quilvo
