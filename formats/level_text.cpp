/*
 * Writes levels as rows of tile characters and reads them back, with error messages that say what
 * is wrong and where. Only the interior tiles appear in the text, so the ring is skipped in
 * writing and comes back blank. Reading splits the text into lines and checks their count before
 * it parses rows, since the row loop indexes the lines without a check of its own. A fault in one
 * row discards the levels read before it.
 */
#include "formats/level_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "formats/latin1.h"
#include "formats/messages.h"
#include "formats/text_lines.h"

namespace quilvo {

namespace {

LevelTextResult Failure(std::string error) { return {std::nullopt, std::move(error)}; }
}  // namespace

// Cuts after 40 characters, not bytes: a text of exactly 40 is shown whole, one of 41 gets 40 and
// an ellipsis.
std::string QuotedText(std::string_view text) {
  constexpr std::size_t QuotedCharacters = 40;
  std::string shown = "\u201C";
  for (std::size_t characters = 0; !text.empty(); ++characters) {
    if (characters == QuotedCharacters) {
      shown += "\u2026";
      break;
    }
    const Utf8Character c = FirstUtf8Character(text);
    const bool control = c.codePoint < 0x20 || (c.codePoint >= 0x7F && c.codePoint < 0xA0);
    shown += c.length == 0 || control ? std::string_view("\uFFFD") : text.substr(0, c.length);
    // An invalid byte has length 0, so at least one byte is dropped; otherwise the same byte would
    // be shown again up to the limit.
    text.remove_prefix(std::max<std::size_t>(c.length, 1));
  }
  return shown + "\u201D";
}

std::string CharacterName(std::string_view text) {
  const Utf8Character c = FirstUtf8Character(text);
  switch (c.codePoint) {
    case U' ':
      return Translate("a space");
    case U'\t':
      return Translate("a tab");
    case U'\r':
      return Translate("a carriage return");
    case U'\u00A0':
      return Translate("a no-break space");
    default:
      break;
  }
  // Tab and carriage return are in this range too, but the switch has already named them.
  const bool control = c.codePoint < 0x20 || (c.codePoint >= 0x7F && c.codePoint < 0xA0);
  if (c.length == 0 || control) return Translate("a character that cannot be shown");
  return FillIn(Translate("\u201C%1\u201D"), {text.substr(0, c.length)});
}

void AppendLevelText(std::string& text, const LevelTiles& tiles) {
  for (int row = 1; row <= InteriorRows; ++row) {
    char line[InteriorColumns + 1];
    // Column 1 of the row, past the ring's tile: row 1 starts at index 20 * 1 + 1 = 21.
    const TileColour* in = tiles.data() + GridColumns * row + 1;
    for (int column = 0; column < InteriorColumns; ++column) {
      line[column] = in[column] == BlankColour ? BlankTileChar : PaintedTileChar;
    }
    line[InteriorColumns] = '\n';
    // The array holds 18 tiles and the newline, with no terminating zero, so its whole size is
    // appended.
    text.append(line, sizeof line);
  }
}

std::string LevelToText(const LevelTiles& tiles) {
  std::string text;
  text.reserve(LevelTextSize);
  AppendLevelText(text, tiles);
  return text;
}

// Only for a row that is missing or was refused: the last case takes the length to be wrong, and a
// good row would read as "expected 18, found 18". A wrong character is reported ahead of a wrong
// length.
std::string LevelRowFault(std::string_view line, bool ended) {
  const std::string columns = std::to_string(InteriorColumns);
  const std::string painted{PaintedTileChar};
  const std::string blank{BlankTileChar};
  const std::size_t bad = line.find_first_not_of(painted + blank);
  if (ended) {
    return FillIn(Translate("expected %1 characters of %2 and %3, found the end of the text"),
                  {columns, painted, blank});
  }
  if (line.empty()) {
    return FillIn(Translate("expected %1 characters of %2 and %3, found an empty line"),
                  {columns, painted, blank});
  }
  if (bad != std::string_view::npos) {
    // Every character before it is one byte, so the byte offset counts characters.
    return FillIn(
        // TRANSLATORS: %4 names a character: "a tab", or the character in quotes.
        Translate("expected %1 characters of %2 and %3, found %4 at column %5"),
        {columns, painted, blank, CharacterName(line.substr(bad)), std::to_string(bad + 1)});
  }
  return FillIn(Translate("expected %1 characters of %2 and %3, found %4"),
                {columns, painted, blank, std::to_string(line.size())});
}

namespace {
// The text's lines (TextLines); blank lines after the last line are dropped.
std::vector<std::string_view> AllLines(std::string_view text) {
  TextLines reader(text);
  std::vector<std::string_view> lines;
  for (std::string_view line; reader.Next(line);) lines.push_back(line);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // Blank lines elsewhere are kept, so index k still stands for line k + 1 in the messages.
  return lines;
}

// The level in the 9 lines that start at line number firstLine (counted from 1), or the error
// naming the first line at fault.
LevelTextResult ReadLevelLines(std::span<const std::string_view> lines, std::size_t firstLine) {
  // Starting from a blank level sets the ring, which the rows below never write.
  LevelTiles tiles = BlankLevel();
  for (int row = 1; row <= InteriorRows; ++row) {
    const std::string_view line = lines[row - 1];
    if (!ReadLevelRow(line, tiles.data() + GridColumns * row + 1)) {
      return Failure(FillIn(Translate("Line %1: %2."),
                            {std::to_string(firstLine + static_cast<std::size_t>(row) - 1),
                             LevelRowFault(line, false)}));
    }
  }
  return {tiles, {}};
}

LevelTextResult ReadOneLevel(std::span<const std::string_view> lines) {
  // Checked first because ReadLevelLines needs 9 lines to index; an empty text fails here with 0.
  if (lines.size() != InteriorRows) {
    return Failure(FillIn(TranslatePlural("The text has %1 line; a level has %2.",
                                          "The text has %1 lines; a level has %2.", lines.size()),
                          {std::to_string(lines.size()), std::to_string(InteriorRows)}));
  }
  return ReadLevelLines(lines, 1);
}

// A level's lines and the empty line after it.
constexpr std::size_t LinesPerLevel = InteriorRows + 1;
}  // namespace

std::string LevelsToText(std::span<const LevelTiles> levels) {
  std::string text;
  text.reserve(levels.size() * (LevelTextSize + 1));
  for (const LevelTiles& level : levels) {
    // Only the first level finds the text empty, so the blank line goes between levels and none
    // follows the last.
    if (!text.empty()) text += '\n';
    text += LevelToText(level);
  }
  return text;
}

LevelTextResult LevelFromText(std::string_view text) { return ReadOneLevel(AllLines(text)); }

LevelsTextResult LevelsFromText(std::string_view text) {
  const std::vector<std::string_view> lines = AllLines(text);
  // Too few lines for two levels: the text is meant as one, and is judged as one.
  if (lines.size() < 2 * InteriorRows + 1) {
    LevelTextResult one = ReadOneLevel(lines);
    if (!one.level) return {{}, std::move(one.error)};
    return {{*one.level}, {}};
  }
  // Each level but the last takes 10 lines, so n levels make 10n - 1 and the remainder is 9: 19
  // lines are two levels, while 20 are refused. This also keeps each subspan below within the
  // lines.
  if (lines.size() % LinesPerLevel != InteriorRows) {
    return {{},
            FillIn(TranslatePlural("The text has %1 line; each level has %2, with one empty line "
                                   "between two levels.",
                                   "The text has %1 lines; each level has %2, with one empty "
                                   "line between two levels.",
                                   lines.size()),
                   {std::to_string(lines.size()), std::to_string(InteriorRows)})};
  }
  LevelsTextResult result;
  result.levels.reserve(lines.size() / LinesPerLevel + 1);
  for (std::size_t first = 0; first < lines.size(); first += LinesPerLevel) {
    if (first > 0 && !lines[first - 1].empty()) {
      return {{},
              FillIn(Translate("Line %1 should be empty: it comes between level %2 and level %3."),
                     {std::to_string(first), std::to_string(result.levels.size()),
                      std::to_string(result.levels.size() + 1)})};
    }
    LevelTextResult level =
        ReadLevelLines(std::span(lines).subspan(first, InteriorRows), first + 1);
    if (!level.level) return {{}, std::move(level.error)};
    result.levels.push_back(*level.level);
  }
  return result;
}

}  // namespace quilvo
