/*
 * Checks how a file's title gives the name of a calculator program, and what the user is told when
 * it cannot. Tables of titles go through the conversion and through the check made before saving,
 * and the wording of the rule is compared in full once. A title that ends in .txt is not bound by
 * the rule.
 */
#include "formats/program_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quilvo {
namespace {

TEST(ProgramName, ComesFromATitleOfAValidNameAndTheExtension) {
  struct Case {
    const char* title;
    std::optional<std::string> name;
  };
  // The name is the part before the last dot, in capitals, and must be 1 to 8 letters or digits
  // with a letter first. "LEVELS1.8xp.bak" fails as "LEVELS1.8xp" still holds a dot.
  const Case cases[] = {
      {"LEVELS1.8xp", "LEVELS1"},
      {"lev2a.8xp", "LEV2A"},
      {"LEVELS1.8XP", "LEVELS1"},
      {"Pack.8Xp", "PACK"},
      {"A.8xp", "A"},
      {"ABCDEFGH.8xp", "ABCDEFGH"},
      {"LEVELS1", std::nullopt},  // no extension
      {"LEVELS.x", "LEVELS"},     // any extension
      {"LEVELS1.bin", "LEVELS1"},
      {"LEVELS1.8xp.bak", std::nullopt},  // the name before it holds a dot
      {"1LEVEL.8xp", std::nullopt},       // starts with a digit
      {"MY PACK.8xp", std::nullopt},
      {"A-B.8xp", std::nullopt},
      {"CAF\xC3\x89.8xp", std::nullopt},  // É is no letter A-Z
      {"ABCDEFGHI.8xp", std::nullopt},    // 9 characters
      {".8xp", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(ProgramNameFromTitle(c.title), c.name);
    if (c.name) {
      EXPECT_TRUE(IsValidProgramName(*c.name));
    }
  }
  // The conversion from a title makes capitals first, but the check itself does not: lev2a.8xp is
  // a good title while lev2a is no valid name.
  EXPECT_FALSE(IsValidProgramName("lev2a"));
  EXPECT_FALSE(IsValidProgramName(""));
}

TEST(ProgramName, TheRuleQuotesTheRefusedName) {
  EXPECT_EQ(ProgramNameRule("MY PACK.8xp"),
            "\u201CMY PACK\u201D cannot be the name of a TI-83 Plus program. Choose a file name of "
            "1 to 8 letters A\u2013Z and digits 0\u20139 that starts with a letter, followed by "
            ".8xp, such as LEVELS1.8xp.");
  EXPECT_EQ(ProgramNameRule("MY PACK.bin").rfind("\u201CMY PACK\u201D cannot", 0), 0u);
  EXPECT_EQ(ProgramNameRule("abc").rfind("\u201Cabc\u201D cannot", 0), 0u);
  // With nothing before the dot there is no name to quote, so the whole title is quoted instead.
  EXPECT_EQ(ProgramNameRule(".8xp").rfind("\u201C.8xp\u201D cannot", 0), 0u);
}

// The title's length counts characters; a text takes any name.
TEST(ProgramName, SavingRefusesLongTitlesFirstThenTheRule) {
  const std::string tooLong = "Please enter a filename of 8 characters or less!";
  struct Case {
    const char* title;
    FileError refusal;
  };
  // Up to 12 characters pass the length check, eight and an extension of four. "LEVELSABC.8xp" has
  // 13 and gets the message about length, although it breaks the name rule as well.
  const Case cases[] = {
      {"ABCDEFGH.8xp", std::nullopt},
      {"LEVELSABC.8xp", tooLong},
      {"LEVELS1.bin", std::nullopt},
      {"my very long levels.txt", std::nullopt},
      {"\xC3\x89\xC3\x89\xC3\x89\xC3\x89.8xp",
       ProgramNameRule("\xC3\x89\xC3\x89\xC3\x89\xC3\x89.8xp")},
      {"abc", ProgramNameRule("abc")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(SaveNameRefusal(c.title), c.refusal);
  }
}

}  // namespace
}  // namespace quilvo
