/*
 * Checks the form of the recovery copy, which is a short text header followed by the same bytes
 * that a normal save would write. A snapshot of levels and original path is turned into bytes,
 * inspected as a string and read back. The second test alters a good copy in one place at a time
 * and expects the reader to tell a foreign file from a damaged copy, and to hand out no path in
 * either case.
 */
#include "formats/recovery_file.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "formats/pack_file.h"
#include "temp_dir.h"

namespace quilvo {
namespace {

using testing::ReadBytes;
using testing::TempDir;

// Three levels, a caption outside ASCII and level 2 shown.
LevelSet SomePack() {
  LevelSet levels;
  levels.SetCaption("Caf\xC3\xA9 levels");
  levels.SetLastLevelIndex(2);
  // Paints tile 0, 10 or 20 depending on the level, so levels that were swapped or lost would not
  // compare equal.
  for (int j = 0; j <= 2; ++j) levels.SetTile(j, InteriorTile(10 * j), PaintedColour);
  levels.SetCurrentLevel(2);
  return levels;
}

// The copy's bytes as text, to search and change them.
std::string Copy(const RecoverySnapshot& snapshot) {
  const std::optional<Bytes> bytes = RecoveryCopyBytes(snapshot);
  EXPECT_TRUE(bytes.has_value());
  // A failed EXPECT does not stop the test, so an empty string is returned rather than reading an
  // optional that holds nothing.
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// The span only refers to the caller's characters and takes its length from the view, so zero
// bytes inside the pack do not end the copy early.
RecoveryReading Read(std::string_view copy) {
  return ReadRecoveryCopy(
      std::span(reinterpret_cast<const std::uint8_t*>(copy.data()), copy.size()));
}

// Works on its own copy of the text and changes the first match, which for the header lines used
// here lies before the pack. If the text sought is missing the test fails, as otherwise an
// unchanged good copy would pass for an altered one.
std::string Replaced(std::string text, std::string_view what, std::string_view with) {
  const std::size_t at = text.find(what);
  EXPECT_NE(at, std::string::npos) << what;
  if (at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

TEST(RecoveryCopyForm, IsAHeaderThenThePacksFileAsSaveWritesIt) {
  const TempDir dir;
  const LevelSet levels = SomePack();
  // A path with a space, a new line, a per cent sign, letters outside ASCII and a byte that is no
  // UTF-8 reads back whole.
  const std::string original = (dir / "odd 100%\nf\xC3\xB6lder\xE9" / "LEVELS1.8xp").string();
  const std::string copy = Copy({levels, original});

  // The header ends at the first empty line. A line end within the path is written as %0A, so it
  // cannot make an empty line of its own.
  const std::size_t header = copy.find("\n\n") + 2;
  EXPECT_TRUE(copy.starts_with("QUILVO RECOVERY 1\noriginal /"));
  EXPECT_NE(copy.substr(0, header).find("odd%20100%25%0Af%C3%B6lder%E9/LEVELS1.8xp\nlevel 2\n"),
            std::string::npos);
  // Saved under the file name of the original path, since the program name inside the file comes
  // from it. The header's "level 2" counts from 0 and is the current level.
  ASSERT_EQ(WritePackFile(dir / "LEVELS1.8xp", "LEVELS1.8xp", levels), std::nullopt);
  const Bytes saved = ReadBytes(dir / "LEVELS1.8xp");
  EXPECT_EQ(copy.substr(header), std::string(saved.begin(), saved.end()));

  const RecoveryReading reading = Read(copy);
  ASSERT_EQ(reading.outcome, RecoveryReading::Outcome::Read);
  EXPECT_EQ(reading.snapshot.originalPath, original);
  EXPECT_EQ(reading.snapshot.levels.CurrentLevel(), 2);
  EXPECT_EQ(reading.snapshot.levels.Caption(), levels.Caption());
  ASSERT_EQ(reading.snapshot.levels.LastLevelIndex(), 2);
  for (int j = 0; j <= 2; ++j) EXPECT_EQ(reading.snapshot.levels.Level(j), levels.Level(j));

  // A new pack: no path, and a program of its own name inside.
  const std::string fresh = Copy({LevelSet(), {}});
  EXPECT_NE(fresh.find("\noriginal \nlevel 0\n\n**TI83F*"), std::string::npos);
  EXPECT_NE(fresh.find("RECOVERY"), std::string::npos);
  EXPECT_EQ(Read(fresh).snapshot.originalPath, "");
}

TEST(RecoveryCopyForm, ADamagedOrForeignCopyIsNeverRead) {
  const std::string good = Copy({SomePack(), "/p/LEVELS1.8xp"});
  const std::size_t header = good.find("\n\n") + 2;
  std::string flipped = good;
  // Flips a single bit, the smallest change that the check must notice.
  flipped.back() = static_cast<char>(flipped.back() ^ 1);  // the checksum
  std::string recordCut = good;
  recordCut.erase(header + 80, 21);  // a level's record, the length words left as they were
  using Outcome = RecoveryReading::Outcome;
  struct Case {
    const char* name;
    std::string bytes;
    Outcome outcome;
  };
  // The first line decides between the two outcomes: unless it is exactly that of this form, the
  // file is foreign, and any fault after it means damage. "HeaderCut" keeps 30 bytes, which are
  // the 18 of the first line and "original /p/". The pack's last level is 2, so "level 3" is
  // outside it. A path must be absolute, without a zero byte and without ".." as a part of its
  // own.
  const Case cases[] = {
      {"Empty", "", Outcome::Foreign},
      {"AnotherFile", "hello\nworld\n", Outcome::Foreign},
      {"ALaterForm", Replaced(good, "RECOVERY 1", "RECOVERY 2"), Outcome::Foreign},
      {"ThePackAlone", good.substr(header), Outcome::Foreign},
      {"HeaderCut", good.substr(0, 30), Outcome::Damaged},
      {"NoLevelLine", Replaced(good, "level 2\n", ""), Outcome::Damaged},
      {"LevelOutsideThePack", Replaced(good, "level 2\n", "level 3\n"), Outcome::Damaged},
      {"LevelNoNumber", Replaced(good, "level 2\n", "level two\n"), Outcome::Damaged},
      {"LevelNoDigits", Replaced(good, "level 2\n", "level \n"), Outcome::Damaged},
      {"LastByteCut", good.substr(0, good.size() - 1), Outcome::Damaged},
      {"AByteMore", good + '\0', Outcome::Damaged},
      {"ChecksumWrong", flipped, Outcome::Damaged},
      {"ARecordMissing", recordCut, Outcome::Damaged},
      {"ARelativeOriginal", Replaced(good, "original /p/", "original p/"), Outcome::Damaged},
      {"AZeroByteInTheOriginal", Replaced(good, "original /p/", "original /p%00/"),
       Outcome::Damaged},
      {"AWayUpInTheOriginal", Replaced(good, "original /p/", "original /p/../etc/"),
       Outcome::Damaged},
      {"AWayUpAtTheEnd", Replaced(good, "original /p/LEVELS1.8xp", "original /p/.."),
       Outcome::Damaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RecoveryReading reading = Read(c.bytes);
    EXPECT_EQ(reading.outcome, c.outcome);
    // A refused copy yields no path, so a caller cannot take a place to save to from a damaged
    // header.
    EXPECT_EQ(reading.snapshot.originalPath, "");
  }
  // The unaltered copy is read, which shows that the refusals above come from the changes made and
  // not from the sample.
  EXPECT_EQ(Read(good).outcome, Outcome::Read);
  // Two dots inside a name are no way up.
  EXPECT_EQ(Read(Replaced(good, "original /p/", "original /p../a..b/")).outcome, Outcome::Read);
}

}  // namespace
}  // namespace quilvo
