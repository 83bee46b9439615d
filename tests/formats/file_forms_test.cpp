/*
 * Checks how a file's form is told, first from its name and then from its opening bytes. FormNamed
 * may answer that a name says nothing, while PackFormOf and PackFormOfContents fall back to
 * Program.
 */
#include "formats/file_forms.h"

#include <gtest/gtest.h>

#include <optional>

namespace quilvo {
namespace {

TEST(FileForms, TheNameTellsTheFormInAnyCaseAndEveryOtherNameIsAProgram) {
  struct Case {
    const char* name;
    std::optional<FileForm> named;
    FileForm pack;
  };
  // Only the last extension counts, so "levels.txt.8xp" is a program, and the dot is needed, so
  // "txt" names no form. A picture is recognised by name but cannot be a pack's form, hence
  // Program in the last column.
  const Case cases[] = {
      {"levels.txt", FileForm::Text, FileForm::Text},
      {"LEVELS.TXT", FileForm::Text, FileForm::Text},
      {".txt", FileForm::Text, FileForm::Text},
      {"LEVELS1.8xp", FileForm::Program, FileForm::Program},
      {"a.8XP", FileForm::Program, FileForm::Program},
      {"levels.txt.8xp", FileForm::Program, FileForm::Program},
      {"levels.Tmx", FileForm::TiledMap, FileForm::TiledMap},
      {"sheet.PNG", FileForm::Picture, FileForm::Program},
      {"LEVELS1.bin", std::nullopt, FileForm::Program},
      {"txt", std::nullopt, FileForm::Program},
      {"levels.tx", std::nullopt, FileForm::Program},
      {"levels.text", std::nullopt, FileForm::Program},
      {"", std::nullopt, FileForm::Program},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormNamed(c.name), c.named);
    EXPECT_EQ(PackFormOf(c.name), c.pack);
  }
}

TEST(FileForms, ContentsTellTheFormOfAFileWhoseNameSaysNothing) {
  EXPECT_EQ(PackFormOfContents("Quilvo level pack 1\nCaption: "), FileForm::Text);
  // The three bytes in front are a UTF-8 byte order mark, which must not hide the heading.
  EXPECT_EQ(PackFormOfContents("\xEF\xBB\xBFQuilvo level pack 1"), FileForm::Text);
  EXPECT_EQ(PackFormOfContents("<?xml version=\"1.0\"?>\n<map"), FileForm::TiledMap);
  EXPECT_EQ(PackFormOfContents("**TI83F*\x1A\n"), FileForm::Program);
  EXPECT_EQ(PackFormOfContents(""), FileForm::Program);
}

}  // namespace
}  // namespace quilvo
