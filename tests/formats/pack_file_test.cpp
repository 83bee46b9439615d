/*
 * Checks reading and writing a level pack by path, where the file's name picks the form: a text
 * for .txt, a calculator program file for other names. Packs built in memory are written into a
 * temporary folder, read back and compared, both as levels and as raw bytes. One test goes from
 * the program file to the text and back. The others feed in a malformed text, a cut file,
 * oversized or missing files, a folder and a pipe, and check the outcome, the exact message and
 * what is left in the caller's LevelSet.
 */
#include "formats/pack_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "formats/pack_text.h"
#include "temp_dir.h"

namespace quilvo {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

LevelSet SamplePack(int count, const std::string& caption) {
  LevelSet levels;
  levels.SetLastLevelIndex(count - 1);
  for (int j = 0; j < count; ++j) {
    // The start and the step both depend on the level, so neighbouring levels differ and a mix-up
    // of levels shows. Level 0 paints tiles 0, 3, 6 and so on, level 1 paints 1, 5, 9, and level 2
    // paints 2, 7, 12. For high levels the step passes the end at once, leaving one painted tile.
    for (int k = j % 3; k < InteriorTileCount; k += 3 + j) {
      levels.SetTile(j, InteriorTile(k), PaintedColour);
    }
  }
  levels.SetCaption(caption);
  return levels;
}

Bytes AsBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Passes the file's own name as the title and drops the LoadedVariable, for the tests that look
// just at the outcome and the levels.
PackReading Read(const std::filesystem::path& path, LevelSet& levels) {
  LoadedVariable loaded;
  return ReadPackFile(path, path.filename().string(), levels, loaded);
}

TEST(PackFile, TheNameTellsTheForm) {
  const TempDir dir;
  // The é takes two bytes in UTF-8 and one in Latin-1, and the backslash is escaped in a text, so
  // both forms have something to convert.
  const LevelSet pack = SamplePack(3, "caf\u00E9 \\ levels");
  // A text needs no program name: any name ending in .txt, in any case.
  for (const char* name : {"my levels.txt", "LEVELS1.TXT"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(WritePackFile(dir / name, name, pack), std::nullopt);
    EXPECT_EQ(ReadBytes(dir / name), AsBytes(PackToText(pack)));
    LevelSet read;
    const PackReading reading = Read(dir / name, read);
    ASSERT_EQ(reading.outcome, PackReading::Outcome::Read) << reading.error;
    EXPECT_EQ(reading.damage, std::nullopt);
    EXPECT_EQ(read.Caption(), pack.Caption());
    EXPECT_EQ(read.LastLevelIndex(), 2);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(read.Level(j), pack.Level(j));
  }
  // Any other name is the calculator's file, under its program-name rule.
  ASSERT_EQ(WritePackFile(dir / "LEVELS1.8xp", "LEVELS1.8xp", pack), std::nullopt);
  // The size depends on the caption's Latin-1 length, 13 bytes here, and not on its 14 bytes of
  // UTF-8. The 2 is the index of the last level, not the count of 3.
  EXPECT_EQ(ReadBytes(dir / "LEVELS1.8xp").size(),
            PackFileSize(Latin1FromUtf8(pack.Caption()).size(), 2));
  // Of every extension but .txt: levels.dat holds the program LEVELS.
  ASSERT_EQ(WritePackFile(dir / "levels.dat", "levels.dat", pack), std::nullopt);
  LoadedVariable dat;
  ASSERT_EQ(ReadVar(dir / "levels.dat", dat), std::nullopt);
  EXPECT_EQ(dat.IVarName, "LEVELS");
  for (const char* name : {"my levels.8xp", "my levels.dat"}) {
    const FileError refused = WritePackFile(dir / name, name, pack);
    ASSERT_TRUE(refused) << name;
    EXPECT_NE(refused->find("cannot be the name of a TI-83 Plus program"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / name));
  }
}

TEST(PackFile, AnEightXpThroughTextAndBackIsTheSameFile) {
  const TempDir dir;
  const std::filesystem::path original = dir / "LEVELS1.8xp";
  std::string everyByte;
  // Starts at 1 because a caption holds no zero byte. The 255 bytes are then taken as Latin-1 and
  // turned into UTF-8, the form in which SetCaption takes them.
  for (int b = 1; b <= 0xFF; ++b) everyByte += static_cast<char>(b);
  LevelSet pack = SamplePack(256, "");
  pack.SetCaption(
      Utf8FromLatin1(reinterpret_cast<const std::uint8_t*>(everyByte.data()), everyByte.size()));
  ASSERT_EQ(WritePackFile(original, "LEVELS1.8xp", pack), std::nullopt);
  const Bytes before = ReadBytes(original);

  LevelSet fromFile;
  ASSERT_EQ(Read(original, fromFile).outcome, PackReading::Outcome::Read);
  ASSERT_EQ(WritePackFile(dir / "levels1.txt", "levels1.txt", fromFile), std::nullopt);
  LevelSet fromText;
  ASSERT_EQ(Read(dir / "levels1.txt", fromText).outcome, PackReading::Outcome::Read);
  // Written under the same name as at first, because the program name stored in the file comes
  // from that name. With another name the bytes would differ even if the pack came through whole.
  ASSERT_EQ(WritePackFile(original, "LEVELS1.8xp", fromText), std::nullopt);
  EXPECT_EQ(ReadBytes(original), before);
}

TEST(PackFile, AMalformedTextIsNoPackAndChangesNothing) {
  const TempDir dir;
  std::string text = PackToText(SamplePack(3, "three"));
  text.replace(text.rfind('#'), 1, "x");  // in the last row of level 3
  WriteBytes(dir / "broken.txt", AsBytes(text));

  LevelSet levels = SamplePack(5, "five");
  levels.SetCurrentLevel(4);
  const LevelSet before = levels;
  LoadedVariable loaded;
  loaded.IVarName = "OLD";
  const PackReading reading = ReadPackFile(dir / "broken.txt", "broken.txt", levels, loaded);
  EXPECT_EQ(reading.outcome, PackReading::Outcome::NotAPack);
  EXPECT_EQ(
      reading.error.rfind("line 35: expected 18 characters of # and ., found \u201Cx\u201D", 0), 0u)
      << reading.error;
  EXPECT_EQ(levels.Caption(), "five");
  EXPECT_EQ(levels.LastLevelIndex(), 4);
  EXPECT_EQ(levels.CurrentLevel(), 4);
  for (int j = 0; j < 5; ++j) EXPECT_EQ(levels.Level(j), before.Level(j));
  // What an .8xp left in the record is gone: it does not describe the text.
  EXPECT_EQ(loaded.IVarName, "");

  // A sound text replaces levels 0..N; those above keep their tiles, as with an .8xp.
  WriteBytes(dir / "one.txt", AsBytes(PackToText(SamplePack(1, "one"))));
  ASSERT_EQ(Read(dir / "one.txt", levels).outcome, PackReading::Outcome::Read);
  EXPECT_EQ(levels.LastLevelIndex(), 0);
  EXPECT_EQ(levels.CurrentLevel(), 0);
  EXPECT_EQ(levels.Level(4), before.Level(4));
}

TEST(PackFile, OutcomesOfFilesThatAreNoSoundPack) {
  const TempDir dir;
  ASSERT_EQ(WritePackFile(dir / "LEVELS1.8xp", "LEVELS1.8xp", SamplePack(7, "seven")),
            std::nullopt);
  Bytes truncated = ReadBytes(dir / "LEVELS1.8xp");
  truncated.resize(truncated.size() - 30);
  WriteBytes(dir / "CUT.8xp", truncated);
  WriteBytes(dir / "NOTES.8xp", AsBytes("Shopping list\n"));
  // One byte above the limit, the smallest size that must be refused.
  WriteBytes(dir / "big.txt", Bytes(MaxPackTextFileSize + 1, '#'));
  std::filesystem::create_directory(dir / "folder.txt");
  ASSERT_EQ(mkfifo((dir / "fifo.txt").c_str(), 0600), 0);  // with no writer, an open would wait

  LevelSet levels;
  const PackReading cut = Read(dir / "CUT.8xp", levels);
  EXPECT_EQ(cut.outcome, PackReading::Outcome::Read);
  ASSERT_TRUE(cut.damage);
  EXPECT_NE(cut.damage->find("CUT.8xp seems to be damaged"), std::string::npos);

  struct Case {
    const char* name;
    PackReading::Outcome outcome;
    std::string error;
  };
  // NotAPack is for a file whose content was judged, Unreadable for one that could not be opened
  // as a regular file. The messages are compared whole, so those with a path are built from the
  // temporary folder's name.
  const Case cases[] = {
      {"NOTES.8xp", PackReading::Outcome::NotAPack,
       "no level pack signature at the start of its data"},
      {"big.txt", PackReading::Outcome::NotAPack,
       "it is larger than the text of any level pack (over 1048576 bytes)"},
      {"missing.txt", PackReading::Outcome::Unreadable,
       "Cannot open \"" + (dir / "missing.txt").string() +
           "\" for reading (No such file or directory)."},
      {"folder.txt", PackReading::Outcome::Unreadable,
       "Cannot open \"" + (dir / "folder.txt").string() + "\": it is a folder, not a file."},
      {"fifo.txt", PackReading::Outcome::Unreadable,
       "Cannot open \"" + (dir / "fifo.txt").string() + "\": it is not a regular file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PackReading reading = Read(dir / c.name, levels);
    EXPECT_EQ(reading.outcome, c.outcome);
    EXPECT_EQ(reading.error, c.error);
    EXPECT_EQ(reading.damage, std::nullopt);
  }
}

}  // namespace
}  // namespace quilvo
