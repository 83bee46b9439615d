// Files that the editor writes, read by an independent TI file library.
// The library's C headers use C's restrict, which C++ spells __restrict.
#define restrict __restrict
#include <tifiles.h>
#undef restrict

#include <gtest/gtest.h>

#include <string>

#include "formats/level_pack.h"
#include "formats/variable_file.h"
#include "temp_dir.h"

namespace quilvo {
namespace {

// The parameter is the last level's index, so a pack holds one level more than the parameter says.
// The library is set up once before the suite's first test and shut down after its last.
class TiFileLibrary : public ::testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() { tifiles_library_init(); }
  static void TearDownTestSuite() { tifiles_library_exit(); }
};

TEST_P(TiFileLibrary, ReadsTheFileWithItsChecksumAndLengthsInAgreement) {
  const int lastLevelIndex = GetParam();
  LevelSet levels;
  levels.SetLastLevelIndex(lastLevelIndex);
  // Each level gets one painted tile, whose position moves on by one per level and starts again
  // after the 162 interior tiles: level 161 paints interior tile 161, level 162 tile 0 and level
  // 255 tile 93.
  for (int j = 0; j <= lastLevelIndex; ++j) levels.SetTile(j, InteriorTile(j % 162), PaintedColour);
  levels.SetCaption(std::string(64, 'c'));
  const Bytes payload = EncodeLevelPack(levels);

  testing::TempDir dir;
  const std::string path = (dir / "LEVELS1.8xp").string();
  ASSERT_EQ(WriteVar(path, "LEVELS1.8xp", payload), std::nullopt);

  EXPECT_TRUE(tifiles_file_is_ti(path.c_str()));
  EXPECT_TRUE(tifiles_file_is_single(path.c_str()));
  FileContent* content = tifiles_content_create_regular(CALC_TI83P);
  ASSERT_NE(content, nullptr);
  ASSERT_EQ(tifiles_file_read_regular(path.c_str(), content), 0);
  EXPECT_EQ(content->checksum, content->stored_checksum);
  EXPECT_STREQ(content->comment, "Quilvo Level Editor");
  ASSERT_EQ(content->num_entries, 1u);
  const VarEntry* entry = content->entries[0];
  EXPECT_STREQ(entry->name, "LEVELS1");
  EXPECT_EQ(entry->type, 0x06);  // protected program
  EXPECT_EQ(entry->attr, ATTRB_NONE);
  // The variable's data opens with a two-byte length word, low byte first, and the payload
  // follows, so the entry is two bytes longer than the payload.
  ASSERT_EQ(entry->size, payload.size() + 2);
  EXPECT_EQ(entry->data[0] | entry->data[1] << 8, static_cast<int>(payload.size()));
  EXPECT_TRUE(std::equal(payload.begin(), payload.end(), entry->data + 2));
  tifiles_content_delete_regular(content);
}

INSTANTIATE_TEST_SUITE_P(Levels, TiFileLibrary, ::testing::Values(0, 2, 255));

}  // namespace
}  // namespace quilvo
