/*
 * Checks the text form of levels, in which # is a painted tile and . a blank one, both for a
 * single level and for several with an empty line between them. SampleLevel and SampleText are the
 * two sides of one example, and SampleLevelRead is what survives the trip, since text keeps
 * neither the ring nor the exact colours. The tests write levels and read them back, alter the
 * text as editors do, and compare the complete error message for text that must be refused. Text
 * with an error yields no levels at all.
 */
#include "formats/level_text.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace quilvo {
namespace {

// A level whose interior shows its orientation: the top row painted, the left column painted, and
// tile 198 (bottom right) painted in a colour of its own. The ring holds colours the text drops.
LevelTiles SampleLevel() {
  // The grid has 20 columns and 11 rows, and a tile's index is 20 * row + column. The interior is
  // columns 1 to 18 of rows 1 to 9, so its last tile is 20 * 9 + 18 = 198, while 0 and 219 are
  // corners of the ring.
  LevelTiles tiles = BlankLevel();
  for (int column = 1; column <= 18; ++column) tiles[20 + column] = PaintedColour;
  for (int row = 1; row <= 9; ++row) tiles[20 * row + 1] = PaintedColour;
  tiles[198] = 0x00123456;
  tiles[0] = PaintedColour;
  tiles[219] = 0x00654321;
  return tiles;
}

const std::string SampleText =
    "##################\n"
    "#.................\n"
    "#.................\n"
    "#.................\n"
    "#.................\n"
    "#.................\n"
    "#.................\n"
    "#.................\n"
    "#................#\n";

// What SampleText reads back as: ring blank, every painted tile PaintedColour.
LevelTiles SampleLevelRead() {
  // Starts from SampleLevel and undoes what text cannot carry, so the two stay in step when the
  // sample changes.
  LevelTiles tiles = SampleLevel();
  tiles[198] = PaintedColour;
  tiles[0] = BlankColour;
  tiles[219] = BlankColour;
  return tiles;
}

// count lines of line, each ending with a newline.
std::string Lines(int count, const std::string& line = "#.#.#.#.#.#.#.#.#.") {
  std::string text;
  for (int k = 0; k < count; ++k) text += line + "\n";
  return text;
}

TEST(LevelText, WritesNineLinesOfTheInteriorRowByRow) {
  EXPECT_EQ(LevelToText(SampleLevel()), SampleText);
  // Nine lines of 18 characters and a newline make 9 * 19 = 171.
  EXPECT_EQ(SampleText.size(), LevelTextSize);
  EXPECT_EQ(LevelToText(BlankLevel()), Lines(9, std::string(18, '.')));
}

TEST(LevelText, ReadsBackWhatItWrote) {
  const LevelTextResult read = LevelFromText(SampleText);
  ASSERT_TRUE(read.level) << read.error;
  EXPECT_EQ(*read.level, SampleLevelRead());
  EXPECT_TRUE(read.error.empty());

  LevelTiles checkerboard = BlankLevel();
  for (int k = 0; k < InteriorTileCount; ++k) {
    // Row k / 18 shifts the pattern by one tile every second row: k = 0 is painted, k = 18 just
    // below it is not, and k = 19 is. As 18 is even, k % 2 alone would give upright stripes, which
    // would not show rows that were swapped.
    if (k % 2 == (k / 18) % 2) checkerboard[InteriorTile(k)] = PaintedColour;
  }
  // This level comes back unchanged because its ring is blank and it uses no colour but
  // PaintedColour.
  EXPECT_EQ(LevelFromText(LevelToText(checkerboard)).level, checkerboard);
}

struct GoodText {
  const char* name;
  std::string text;
};

TEST(LevelText, AcceptsWhatEditorsAndClipboardsChange) {
  std::string crlf, trailingBlanks;
  // A step of 19 moves over one row and its newline, and the 18 characters taken leave that
  // newline out, so each variant can add its own line end.
  for (std::size_t start = 0; start < SampleText.size(); start += 19) {
    crlf += SampleText.substr(start, 18) + "\r\n";
    trailingBlanks += SampleText.substr(start, 18) + " \t \n";
  }
  const GoodText cases[] = {
      {"NoNewlineAtTheEnd", SampleText.substr(0, SampleText.size() - 1)},
      {"WindowsLineEnds", crlf},
      {"SpacesAndTabsAtLineEnds", trailingBlanks},
      {"BlankLinesAtTheEnd", SampleText + "\n  \n\r\n\n"},
      {"ByteOrderMark", "\xEF\xBB\xBF" + SampleText},
  };
  for (const GoodText& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelTextResult read = LevelFromText(c.text);
    ASSERT_TRUE(read.level) << read.error;
    EXPECT_EQ(*read.level, SampleLevelRead());
  }
}

// Text that must be refused, with the whole message it must give; the tests compare the message
// character for character.
struct BadText {
  const char* name;
  std::string text;
  std::string error;
};

TEST(LevelText, SaysWhatIsWrongWithText) {
  const std::string good = "..................";
  // Blank lines at the end are not counted, but those before or between rows are: 4 + 1 + 5 lines
  // make 10. A wrong number of lines is reported ahead of any fault within a line. Within a line a
  // wrong character goes before a wrong length, so "#x" is blamed for its x and not for being 2
  // characters long. Trailing blanks are dropped first, which makes a line of two spaces an empty
  // line.
  const BadText cases[] = {
      {"Empty", "", "The text has 0 lines; a level has 9."},
      {"OnlyBlankLines", "\n \n", "The text has 0 lines; a level has 9."},
      {"OneLine", good, "The text has 1 line; a level has 9."},
      {"EightLines", Lines(8), "The text has 8 lines; a level has 9."},
      {"TenLines", Lines(10), "The text has 10 lines; a level has 9."},
      {"ABlankLineInside", Lines(4) + "\n" + Lines(5), "The text has 10 lines; a level has 9."},
      {"ABlankLineFirst", "\n" + Lines(9), "The text has 10 lines; a level has 9."},
      {"AShortLine", Lines(2) + good.substr(1) + "\n" + Lines(6),
       "Line 3: expected 18 characters of # and ., found 17."},
      {"ALongLine", Lines(8) + good + "#\n",
       "Line 9: expected 18 characters of # and ., found 19."},
      {"AnEmptyLineAmongOthers", Lines(8, "  ") + good,
       "Line 1: expected 18 characters of # and ., found an empty line."},
      {"ALetter", good + "\n....x.............\n" + Lines(7),
       "Line 2: expected 18 characters of # and ., found \u201Cx\u201D at column 5."},
      {"ALetterInAShortLine", Lines(3) + "#x\n" + Lines(5),
       "Line 4: expected 18 characters of # and ., found \u201Cx\u201D at column 2."},
      {"ASpaceInside", Lines(1, "#.#.#.#.# .#.#.#.#") + Lines(8),
       "Line 1: expected 18 characters of # and ., found a space at column 10."},
      {"Indented", Lines(8) + "\t" + good + "\n",
       "Line 9: expected 18 characters of # and ., found a tab at column 1."},
      {"ALoneCarriageReturn", Lines(5) + "#.\r#\n" + Lines(3),
       "Line 6: expected 18 characters of # and ., found a carriage return at column 3."},
      {"AWideCharacter", Lines(1, "#\u2588################") + Lines(8),
       "Line 1: expected 18 characters of # and ., found \u201C\u2588\u201D at column 2."},
      {"ANoBreakSpace", Lines(1, "##\u00A0###############") + Lines(8),
       "Line 1: expected 18 characters of # and ., found a no-break space at column 3."},
      {"AControlCharacter", Lines(1, std::string("#\x1B") + "#") + Lines(8),
       "Line 1: expected 18 characters of # and ., found a character that cannot be shown at "
       "column 2."},
      {"ANul", Lines(1, std::string("#\0#", 3)) + Lines(8),
       "Line 1: expected 18 characters of # and ., found a character that cannot be shown at "
       "column 2."},
      {"BytesThatAreNotUtf8", Lines(1, "#\xC3(#") + Lines(8),
       "Line 1: expected 18 characters of # and ., found a character that cannot be shown at "
       "column 2."},
      {"AnEncodedSurrogate", Lines(1, "#\xED\xA0\x80#") + Lines(8),
       "Line 1: expected 18 characters of # and ., found a character that cannot be shown at "
       "column 2."},
      {"AnOverlongSlash", Lines(1, "#\xC0\xAF#") + Lines(8),
       "Line 1: expected 18 characters of # and ., found a character that cannot be shown at "
       "column 2."},
      {"ACutSequenceAtTheEnd", Lines(8) + "#\xE2\x96",
       "Line 9: expected 18 characters of # and ., found a character that cannot be shown at "
       "column 2."},
  };
  for (const BadText& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelTextResult read = LevelFromText(c.text);
    EXPECT_FALSE(read.level);
    EXPECT_EQ(read.error, c.error);
    // Text that can only be one level is judged alike when several are allowed.
    const LevelsTextResult several = LevelsFromText(c.text);
    EXPECT_TRUE(several.levels.empty());
    EXPECT_EQ(several.error, c.error);
  }
}

// Three levels that differ: the sample, a blank one and the sample inverted.
std::vector<LevelTiles> ThreeLevels() {
  // Built from SampleLevelRead, not SampleLevel, because the tests expect these levels back
  // exactly, and a painted ring or another colour would be lost in the text.
  return {SampleLevelRead(), BlankLevel(), InvertedLevel(SampleLevelRead())};
}

TEST(LevelsText, WritesEachLevelWithOneEmptyLineBetweenAndReadsThemBack) {
  const std::vector<LevelTiles> levels = ThreeLevels();
  const std::string text = LevelsToText(levels);
  // Each level's text already ends with a newline, so the single "\n" added between two of them
  // makes the empty line.
  EXPECT_EQ(text,
            LevelToText(levels[0]) + "\n" + LevelToText(levels[1]) + "\n" + LevelToText(levels[2]));
  EXPECT_EQ(LevelsToText(std::span(levels).first(1)), LevelToText(levels[0]));
  EXPECT_EQ(LevelsToText({}), "");

  for (const std::size_t count : {1u, 2u, 3u}) {
    SCOPED_TRACE(count);
    const LevelsTextResult read = LevelsFromText(LevelsToText(std::span(levels).first(count)));
    EXPECT_EQ(read.levels, std::vector<LevelTiles>(levels.begin(), levels.begin() + count));
    EXPECT_TRUE(read.error.empty());
  }
  // As many as a pack holds.
  const std::vector<LevelTiles> full(LevelSlotCount, SampleLevelRead());
  EXPECT_EQ(LevelsFromText(LevelsToText(full)).levels, full);
}

TEST(LevelsText, AcceptsWhatEditorsAndClipboardsChange) {
  const std::string text = LevelsToText(ThreeLevels());
  std::string crlf;
  for (std::size_t start = 0; start < text.size();) {
    // The text ends with a newline, so find succeeds for each line and start finally lands on
    // text.size(), which ends the loop. The empty lines between levels get the blank and the
    // carriage return too.
    const std::size_t end = text.find('\n', start);
    crlf += text.substr(start, end - start) + " \r\n";
    start = end + 1;
  }
  const GoodText cases[] = {
      {"WindowsLineEndsAndBlanks", crlf},
      {"NoNewlineAtTheEnd", text.substr(0, text.size() - 1)},
      {"BlankLinesAtTheEnd", text + "\n\n \n"},
      {"ByteOrderMark", "\xEF\xBB\xBF" + text},
      {"SpacesOnTheEmptyLines",
       [&] {
         std::string spaced = text;
         // Two blanks go between the newlines of each pair, which moves the second newline from at
         // + 1 to at + 3. The search resumes on that newline, past the text just inserted.
         for (std::size_t at = spaced.find("\n\n"); at != std::string::npos;
              at = spaced.find("\n\n", at + 3)) {
           spaced.insert(at + 1, "\t ");
         }
         return spaced;
       }()},
  };
  for (const GoodText& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelsTextResult read = LevelsFromText(c.text);
    EXPECT_EQ(read.levels, ThreeLevels()) << read.error;
  }
}

TEST(LevelsText, SaysWhatIsWrongWithTextOfSeveralLevels) {
  const std::string good = Lines(9);
  const BadText cases[] = {
      {"TwoEmptyLinesBetween", good + "\n\n" + good,
       "The text has 20 lines; each level has 9, with one empty line between two levels."},
      {"NoEmptyLineBetween", good + good + Lines(1),
       "Line 10 should be empty: it comes between level 1 and level 2."},
      {"TheThirdLevelALineShort", good + "\n" + good + "\n" + Lines(8) + "\n" + Lines(10),
       "Line 29: expected 18 characters of # and ., found an empty line."},
      {"ALetterInTheSecondLevel", good + "\n" + Lines(2) + "..x\n" + Lines(6),
       "Line 13: expected 18 characters of # and ., found \u201Cx\u201D at column 3."},
      {"AShortLineInTheSecondLevel", good + "\n" + Lines(8) + "#.#\n",
       "Line 19: expected 18 characters of # and ., found 3."},
  };
  for (const BadText& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelsTextResult read = LevelsFromText(c.text);
    // The first level is good in each of these cases, yet it must not be handed back: a text is
    // read whole or not at all.
    EXPECT_TRUE(read.levels.empty());
    EXPECT_EQ(read.error, c.error);
  }
}

}  // namespace
}  // namespace quilvo
