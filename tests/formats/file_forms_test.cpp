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
  const Case cases[] = {
      {"levels.txt", FileForm::Text, FileForm::Text},
      {"LEVELS.TXT", FileForm::Text, FileForm::Text},
      {".txt", FileForm::Text, FileForm::Text},
      {"LEVELS1.8xp", FileForm::Program, FileForm::Program},
      {"a.8XP", FileForm::Program, FileForm::Program},
      {"levels.txt.8xp", FileForm::Program, FileForm::Program},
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

}  // namespace
}  // namespace quilvo
