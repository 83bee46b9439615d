/*
 * Builds program files byte by byte, with faults put in on purpose, and checks what FindDamage
 * reports about the raw bytes and what DamageWarning tells the user once ReadVar has loaded them.
 * SoundFile wraps data in a header and a right checksum. Cut and Changed break the finished file,
 * while header changes passed to SoundFile go in before the checksum is made, so they show up as
 * header faults alone. Damage and With build the expected results in the same way, from a base and
 * a change.
 */
#include "formats/file_damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "formats/level_pack.h"
#include "temp_dir.h"

namespace quilvo {

// For gtest's messages; found beside FileDamage.
void PrintTo(const FileDamage& d, std::ostream* out) {
  *out << "{checksum " << d.checksumDiffers << ", missing " << d.missingBytes << ", levels ";
  if (d.incompleteLevels) {
    *out << d.incompleteLevels->whole << "/" << d.incompleteLevels->total;
  }
  *out << ", signature " << d.signatureDiffers << ", header " << d.headerLength.value_or(0)
       << ", section " << d.sectionLength.value_or(0) << ", data " << d.dataLength.value_or(0)
       << ", type " << static_cast<int>(d.type.value_or(0)) << ", unread " << d.unreadBytes << "}";
}

namespace {

using testing::TempDir;

// A pack of seven blank levels: 4 caption bytes, so 32 + 4 + 21 × 6 = 162 bytes.
Bytes SevenLevelPack() {
  // The 6 is the last level's index. The 32 bytes already include the first level's 21-byte
  // record, so six more make seven levels. The lambda's written return type hands out blank
  // itself; without it each call would return a copy.
  LevelTiles blank;
  blank.fill(BlankColour);
  return EncodeLevelPack("Pack", 6, [&blank](int) -> const LevelTiles& { return blank; });
}

// The data of a program variable: its size word, then the bytes.
Bytes ProgramData(const Bytes& payload) {
  // The size is stored low byte first: 162 bytes give A2 00. It fits up to 65535; a longer payload
  // would get a size that wraps.
  Bytes data = {static_cast<std::uint8_t>(payload.size() & 0xFF),
                static_cast<std::uint8_t>(payload.size() >> 8)};
  data.insert(data.end(), payload.begin(), payload.end());
  return data;
}

void Put(Bytes& file, std::size_t offset, std::array<std::uint8_t, 2> word) {
  std::copy(word.begin(), word.end(), file.begin() + static_cast<std::ptrdiff_t>(offset));
}

// A sound file around the data: its signature, its length words say how long it is and its
// checksum is right. change, when given, alters the header first (the checksum follows it).
Bytes SoundFile(const Bytes& data, const std::function<void(Bytes&)>& change = {}) {
  Bytes file(VariableDataOffset, 0x00);
  std::copy(FileSignature.begin(), FileSignature.end(), file.begin());
  std::copy(FileSignatureTail.begin(), FileSignatureTail.end(), file.begin() + SignatureTailOffset);
  const auto w = static_cast<std::int32_t>(data.size());
  const auto put = [&file](std::size_t offset, std::array<std::uint8_t, 2> word) {
    Put(file, offset, word);
  };
  // The section counts 17 bytes before the data as well: 164 data bytes give 181.
  put(DataSectionLengthOffset, NumToWord(w + 17));
  file[HeaderLengthOffset] = VariableHeaderLength;
  put(DataLengthOffset, NumToWord(w));
  file[TypeOffset] = ProtectedProgramType;
  file[NameOffset] = 'T';
  put(SecondDataLengthOffset, NumToWord(w));
  // The data is not in the file yet, so change may touch header bytes only; the sum below then
  // includes what it altered.
  if (change) change(file);
  file.insert(file.end(), data.begin(), data.end());
  // The sum starts at the header length, past the signature and the section length word, so a
  // change to those leaves the checksum right. Two bytes of it are stored, though 40000 bytes of
  // 0x41 alone add up to 2.6 million.
  unsigned sum = 0;
  for (std::size_t i = HeaderLengthOffset; i < file.size(); ++i) sum += file[i];
  const auto checksum = NumToWord(static_cast<std::int32_t>(sum));
  file.insert(file.end(), checksum.begin(), checksum.end());
  return file;
}

// Working on a copy keeps the caller's file whole for the next case. count must not exceed the
// size, or the subtraction wraps around.
Bytes Cut(Bytes file, std::size_t count) {
  file.resize(file.size() - count);
  return file;
}

// Flipping one bit gives a different byte whatever was there, and moves the sum by 16 up or down,
// so a change to a summed byte cannot go unnoticed.
Bytes Changed(Bytes file, std::size_t offset) {
  file[offset] ^= 0x10;
  return file;
}

FileDamage Damage(bool checksumDiffers, std::size_t missingBytes,
                  std::optional<IncompleteLevels> levels = std::nullopt) {
  FileDamage damage;
  damage.checksumDiffers = checksumDiffers;
  damage.missingBytes = missingBytes;
  damage.incompleteLevels = levels;
  return damage;
}

// The damage with one more fault.
FileDamage With(FileDamage damage, const std::function<void(FileDamage&)>& change) {
  change(damage);
  return damage;
}

// Header changes, one a fault: another calculator's signature, a header length of 11, length
// words at 53 and 57 larger than the word at 70, and an application variable's type.
void Ti82Signature(Bytes& file) { std::copy_n("**TI82**", 8, file.begin()); }
void HeaderLength11(Bytes& file) { file[HeaderLengthOffset] = 11; }
// Low byte first; the shift binds tighter than the bitwise or. SoundFile fills this word in before
// it calls a change, so the two functions below can build on it.
std::int32_t DataLengthWord(const Bytes& file) {
  return file[SecondDataLengthOffset] | file[SecondDataLengthOffset + 1] << 8;
}
void SectionLengthLarger(Bytes& file) {
  Put(file, DataSectionLengthOffset, NumToWord(DataLengthWord(file) + 17 + 100));
}
void DataLengthLarger(Bytes& file) {
  Put(file, DataLengthOffset, NumToWord(DataLengthWord(file) + 3));
}
void ApplicationVariable(Bytes& file) { file[TypeOffset] = 0x15; }

// A pack of one level whose caption alone is larger than the reader takes.
Bytes PackWithALongCaption() {
  // 32 + 35000 = 35032 bytes, or 35034 with the size word, against the 30001 data bytes that the
  // reader takes.
  LevelTiles blank;
  blank.fill(BlankColour);
  return EncodeLevelPack(std::string(35000, 'x'), 0,
                         [&blank](int) -> const LevelTiles& { return blank; });
}

TEST(FindDamage, FindsEachFaultAloneAndTogether) {
  const Bytes pack = ProgramData(SevenLevelPack());
  ASSERT_EQ(pack.size(), 164u);
  const Bytes sound = SoundFile(pack);  // 238 bytes, the checksum at 236
  // The data of a pack whose last four records are missing.
  const Bytes short_ = Bytes(pack.begin(), pack.end() - 4 * 21);
  const Bytes noPack(500, 0x41);
  Bytes longData(40000, 0x00);
  // A byte other than zero beyond the 30001 that are read: the sum comes out right only if the
  // unread part is added too. Cutting 5000 bytes from its file takes the checksum and 4998 of the
  // 9999 unread bytes, which leaves 5001.
  longData[35000] = 0x77;

  struct Case {
    const char* name;
    Bytes file;
    // Where the file is too short to hold the word at 70, missing bytes are counted up to 74, the
    // end of a file with no data: 72 + 2. A file of 60 bytes thus lacks 14.
    FileDamage expected;
  };
  const std::size_t w = pack.size();
  const Bytes bigPack = ProgramData(PackWithALongCaption());
  ASSERT_EQ(bigPack.size(), 35034u);
  Bytes padded = pack;
  // The zeros come after the seven levels, so the levels are read whole and 31000 - 30001 = 999
  // bytes stay unread.
  padded.resize(31000, 0x00);
  // A case below cuts this down to TypeOffset bytes, so its odd type is gone from the file and
  // must not be reported.
  const Bytes applicationVariable = SoundFile(pack, ApplicationVariable);
  // Cut(sound, 40) takes the checksum and 38 data bytes. 38 is more than one 21-byte record and
  // less than two, so two levels suffer: 5 of 7. A checksum that was cut off counts as missing
  // bytes, not as a mismatch. short_ keeps its size word of 162, but SoundFile gives it header
  // words of 80, so the file ends where it should and just the pack inside is short: 3 of 7.
  const Case cases[] = {
      {"Sound", sound, Damage(false, 0)},
      {"VersionAndFlagNotJudged",
       SoundFile(pack,
                 [](Bytes& f) {
                   f[VersionOffset] = 0x05;
                   f[FlagOffset] = 0x80;
                 }),
       Damage(false, 0)},
      {"ChecksumChanged", Changed(sound, 237), Damage(true, 0)},
      {"TileByteChanged", Changed(sound, 200), Damage(true, 0)},
      {"HeaderByteInTheSumChanged", Changed(sound, HeaderLengthOffset),
       With(Damage(true, 0), [](FileDamage& d) { d.headerLength = 13 ^ 0x10; })},
      {"SectionLengthOutsideTheSumChanged", Changed(sound, DataSectionLengthOffset),
       With(Damage(false, 0), [w](FileDamage& d) { d.sectionLength = (w + 17) ^ 0x10; })},
      {"Ti82Signature", SoundFile(pack, Ti82Signature),
       With(Damage(false, 0), [](FileDamage& d) { d.signatureDiffers = true; })},
      {"GarbageSignature", SoundFile(pack, [](Bytes& f) { std::fill_n(f.begin(), 8, 0xE7); }),
       With(Damage(false, 0), [](FileDamage& d) { d.signatureDiffers = true; })},
      {"SignatureTailChanged", SoundFile(pack, [](Bytes& f) { f[SignatureTailOffset + 1] = 0x0D; }),
       With(Damage(false, 0), [](FileDamage& d) { d.signatureDiffers = true; })},
      {"HeaderLength11", SoundFile(pack, HeaderLength11),
       With(Damage(false, 0), [](FileDamage& d) { d.headerLength = 11; })},
      {"SectionLengthLarger", SoundFile(pack, SectionLengthLarger),
       With(Damage(false, 0), [w](FileDamage& d) { d.sectionLength = w + 117; })},
      {"DataLengthLarger", SoundFile(pack, DataLengthLarger),
       With(Damage(false, 0), [w](FileDamage& d) { d.dataLength = w + 3; })},
      {"ApplicationVariable", SoundFile(pack, ApplicationVariable),
       With(Damage(false, 0), [](FileDamage& d) { d.type = 0x15; })},
      {"UnprotectedProgram", SoundFile(pack, [](Bytes& f) { f[TypeOffset] = 0x05; }),
       With(Damage(false, 0), [](FileDamage& d) { d.type = 0x05; })},
      {"EveryHeaderFaultAndCut",
       Cut(SoundFile(pack,
                     [](Bytes& f) {
                       Ti82Signature(f);
                       HeaderLength11(f);
                       SectionLengthLarger(f);
                       DataLengthLarger(f);
                       ApplicationVariable(f);
                     }),
           40),
       With(Damage(false, 40, IncompleteLevels{5, 7}),
            [w](FileDamage& d) {
              d.signatureDiffers = true;
              d.headerLength = 11;
              d.sectionLength = w + 117;
              d.dataLength = w + 3;
              d.type = 0x15;
            })},
      {"ChecksumCut", Cut(sound, 2), Damage(false, 2)},
      {"OneByteCut", Cut(sound, 1), Damage(false, 1)},
      {"CutIntoTwoRecords", Cut(sound, 40), Damage(false, 40, IncompleteLevels{5, 7})},
      {"CutInsideTheHeader", Bytes(sound.begin(), sound.begin() + 60), Damage(false, 14)},
      // Without the word at 70 the file should end at 74.
      {"CutBeforeTheTypeNotJudged",
       Cut(applicationVariable, applicationVariable.size() - TypeOffset),
       Damage(false, 74 - TypeOffset)},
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
      {"DataBeyondWhatIsTakenSound", SoundFile(longData),
       With(Damage(false, 0), [](FileDamage& d) { d.unreadBytes = 40000 - 30001; })},
      {"DataBeyondWhatIsTakenChanged", Changed(SoundFile(longData), 72 + 36000),
       With(Damage(true, 0), [](FileDamage& d) { d.unreadBytes = 40000 - 30001; })},
      {"DataBeyondWhatIsTakenCut", Cut(SoundFile(longData), 5000),
       With(Damage(false, 5000), [](FileDamage& d) { d.unreadBytes = 40000 - 30001 - 4998; })},
      {"PackWithPaddingBeyondWhatIsTaken", SoundFile(padded),
       With(Damage(false, 0), [](FileDamage& d) { d.unreadBytes = 999; })},
      {"PackWhoseCaptionRunsBeyondWhatIsTaken", SoundFile(bigPack),
       With(Damage(false, 0, IncompleteLevels{0, 1}),
            [](FileDamage& d) { d.unreadBytes = 35034 - 30001; })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole result is compared, so a fault reported beyond the expected ones fails the case as
    // well.
    EXPECT_EQ(FindDamage(c.file), c.expected);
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
  // ReadVar must accept a damaged file without an error, since the damage is told by DamageWarning
  // afterwards. EXPECT, not ASSERT, because the function returns a value.
  EXPECT_EQ(ReadVar(dir / "f", variable), std::nullopt);
  return variable;
}

TEST(DamageWarning, NamesTheFileAndEachFault) {
  const Bytes sound = SoundFile(ProgramData(SevenLevelPack()));
  // Faults end with a semicolon and the last one with a full stop, so a fault's ending depends on
  // its place. No checksum line appears, since the cut took the checksum.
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
  // The wording changes with the number. Removing 6 × 21 bytes leaves one whole level and 7 × 21
  // leaves none. The last pack ends right after its first nine bytes and counts as a pack of one
  // level.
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

TEST(DamageWarning, NamesEachFaultOfTheHeader) {
  const Bytes pack = ProgramData(SevenLevelPack());
  // Five header faults at once, in a fixed order, with numbers that follow from 164 data bytes:
  // 164 + 3 = 167 and 164 + 17 + 100 = 281. No checksum line is expected, because the changes went
  // in before the sum.
  EXPECT_EQ(DamageWarning(Loaded(SoundFile(pack,
                                           [](Bytes& f) {
                                             Ti82Signature(f);
                                             HeaderLength11(f);
                                             SectionLengthLarger(f);
                                             DataLengthLarger(f);
                                             ApplicationVariable(f);
                                           })),
                          "OLD.8xp"),
            "OLD.8xp seems to be damaged:\n"
            "\u2022 it does not start with the signature of a TI-83 Plus file, \"**TI83F*\", but "
            "with \"**TI82**\";\n"
            "\u2022 its variable's header length is 11, not 13;\n"
            "\u2022 its variable's two data lengths disagree, 167 and 164 bytes (the editor took "
            "164);\n"
            "\u2022 its data section is said to be 281 bytes long, where a variable of 164 data "
            "bytes makes 181;\n"
            "\u2022 its variable is of type 0x15, not a protected program (0x06).\n"
            "Check the levels before you save over the file.");

  struct Case {
    const char* name;
    Bytes file;
    const char* fault;
  };
  // The garbage is not quoted back, unlike **TI82** above: the expected line ends right after the
  // right signature. The full stop and line break in the first two texts also show that no further
  // fault follows.
  const Case cases[] = {
      {"garbage signature",
       SoundFile(pack, [](Bytes& f) { std::copy_n("<b>BIG</", 8, f.begin()); }),
       "\u2022 it does not start with the signature of a TI-83 Plus file, \"**TI83F*\".\n"},
      {"signature tail", SoundFile(pack, [](Bytes& f) { f[SignatureTailOffset] = 0x1B; }),
       "\u2022 its signature \"**TI83F*\" is not followed by the bytes 1A 0A 00.\n"},
      {"section length alone", SoundFile(pack, SectionLengthLarger),
       "its data section is said to be 281 bytes long"},
      {"a program that is not protected", SoundFile(pack, [](Bytes& f) { f[TypeOffset] = 0x05; }),
       "its variable is of type 0x05, not a protected program (0x06)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::string> warning = DamageWarning(Loaded(c.file), "P.8xp");
    ASSERT_TRUE(warning.has_value());
    EXPECT_TRUE(warning->starts_with("P.8xp seems to be damaged:\n")) << *warning;
    EXPECT_NE(warning->find(c.fault), std::string::npos) << *warning;
  }
}

TEST(DamageWarning, SaysHowMuchOfAFileLargerThanTheEditorReadsWasLeftUnread) {
  // A sound file: not damaged, and none of its levels is incomplete in it.
  EXPECT_EQ(DamageWarning(Loaded(SoundFile(ProgramData(PackWithALongCaption()))), "BIG.8xp"),
            "Not all of BIG.8xp was read:\n"
            "\u2022 it is larger than the editor reads: 5033 bytes of its data were left unread, "
            "so its only level was not read whole and the tiles not read are shown painted.\n"
            "Check the levels before you save over the file.");
  Bytes padded = ProgramData(SevenLevelPack());
  // One byte more than the 30001 that are read, which needs the singular. The zeros follow the
  // seven levels, so no level is called incomplete.
  padded.resize(30002, 0x00);
  EXPECT_EQ(DamageWarning(Loaded(SoundFile(padded)), "BIG.8xp"),
            "Not all of BIG.8xp was read:\n"
            "\u2022 it is larger than the editor reads: 1 byte of its data was left unread.\n"
            "Check the levels before you save over the file.");
  // With damage as well, the file is called damaged.
  const std::optional<std::string> both =
      DamageWarning(Loaded(Changed(SoundFile(padded), 30000)), "BIG.8xp");
  // Offset 30000 is data byte 29928, among those read. One real fault is enough to change the
  // heading, and the unread bytes then come last in the list.
  ASSERT_TRUE(both.has_value());
  EXPECT_TRUE(
      both->starts_with("BIG.8xp seems to be damaged:\n"
                        "\u2022 its checksum does not match its contents;\n"
                        "\u2022 it is larger than the editor reads"))
      << *both;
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
    // Missing tiles are read as painted, so a level that lost bytes differs from the blank one.
    // With 5 whole, levels 0 to 4 must be blank and 5 and 6 must not, which ties FindDamage's
    // count to what DecodeLevelPack makes of the same bytes.
    EXPECT_EQ(levels.Level(j) == blank, j < incomplete->whole) << j;
  }
}

TEST(DamageWarning, SaysNothingOfDataThatIsNoLevelPack) {
  // Open calls it no level pack instead, whatever else is wrong.
  const Bytes noPack(500, 0x41);
  // FindDamage does report a wrong checksum for such data, so the silence is DamageWarning's own.
  // The three files are cut short, faulty in the header and larger than is read.
  EXPECT_EQ(DamageWarning(Loaded(Cut(SoundFile(noPack), 40)), "P.8xp"), std::nullopt);
  EXPECT_EQ(DamageWarning(Loaded(SoundFile(noPack,
                                           [](Bytes& f) {
                                             Ti82Signature(f);
                                             HeaderLength11(f);
                                             DataLengthLarger(f);
                                             ApplicationVariable(f);
                                           })),
                          "P.8xp"),
            std::nullopt);
  EXPECT_EQ(DamageWarning(Loaded(SoundFile(Bytes(40000, 0x41))), "P.8xp"), std::nullopt);
}

}  // namespace
}  // namespace quilvo
