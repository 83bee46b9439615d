#include "formats/file_damage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "formats/level_pack.h"
#include "temp_dir.h"

namespace quilvo {
namespace {

using testing::TempDir;

// A pack of seven blank levels: 4 caption bytes, so 32 + 4 + 21 × 6 = 162 bytes.
Bytes SevenLevelPack() {
  LevelTiles blank;
  blank.fill(BlankColour);
  return EncodeLevelPack("Pack", 6, [&blank](int) -> const LevelTiles& { return blank; });
}

// The data of a program variable: its size word, then the bytes.
Bytes ProgramData(const Bytes& payload) {
  Bytes data = {static_cast<std::uint8_t>(payload.size() & 0xFF),
                static_cast<std::uint8_t>(payload.size() >> 8)};
  data.insert(data.end(), payload.begin(), payload.end());
  return data;
}

// A sound file around the data: its length words say how long it is and its checksum is right.
// change, when given, alters the header first (the checksum follows it).
Bytes SoundFile(const Bytes& data, const std::function<void(Bytes&)>& change = {}) {
  Bytes file(VariableDataOffset, 0x00);
  const auto w = static_cast<std::int32_t>(data.size());
  const auto put = [&file](std::size_t offset, std::array<std::uint8_t, 2> word) {
    std::copy(word.begin(), word.end(), file.begin() + static_cast<std::ptrdiff_t>(offset));
  };
  put(DataSectionLengthOffset, NumToWord(w + 17));
  file[HeaderLengthOffset] = VariableHeaderLength;
  put(DataLengthOffset, NumToWord(w));
  file[TypeOffset] = ProtectedProgramType;
  file[NameOffset] = 'T';
  put(SecondDataLengthOffset, NumToWord(w));
  if (change) change(file);
  file.insert(file.end(), data.begin(), data.end());
  unsigned sum = 0;
  for (std::size_t i = HeaderLengthOffset; i < file.size(); ++i) sum += file[i];
  const auto checksum = NumToWord(static_cast<std::int32_t>(sum));
  file.insert(file.end(), checksum.begin(), checksum.end());
  return file;
}

Bytes Cut(Bytes file, std::size_t count) {
  file.resize(file.size() - count);
  return file;
}

Bytes Changed(Bytes file, std::size_t offset) {
  file[offset] ^= 0x10;
  return file;
}

FileDamage Damage(bool checksumDiffers, std::size_t missingBytes,
                  std::optional<IncompleteLevels> levels = std::nullopt) {
  return {checksumDiffers, missingBytes, levels};
}

TEST(FindDamage, FindsEachFaultAloneAndTogether) {
  const Bytes pack = ProgramData(SevenLevelPack());
  ASSERT_EQ(pack.size(), 164u);
  const Bytes sound = SoundFile(pack);  // 238 bytes, the checksum at 236
  // The data of a pack whose last four records are missing.
  const Bytes short_ = Bytes(pack.begin(), pack.end() - 4 * 21);
  const Bytes noPack(500, 0x41);
  Bytes longData(40000, 0x00);
  longData[35000] = 0x77;

  struct Case {
    const char* name;
    Bytes file;
    FileDamage expected;
  };
  const Case cases[] = {
      {"Sound", sound, Damage(false, 0)},
      {"OtherWordsVersionAndFlagNotJudged",
       SoundFile(pack,
                 [](Bytes& f) {
                   f[DataSectionLengthOffset] = 0x99;
                   f[HeaderLengthOffset] = 11;
                   f[DataLengthOffset] = 0x01;
                   f[VersionOffset] = 0x05;
                   f[FlagOffset] = 0x80;
                 }),
       Damage(false, 0)},
      {"ChecksumChanged", Changed(sound, 237), Damage(true, 0)},
      {"TileByteChanged", Changed(sound, 200), Damage(true, 0)},
      {"HeaderByteInTheSumChanged", Changed(sound, HeaderLengthOffset), Damage(true, 0)},
      {"BytesBeforeTheSumNotJudged", Changed(sound, DataSectionLengthOffset), Damage(false, 0)},
      {"ChecksumCut", Cut(sound, 2), Damage(false, 2)},
      {"OneByteCut", Cut(sound, 1), Damage(false, 1)},
      {"CutIntoTwoRecords", Cut(sound, 40), Damage(false, 40, IncompleteLevels{5, 7})},
      {"CutInsideTheHeader", Bytes(sound.begin(), sound.begin() + 60), Damage(false, 14)},
      {"Empty", {}, Damage(false, 74)},
      {"DataTooShortForTheLevels", SoundFile(short_), Damage(false, 0, IncompleteLevels{3, 7})},
      {"DataTooShortAndChecksumWrong", Changed(SoundFile(short_), 72 + short_.size()),
       Damage(true, 0, IncompleteLevels{3, 7})},
      {"CaptionRunsOffTheData",
       SoundFile(ProgramData({0xC9, 'q', 'u', 'i', 'l', 'v', 'o', '1', 0x00, 'C', 'a', 'p'})),
       Damage(false, 0, IncompleteLevels{0, 1})},
      {"NoPackSound", SoundFile(noPack), Damage(false, 0)},
      {"NoPackShortDataNotJudged", SoundFile({0x01, 0x02, 0x03}), Damage(false, 0)},
      {"NoPackChecksumWrong", Changed(SoundFile(noPack), 100), Damage(true, 0)},
      {"DataBeyondWhatIsTakenSound", SoundFile(longData), Damage(false, 0)},
      {"DataBeyondWhatIsTakenChanged", Changed(SoundFile(longData), 72 + 36000), Damage(true, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FileDamage found = FindDamage(c.file);
    EXPECT_EQ(found.checksumDiffers, c.expected.checksumDiffers);
    EXPECT_EQ(found.missingBytes, c.expected.missingBytes);
    EXPECT_EQ(found.incompleteLevels.has_value(), c.expected.incompleteLevels.has_value());
    if (found.incompleteLevels && c.expected.incompleteLevels) {
      EXPECT_EQ(found.incompleteLevels->whole, c.expected.incompleteLevels->whole);
      EXPECT_EQ(found.incompleteLevels->total, c.expected.incompleteLevels->total);
    }
  }
}

TEST(FindDamage, FindsNothingInWhatTheWriterMade) {
  for (int last : {0, 6, 255}) {
    SCOPED_TRACE(last);
    LevelSet levels;
    levels.SetLastLevelIndex(last);
    levels.SetCaption("Caf\xC3\xA9");
    TempDir dir;
    ASSERT_EQ(WriteVar(dir / "L.8xp", "L.8xp", EncodeLevelPack(levels)), std::nullopt);
    LoadedVariable variable;
    ASSERT_EQ(ReadVar(dir / "L.8xp", variable), std::nullopt);
    EXPECT_FALSE(FindDamage(variable.FileHead).Any());
    EXPECT_EQ(DamageWarning(variable, "L.8xp"), std::nullopt);
  }
}

// What ReadVar leaves for a file of these bytes.
LoadedVariable Loaded(const Bytes& file) {
  TempDir dir;
  testing::WriteBytes(dir / "f", file);
  LoadedVariable variable;
  EXPECT_EQ(ReadVar(dir / "f", variable), std::nullopt);
  return variable;
}

TEST(DamageWarning, NamesTheFileAndEachFault) {
  const Bytes sound = SoundFile(ProgramData(SevenLevelPack()));
  EXPECT_EQ(DamageWarning(Loaded(Cut(sound, 40)), "LEVELS1.8xp"),
            "LEVELS1.8xp seems to be damaged:\n"
            "\u2022 it ends 40 bytes too early;\n"
            "\u2022 only 5 of its 7 levels are complete, and the missing tiles were read as "
            "painted.\n"
            "Check the levels before you save over the file.");
  EXPECT_EQ(DamageWarning(Loaded(Changed(sound, 200)), "P.8xp"),
            "P.8xp seems to be damaged:\n"
            "\u2022 its checksum does not match its contents.\n"
            "Check the levels before you save over the file.");

  struct Case {
    Bytes file;
    const char* fault;
  };
  const Bytes pack = ProgramData(SevenLevelPack());
  const Case cases[] = {
      {Cut(sound, 1), "it ends 1 byte too early."},
      {SoundFile(Bytes(pack.begin(), pack.end() - 6 * 21)), "only 1 of its 7 levels is complete"},
      {SoundFile(Bytes(pack.begin(), pack.end() - 7 * 21)), "none of its 7 levels is complete"},
      {SoundFile(ProgramData({0xC9, 'q', 'u', 'i', 'l', 'v', 'o', '1', 0x00})),
       "its only level is incomplete"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    const std::optional<std::string> warning = DamageWarning(Loaded(c.file), "P.8xp");
    ASSERT_TRUE(warning.has_value());
    EXPECT_NE(warning->find(c.fault), std::string::npos) << *warning;
  }
}

TEST(FindDamage, TheWholeLevelsAreThoseThatDecodeIntact) {
  const Bytes cut = Cut(SoundFile(ProgramData(SevenLevelPack())), 40);
  const LoadedVariable variable = Loaded(cut);
  LevelSet levels;
  ASSERT_TRUE(DecodeLevelPack(variable.LoadedData(), levels));
  LevelTiles blank;
  blank.fill(BlankColour);
  const std::optional<IncompleteLevels> incomplete = FindDamage(cut).incompleteLevels;
  ASSERT_TRUE(incomplete.has_value());
  for (int j = 0; j < incomplete->total; ++j) {
    EXPECT_EQ(levels.Level(j) == blank, j < incomplete->whole) << j;
  }
}

TEST(DamageWarning, SaysNothingOfDataThatIsNoLevelPack) {
  // Open calls it no level pack instead.
  EXPECT_EQ(DamageWarning(Loaded(Cut(SoundFile(Bytes(500, 0x41)), 40)), "P.8xp"), std::nullopt);
}

}  // namespace
}  // namespace quilvo
