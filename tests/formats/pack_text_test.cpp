/*
 * Checks the text form of a level pack in both directions. Packs are turned into text and compared
 * with strings put together from the shared constants below, and texts are parsed back and
 * compared with the pack they came from, including its calculator encoding. Further tests give the
 * parser what editors tend to change, which it must accept, and a long table of faulty texts, for
 * which it must return no levels and an exact message. The line and column numbers in those
 * messages follow from the fixed layout: two lines of head, then eleven lines for each level.
 */
#include "formats/pack_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crafted_pack.h"
#include "formats/latin1.h"
#include "formats/level_pack.h"
#include "formats/level_text.h"

namespace quilvo {
namespace {

using testing::CraftedPack;
using testing::ExpectSamePack;

Bytes AsBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// A row is 19 bytes with its line end. The offsets into BlankRows and OneLevel further down count
// in steps of 19.
const std::string Row18 = std::string(18, '.') + "\n";
// Strings at this level are initialised from top to bottom within the file, so Row18 has to stay
// above BlankRows, and Head and BlankRows above OneLevel.
const std::string BlankRows = [] {
  std::string rows;
  for (int row = 0; row < 9; ++row) rows += Row18;
  return rows;
}();
const std::string Head = "Quilvo level pack 1\nCaption: Quilvo Level File\n";
const std::string OneLevel = Head + "\nLevel 1\n" + BlankRows;

TEST(PackText, WritesTheHeaderTheCaptionAndEachLevelAfterAnEmptyLine) {
  LevelSet levels = CraftedPack(2, AsBytes("Quilvo Level File"));
  // Clears the crafted tiles, so that the expected text holds just the tiles painted below.
  levels.SetLevel(0, BlankLevel());
  levels.SetLevel(1, BlankLevel());
  levels.SetTile(1, InteriorTile(0), PaintedColour);
  levels.SetTile(1, InteriorTile(161), 0x00123456);  // any colour but blank is painted
  levels.SetTile(1, 0, PaintedColour);               // the ring is not written
  // Level 2 has its first and last interior tiles painted, 0 and 161, at the two ends of the 9
  // rows of 18. The substr call skips one blank row and takes the next seven, which leaves rows 1
  // and 9 to be spelled out.
  EXPECT_EQ(PackToText(levels), Head + "\nLevel 1\n" + BlankRows + "\nLevel 2\n" + "#" +
                                    std::string(17, '.') + "\n" + BlankRows.substr(19, 19 * 7) +
                                    std::string(17, '.') + "#\n");
}

TEST(PackText, CaptionBytesAreCharactersExceptControlsTheBackslashAndAnEndingSpace) {
  struct Case {
    Bytes bytes;
    std::string text;
  };
  // Bytes 0x01 to 0x1F and 0x7F to 0x9F become \x escapes, while 0xA0 and above are written as
  // characters. Of the spaces at the end just the last is escaped: that is enough to keep them
  // all, as the reader drops blanks only at the very end of a line.
  const Case cases[] = {
      {AsBytes("Quilvo Level File"), "Quilvo Level File"},
      {{}, ""},
      {{0x01, 0x09, 0x0A, 0x1F, 0x20, 0x7E}, "\\x01\\x09\\x0A\\x1F ~"},
      {{0x7F, 0x80, 0x9F, 0xA0, 0xE9, 0xFF}, "\\x7F\\x80\\x9F\u00A0\u00E9\u00FF"},
      {AsBytes("a\\b\\\\"), "a\\\\b\\\\\\\\"},
      {AsBytes("two  "), "two \\x20"},
      {AsBytes(" "), "\\x20"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CaptionBytesToText(c.bytes), c.text) << c.text;
    // An empty caption is written without the space after the colon, so the line has no trailing
    // blank.
    const std::string captionLine = c.text.empty() ? "Caption:" : "Caption: " + c.text;
    const std::string text = PackToText(CraftedPack(1, c.bytes));
    // The first empty line ends the head, so this compares the two head lines alone.
    EXPECT_EQ(text.substr(0, text.find("\n\n")), "Quilvo level pack 1\n" + captionLine);
  }
}

TEST(PackText, CraftedPacksAndEveryCaptionByteComeBackExactly) {
  Bytes everyByte;
  for (int b = 0x01; b <= 0xFF; ++b) everyByte.push_back(static_cast<std::uint8_t>(b));
  struct Case {
    int levels;
    Bytes caption;
  };
  // Covers the smallest pack, all the bytes a caption may hold, the full 256 levels with spaces at
  // both ends of the caption, and an empty caption.
  const Case cases[] = {{1, AsBytes("Quilvo Level File")},
                        {3, everyByte},
                        {256, AsBytes(" spaces at both ends ")},
                        {2, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levels);
    const LevelSet written = CraftedPack(c.levels, c.caption);
    const std::string text = PackToText(written);
    const PackTextResult read = PackFromText(text);
    ASSERT_TRUE(read.levels) << read.error;
    EXPECT_TRUE(read.error.empty());
    ExpectSamePack(*read.levels, written);
    // What the calculator's file would hold is the same, byte for byte.
    EXPECT_EQ(EncodeLevelPack(*read.levels), EncodeLevelPack(written));
    // Writing what was read must give the same text again, so a pack that is loaded and saved
    // unchanged makes no difference in the file.
    EXPECT_EQ(PackToText(*read.levels), text);
  }
}

TEST(PackText, PaintingOneTileChangesOneLine) {
  LevelSet levels = CraftedPack(5, AsBytes("Quilvo Level File"));
  const std::string before = PackToText(levels);
  // Turns the tile to the opposite of what the crafted pack holds, so the text must change
  // whichever it was.
  levels.SetTile(3, InteriorTile(40),
                 levels.GetTile(3, InteriorTile(40)) == BlankColour ? PaintedColour : BlankColour);
  const std::string after = PackToText(levels);
  ASSERT_EQ(before.size(), after.size());
  std::vector<std::size_t> changedLines;
  std::size_t line = 1;
  // Each differing byte adds its line, and a line end still counts to the line it closes. A result
  // of a single entry thus proves that exactly one byte changed, not just one line.
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (before[i] != after[i]) changedLines.push_back(line);
    if (before[i] == '\n') ++line;
  }
  // Level 4 starts after the header, the caption and 3 levels of 11 lines; tile 40 is in row 3.
  EXPECT_EQ(changedLines, std::vector<std::size_t>{2 + 3 * 11 + 2 + 3});
}

TEST(PackText, AcceptsWhatTextEditorsChange) {
  std::string crlf, trailingBlanks;
  // OneLevel ends with a line end, so find succeeds for each start within it. Lines are copied
  // without their end and given a new one, and the empty line gets blanks too.
  for (std::size_t start = 0, end; start < OneLevel.size(); start = end + 1) {
    end = OneLevel.find('\n', start);
    crlf += OneLevel.substr(start, end - start) + "\r\n";
    trailingBlanks += OneLevel.substr(start, end - start) + " \t \n";
  }
  struct Case {
    const char* name;
    std::string text;
    std::string caption;
  };
  // Blanks and a carriage return at the end of a line are dropped, also after the caption, and so
  // are empty lines after the last level. The reader takes more escapes than the writer makes:
  // \x41 is read as A. The expected caption there is split into two literals because the compiler
  // would otherwise read \x7FA as one escape.
  const Case cases[] = {
      {"CrLf", crlf, "Quilvo Level File"},
      {"BlanksAtLineEnds", trailingBlanks, "Quilvo Level File"},
      {"NoLineEndAtTheEnd", OneLevel.substr(0, OneLevel.size() - 1), "Quilvo Level File"},
      {"EmptyLinesAtTheEnd", OneLevel + "\n  \n\r\n", "Quilvo Level File"},
      {"ByteOrderMark", "\xEF\xBB\xBF" + OneLevel, "Quilvo Level File"},
      {"EmptyCaptionWithItsSpace", "Quilvo level pack 1\nCaption: \n\nLevel 1\n" + BlankRows, ""},
      {"LowerCaseHexadecimal",
       "Quilvo level pack 1\nCaption: \\xe9\\x7f\\x41\n\nLevel 1\n" + BlankRows,
       "\u00E9\x7F"
       "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PackTextResult read = PackFromText(c.text);
    ASSERT_TRUE(read.levels) << read.error;
    EXPECT_EQ(read.levels->Caption(), c.caption);
    EXPECT_EQ(read.levels->LastLevelIndex(), 0);
    EXPECT_EQ(read.levels->Level(0), BlankLevel());
  }
}

TEST(PackText, RefusesAnythingElseWithTheLineAndWhatWasExpected) {
  const std::string level2 = "\nLevel 2\n" + BlankRows;
  // The 9 skips the empty line and the title, "\nLevel 1\n", and 19 * (row - 1) the rows before.
  // Exactly the 18 characters are replaced and the line end stays, so a shorter, longer or split
  // line can be put in place of row 1 to 9.
  const auto withRow = [&](int row, const std::string& line) {
    std::string text = OneLevel;
    text.replace(Head.size() + 9 + 19 * (row - 1), 18, line);
    return text;
  };
  // "Caption: " takes 9 columns, so the caption's first character is at column 10. In "a\tb" the
  // tab is therefore reported at column 11.
  const auto withCaption = [](const std::string& caption) {
    return "Quilvo level pack 1\nCaption: " + caption + "\n\nLevel 1\n" + BlankRows;
  };
  struct Case {
    const char* name;
    std::string text;
    std::string error;
  };
  // Each text has one fault at a known place. A row's blanks at the end are cut before it is
  // measured, so 17 dots and a space count as 17. Empty lines are fine after the last level, but
  // before a level there must be exactly one. With one level the pack takes 32 bytes besides the
  // caption, so 29968 bytes of caption make 30000, one too many. The quoted part of a line stops
  // after 40 characters.
  const Case cases[] = {
      {"Empty", "", "line 1: expected \u201CQuilvo level pack 1\u201D, found the end of the text"},
      {"OtherVersion", "Quilvo level pack 2\n",
       "line 1: expected \u201CQuilvo level pack 1\u201D, found \u201CQuilvo level pack 2\u201D"},
      {"NotText", "\x89PNG\r\n\x1A\n",
       "line 1: expected \u201CQuilvo level pack 1\u201D, found \u201C\uFFFDPNG\u201D"},
      {"NoCaption", "Quilvo level pack 1\n\nLevel 1\n",
       "line 2: expected \u201CCaption: \u201D and the pack\u2019s caption, found an empty line"},
      {"CaptionWithoutItsSpace", "Quilvo level pack 1\nCaption:Levels\n",
       "line 2: expected \u201CCaption: \u201D and the pack\u2019s caption, found "
       "\u201CCaption:Levels\u201D"},
      {"CaptionWithATab", withCaption("a\tb"), "line 2: expected \\x09 at column 11, found a tab"},
      {"CaptionWithAC1Control", withCaption("a\u0085"),
       "line 2: expected \\x85 at column 11, found a character that cannot be shown"},
      {"CaptionBeyondLatin1", withCaption("5 \u20AC"),
       "line 2: expected a character of ISO 8859-1 at column 12, found \u201C\u20AC\u201D, which a "
       "pack cannot store"},
      {"CaptionNotUtf8", withCaption("caf\xE9"),
       "line 2: expected UTF-8 text at column 13, found a byte that is not UTF-8"},
      {"CaptionZeroByte", withCaption("a\\x00"),
       "line 2: expected a byte from \\x01 to \\xFF at column 11, found \\x00: a caption holds no "
       "zero byte"},
      {"CaptionRawZeroByte", withCaption(std::string("a\0b", 3)),
       "line 2: expected a character of the caption at column 11, found a zero byte: a caption "
       "holds no zero byte"},
      {"CaptionLongerThanAPackHolds", withCaption(std::string(29968, 'c')),
       "line 2: expected a shorter caption, found one of 29968 bytes, with which the pack takes "
       "30000 bytes, more than the 29999 that a file can hold"},
      {"CaptionBadEscape", withCaption("a\\n"),
       "line 2: expected \\\\ or \\x and two hexadecimal digits at column 11, found "
       "\u201C\\n\u201D"},
      {"CaptionShortEscape", withCaption("\\x4"),
       "line 2: expected \\\\ or \\x and two hexadecimal digits at column 10, found "
       "\u201C\\x4\u201D"},
      {"NoLevels", Head,
       "line 3: expected an empty line before \u201CLevel 1\u201D, found the end of the text"},
      {"OnlyEmptyLines", Head + "\n\n",
       "line 4: expected \u201CLevel 1\u201D, found an empty line"},
      {"NoEmptyLine", Head + "Level 1\n" + BlankRows,
       "line 3: expected an empty line before \u201CLevel 1\u201D, found \u201CLevel 1\u201D"},
      {"LevelCountedFrom0", Head + "\nLevel 0\n" + BlankRows,
       "line 4: expected \u201CLevel 1\u201D, found \u201CLevel 0\u201D"},
      {"LevelsOutOfOrder", OneLevel + "\nLevel 3\n" + BlankRows,
       "line 15: expected \u201CLevel 2\u201D, found \u201CLevel 3\u201D"},
      {"TwoEmptyLines", OneLevel + "\n" + level2,
       "line 15: expected \u201CLevel 2\u201D, found an empty line"},
      {"NoEmptyLineBeforeTheNext", OneLevel + level2.substr(1),
       "line 14: expected an empty line before \u201CLevel 2\u201D or the end of the text, found "
       "\u201CLevel 2\u201D"},
      {"RowOf17", withRow(1, std::string(17, '.') + " "),
       "line 5: expected 18 characters of # and ., found 17"},
      {"RowOf19", withRow(9, std::string(18, '#') + "#\n" + std::string(18, '.')),
       "line 13: expected 18 characters of # and ., found 19"},
      {"RowWithAnotherCharacter", withRow(4, "....x............."),
       "line 8: expected 18 characters of # and ., found \u201Cx\u201D at column 5"},
      {"RowWithAMultiByteCharacter", withRow(2, "\u00E9................."),
       "line 6: expected 18 characters of # and ., found \u201C\u00E9\u201D at column 1"},
      {"EmptyRow", withRow(3, "\n" + std::string(17, '.')),
       "line 7: expected 18 characters of # and ., found an empty line"},
      {"TooFewRows", Head + "\nLevel 1\n" + BlankRows.substr(0, 19 * 8),
       "line 13: expected 18 characters of # and ., found the end of the text"},
      {"TextAfterTheLastLevel", OneLevel + "\nThe end\n",
       "line 15: expected \u201CLevel 2\u201D, found \u201CThe end\u201D"},
      {"RowOf50", Head + "\nLevel 1\n" + std::string(50, '#') + "\n",
       "line 5: expected 18 characters of # and ., found 50"},
      {"LongLineQuotedCutShort", std::string(50, 'Q'),
       "line 1: expected \u201CQuilvo level pack 1\u201D, found \u201C" + std::string(40, 'Q') +
           "\u2026\u201D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PackTextResult read = PackFromText(c.text);
    EXPECT_FALSE(read.levels);
    // Compares the whole message, so a change of wording or of a line number in the parser has to
    // be made here too.
    EXPECT_EQ(read.error, c.error);
  }
}

TEST(PackText, TakesAtMost256Levels) {
  std::string text = PackToText(CraftedPack(256, AsBytes("full")));
  const PackTextResult full = PackFromText(text);
  ASSERT_TRUE(full.levels) << full.error;
  EXPECT_EQ(full.levels->LastLevelIndex(), 255);

  text += "\nLevel 257\n" + BlankRows;
  const PackTextResult over = PackFromText(text);
  EXPECT_FALSE(over.levels);
  EXPECT_EQ(over.error, "line " + std::to_string(2 + 256 * 11 + 2) +
                            ": expected the end of the text, as a pack holds at most 256 levels, "
                            "found \u201CLevel 257\u201D");
}

TEST(PackText, TakesTheLongestCaptionThatAFileCanHold) {
  // The other side of the limit from the refused caption of 29968 bytes: 29967 bytes and the 32 of
  // a pack with one level make 29999, the most a file can hold.
  const std::string longest =
      "Quilvo level pack 1\nCaption: " + std::string(29967, 'c') + "\n\nLevel 1\n" + BlankRows;
  const PackTextResult read = PackFromText(longest);
  ASSERT_TRUE(read.levels) << read.error;
  EXPECT_EQ(read.levels->Caption().size(), 29967u);
}

}  // namespace
}  // namespace quilvo
