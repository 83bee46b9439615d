/*
 * Tests WriteVar and ReadVar, which store a payload as a TI-83 Plus variable file and read it back
 * into a LoadedVariable. Written files are compared with bytes put together by hand and with a
 * checksum summed separately; many of the files to be read come from HandMadeFile, whose length
 * word may disagree with the data present. Failures are provoked through permissions, a size
 * limit, folders, FIFOs and devices, and the tests then check that the former file or record is
 * unchanged. The last test takes whole level packs through encoding, writing, reading and
 * decoding.
 */
#include "formats/variable_file.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <random>
#include <string>

#include "formats/level_pack.h"
#include "temp_dir.h"

namespace quilvo {
namespace {

using testing::AsOrdinaryUser;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

Bytes Sequence(std::size_t count) {
  Bytes bytes(count);
  // The values are taken modulo 256: 3, 10, 17 and so on, with index 37 giving 262, stored as 6.
  // As 7 is odd, no value repeats within 256 bytes, so data shifted by a few bytes cannot compare
  // equal.
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return bytes;
}

// Reads a word stored low byte first. The file must reach at least to offset + 1, as nothing is
// checked here.
unsigned Word(const Bytes& file, std::size_t offset) {
  return file[offset] | file[offset + 1] << 8;
}

// The checksum as the published format defines it: the low 16 bits of the sum of offsets 55..73+n.
unsigned SumOfDataSection(const Bytes& file) {
  unsigned sum = 0;
  // The last two bytes are the checksum itself and stay out of the sum. The file must hold at
  // least two bytes, because the subtraction is unsigned.
  for (std::size_t i = 55; i < file.size() - 2; ++i) sum += file[i];
  return sum & 0xFFFF;
}

TEST(NumToWord, KeepsTheLow16BitsLowByteFirst) {
  using W = std::array<std::uint8_t, 2>;
  EXPECT_EQ(NumToWord(0x1234), (W{0x34, 0x12}));
  EXPECT_EQ(NumToWord(65536), (W{0x00, 0x00}));
  // Bits above the sixteenth are dropped: 0x12345 keeps 0x2345, written as 45 23. In the same way
  // -1, all ones in two's complement, gives FF FF.
  EXPECT_EQ(NumToWord(0x12345), (W{0x45, 0x23}));
  EXPECT_EQ(NumToWord(-1), (W{0xFF, 0xFF}));
}

TEST(WriteVar, Writes108BytesForA32BytePayload) {
  TempDir dir;
  const Bytes payload = Sequence(32);
  ASSERT_EQ(WriteVar(dir / "LEVELS1.8xp", "LEVELS1.8xp", payload), std::nullopt);

  // The whole file, built field by field.
  Bytes expected = {'*', '*', 'T', 'I', '8', '3', 'F', '*', 0x1A, 0x0A, 0x00};
  for (char c : std::string("Quilvo Level Editor"))
    expected.push_back(static_cast<std::uint8_t>(c));
  // Fills the comment field with zeros: it begins at offset 11, the text takes 19 bytes, and the
  // next field begins at 53.
  expected.resize(53, 0x00);
  // The first word, 0x33 or 51, is the length of the data section: 17 bytes of entry header, the
  // payload's own length word of 2 and the 32 bytes of payload. The 0x22 after it counts the last
  // two parts, 34.
  for (int b : {0x33, 0x00, 0x0D, 0x00, 0x22, 0x00, 0x06})
    expected.push_back(static_cast<std::uint8_t>(b));
  for (char c : std::string("LEVELS1")) expected.push_back(static_cast<std::uint8_t>(c));
  // The first zero completes the eight bytes of the name. The length 0x22 then appears a second
  // time, followed by 0x20, the size of the payload alone.
  for (int b : {0x00, 0x00, 0x00, 0x22, 0x00, 0x20, 0x00})
    expected.push_back(static_cast<std::uint8_t>(b));
  expected.insert(expected.end(), payload.begin(), payload.end());
  // Starts with the header bytes that are not zero: 19 is 0x0D plus the type 0x06, 0x22 occurs
  // twice and 0x20 once. The 0x33 is missing because it lies before offset 55, where the sum
  // begins.
  unsigned sum = 19 + 2 * (0x22) + 0x20;
  for (char c : std::string("LEVELS1")) sum += static_cast<std::uint8_t>(c);
  for (std::uint8_t b : payload) sum += b;
  expected.push_back(static_cast<std::uint8_t>(sum & 0xFF));
  expected.push_back(static_cast<std::uint8_t>((sum >> 8) & 0xFF));

  const Bytes file = ReadBytes(dir / "LEVELS1.8xp");
  ASSERT_EQ(file.size(), 108u);
  EXPECT_EQ(file, expected);
  EXPECT_EQ(Word(file, 106), SumOfDataSection(file));
}

TEST(WriteVar, Writes376BytesForA300BytePayload) {
  TempDir dir;
  const Bytes payload = Sequence(300);
  ASSERT_EQ(WriteVar(dir / "A.8xp", "ABCDEFGH.8xp", payload), std::nullopt);
  const Bytes file = ReadBytes(dir / "A.8xp");
  // A file is 76 bytes longer than its payload: 74 before it and the checksum of 2 after it.
  ASSERT_EQ(file.size(), 376u);
  // With 300 bytes of payload the lengths need their high bytes: 0x013F is 319, or 17 + 302;
  // 0x012E is 302, the payload with its length word; 0x012C is 300.
  EXPECT_EQ(Word(file, 53), 0x013Fu);
  EXPECT_EQ(Word(file, 57), 0x012Eu);
  EXPECT_EQ(Word(file, 70), 0x012Eu);
  EXPECT_EQ(Word(file, 72), 0x012Cu);
  EXPECT_EQ(Word(file, 374), SumOfDataSection(file));
}

TEST(WriteVar, WritesTheProgramNameOfTheTitle) {
  TempDir dir;
  ASSERT_EQ(WriteVar(dir / "out.8xp", "lev2a.8xp", Sequence(40)), std::nullopt);
  const Bytes file = ReadBytes(dir / "out.8xp");
  // The name comes from the title, in capitals, and not from the path. The explicit length 8 keeps
  // the padding zeros, at the first of which a string made from the literal alone would end.
  EXPECT_EQ(std::string(file.begin() + 60, file.begin() + 68), std::string("LEV2A\0\0\0", 8));
  EXPECT_EQ(Word(file, file.size() - 2), SumOfDataSection(file));
}

TEST(WriteVar, RefusesBeforeWritingWhatCannotBeWrittenWhole) {
  struct Case {
    const char* title;
    std::size_t payloadSize;
    const char* reason;
  };
  // A title needs its extension: LEVELS1 alone is refused, though other tests write LEVELS1.8xp.
  // The last row has a good title and a payload one byte over the limit.
  const Case cases[] = {
      {"abc", 32, "\u201Cabc\u201D cannot be the name of a TI-83 Plus program"},
      {"", 32, "cannot be the name of a TI-83 Plus program"},
      {"LEVELS1", 32, "\u201CLEVELS1\u201D cannot be the name"},
      {"MY PACK.8xp", 32, "\u201CMY PACK\u201D cannot be the name"},
      {"ABCDEFGHI.8xp", 32, "\u201CABCDEFGHI\u201D cannot be the name"},
      {"LEVELS.8xp", MaxPayloadSize + 1, "30000 bytes, more than the 29999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TempDir dir;
    const Bytes former = {1, 2, 3};
    WriteBytes(dir / "LEVELS.8xp", former);
    const FileError error = WriteVar(dir / "LEVELS.8xp", c.title, Bytes(c.payloadSize));
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(c.reason), std::string::npos) << *error;
    EXPECT_NE(error->find((dir / "LEVELS.8xp").string()), std::string::npos) << *error;
    EXPECT_EQ(ReadBytes(dir / "LEVELS.8xp"), former);
    // One entry means that no temporary file stayed behind next to the former one.
    EXPECT_EQ(dir.Entries().size(), 1u);
  }
}

TEST(WriteVar, TheLargestPayloadReadsBackWhole) {
  TempDir dir;
  const Bytes payload = Sequence(MaxPayloadSize);
  ASSERT_EQ(WriteVar(dir / "BIG.8xp", "BIG1.8xp", payload), std::nullopt);
  LoadedVariable variable;
  ASSERT_EQ(ReadVar(dir / "BIG.8xp", variable), std::nullopt);
  // The limit of 29999 bytes and the two bytes of the length word give 30001, the most that
  // ReadVar takes.
  EXPECT_EQ(variable.IVarDataLen, 30001);
  // RawData counts from 1 and its positions 1 and 2 hold the length word, so the payload starts at
  // position 3.
  for (std::size_t k = 0; k < payload.size(); ++k) ASSERT_EQ(variable.RawData(k + 3), payload[k]);
}

TEST(WriteVar, ReplacesALongerFileWithExactlyTheNewBytes) {
  TempDir dir;
  WriteBytes(dir / "L.8xp", Bytes(5000, 0xAA));
  ASSERT_EQ(WriteVar(dir / "L.8xp", "LEVELS1.8xp", Sequence(32)), std::nullopt);
  const Bytes file = ReadBytes(dir / "L.8xp");
  ASSERT_EQ(file.size(), 108u);
  // These offsets lie in padding and in header bytes that are zero for this file. Any 0xAA found
  // there would come from the longer file that was replaced.
  for (std::size_t gap : {31u, 40u, 52u, 56u, 67u, 68u, 69u}) EXPECT_EQ(file[gap], 0) << gap;
  EXPECT_EQ(dir.Entries().size(), 1u);
}

TEST(WriteVar, KeepsTheFormerFileWhenTheFolderIsReadOnly) {
  TempDir dir;
  const auto folder = dir.ReadOnlyFolder("readonly", "L.8xp", {9, 8, 7});
  FileError error;
  {
    // Root passes permission checks, so the call has to run as another user. The block ends that
    // state before the assertions and the reading of the folder.
    AsOrdinaryUser user;
    error = WriteVar(folder / "L.8xp", "LEVELS1.8xp", Sequence(32));
  }
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("cannot be created"), std::string::npos) << *error;
  EXPECT_EQ(ReadBytes(folder / "L.8xp"), (Bytes{9, 8, 7}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST(WriteVar, KeepsTheFormerFileWhenWritingFails) {
  TempDir dir;
  const Bytes former = Sequence(500);
  WriteBytes(dir / "L.8xp", former);

  // A file size limit makes the write fail part-way, as a full disk would.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // Only the soft limit is lowered, so the saved one can be set again. The file would take 376
  // bytes, well over 100, and the 500 bytes of the former file are already on disk.
  small.rlim_cur = 100;
  setrlimit(RLIMIT_FSIZE, &small);
  const FileError error = WriteVar(dir / "L.8xp", "LEVELS1.8xp", Sequence(300));
  // The limit holds for the whole process, so it is lifted before an assertion can leave the test
  // or output has to be written.
  setrlimit(RLIMIT_FSIZE, &saved);

  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("writing the file failed"), std::string::npos) << *error;
  EXPECT_EQ(ReadBytes(dir / "L.8xp"), former);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"L.8xp"}));
}

TEST(WriteVar, KeepsAWriteProtectedFile) {
  TempDir dir;
  // The folder is open to everyone, so a new file could be created and renamed over the old one
  // despite its protection. The refusal must therefore come from the permissions of the file
  // itself.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  WriteBytes(dir / "L.8xp", {9, 8, 7});
  std::filesystem::permissions(
      dir / "L.8xp", std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
  FileError error;
  {
    AsOrdinaryUser user;
    error = WriteVar(dir / "L.8xp", "LEVELS1.8xp", Sequence(32));
  }
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("cannot be written"), std::string::npos) << *error;
  EXPECT_EQ(ReadBytes(dir / "L.8xp"), (Bytes{9, 8, 7}));
  EXPECT_EQ(dir.Entries().size(), 1u);
}

TEST(WriteVar, WritesThroughALinkAndKeepsTheLink) {
  TempDir dir;
  // The target does not exist yet. The first write has to create it through the dangling link, the
  // second has to replace it; its 40 bytes of payload make 116 bytes.
  std::filesystem::create_symlink("real.8xp", dir / "link.8xp");
  ASSERT_EQ(WriteVar(dir / "link.8xp", "LEVELS1.8xp", Sequence(32)), std::nullopt);
  ASSERT_EQ(WriteVar(dir / "link.8xp", "LEVELS1.8xp", Sequence(40)), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.8xp"));
  EXPECT_EQ(ReadBytes(dir / "real.8xp").size(), 116u);
  EXPECT_EQ(dir.Entries().size(), 2u);
}

TEST(WriteVar, RefusesAFolderAsThePath) {
  TempDir dir;
  std::filesystem::create_directory(dir / "folder.8xp");
  const FileError error = WriteVar(dir / "folder.8xp", "folder.8xp", Sequence(32));
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("folder"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.8xp"));
  EXPECT_EQ(dir.Entries().size(), 1u);
}

TEST(ReadVar, ReadsBackWhatWriteVarWrote) {
  TempDir dir;
  const Bytes payload = Sequence(300);
  ASSERT_EQ(WriteVar(dir / "L.8xp", "levels1.8xp", payload), std::nullopt);
  LoadedVariable variable;
  ASSERT_EQ(ReadVar(dir / "L.8xp", variable), std::nullopt);
  EXPECT_EQ(variable.IVarComment, "Quilvo Level Editor");
  EXPECT_EQ(variable.IVarType, 6);
  EXPECT_EQ(variable.IVarName, "LEVELS1");
  EXPECT_EQ(variable.IVarDataLen, 302);
  // The data taken from the file begins with the payload's length word: 2C 01 is 300, low byte
  // first. That is why the length is 302.
  Bytes data = {0x2C, 0x01};
  data.insert(data.end(), payload.begin(), payload.end());
  EXPECT_EQ(variable.IVarData, data);
  for (std::size_t k = 0; k < data.size(); ++k) ASSERT_EQ(variable.RawData(k + 1), data[k]);
  EXPECT_EQ(variable.RawData(303), 0);
}

// A file of the layout's header with the given comment bytes, data-length word and data.
Bytes HandMadeFile(const Bytes& comment, unsigned lengthWord, const Bytes& data) {
  // The data starts at offset 72 and no checksum follows. The comment must fit in the 42 bytes
  // from 11 to 52, or it would run into the next fields. The length word is written as given,
  // whatever the size of the data.
  Bytes file(72, 0x00);
  std::copy(comment.begin(), comment.end(), file.begin() + 11);
  file[59] = 0x05;
  file[60] = 'A';
  // Offset 61 stays zero, which leaves a gap inside the name.
  file[62] = 'B';
  file[70] = static_cast<std::uint8_t>(lengthWord & 0xFF);
  file[71] = static_cast<std::uint8_t>(lengthWord >> 8);
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

TEST(ReadVar, SkipsZeroBytesInTheCommentAndTheName) {
  TempDir dir;
  WriteBytes(dir / "f", HandMadeFile({'A', 'B', 0x00, 'C'}, 2, {0x11, 0x22}));
  LoadedVariable variable;
  ASSERT_EQ(ReadVar(dir / "f", variable), std::nullopt);
  EXPECT_EQ(variable.IVarComment, "ABC");
  EXPECT_EQ(variable.IVarName, "AB");
  EXPECT_EQ(variable.IVarType, 5);
  EXPECT_EQ(variable.IVarData, (Bytes{0x11, 0x22}));
}

TEST(ReadVar, CapsTheDataLengthAt30001) {
  struct Case {
    unsigned word;
    std::int16_t taken;
  };
  // More data than any of the cases may take, so the cap alone decides where reading stops.
  const Bytes data = Sequence(40000);
  for (const Case c : {Case{30000, 30000}, Case{30001, 30001}, Case{65535, 30001}, Case{0, 0}}) {
    SCOPED_TRACE(c.word);
    TempDir dir;
    WriteBytes(dir / "f", HandMadeFile({}, c.word, data));
    LoadedVariable variable;
    ASSERT_EQ(ReadVar(dir / "f", variable), std::nullopt);
    EXPECT_EQ(variable.IVarDataLen, c.taken);
    ASSERT_EQ(variable.IVarData.size(), static_cast<std::size_t>(c.taken));
    EXPECT_TRUE(std::equal(variable.IVarData.begin(), variable.IVarData.end(), data.begin()));
    // The file's next byte is not zero in any case: data[0] is 3, data[30000] is 83 and
    // data[30001] is 90. A zero here shows that nothing beyond the length was taken.
    EXPECT_EQ(variable.RawData(static_cast<std::size_t>(c.taken) + 1), 0);
  }
}

TEST(ReadVar, KeepsTheFileThroughTheChecksumThatTheLengthWordPlaces) {
  struct Case {
    unsigned word;
    std::size_t fileSize;
    std::size_t kept;
  };
  // The bytes kept are the header of 72, as many data bytes as the word says and 2 of checksum, or
  // the whole file if it is shorter. For the word 100 that is 174.
  const Case cases[] = {
      {65535, 70000, 65609},  // all 65535 data bytes, beyond the 30001 taken, and the checksum
      {100, 500, 174},        // nothing after the checksum
      {100, 150, 150},        // a file that ends early: all of it
      {100, 60, 60},          // ... even inside the header
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileSize);
    TempDir dir;
    // The data is made longer than needed and the file is then cut to its size, in the row of 60
    // bytes even before the length word at offset 70.
    Bytes file = HandMadeFile({'C'}, c.word, Sequence(c.fileSize));
    file.resize(c.fileSize);
    WriteBytes(dir / "f", file);
    LoadedVariable variable;
    ASSERT_EQ(ReadVar(dir / "f", variable), std::nullopt);
    EXPECT_EQ(variable.FileHead, Bytes(file.begin(), file.begin() + c.kept));
  }
}

TEST(ReadVar, ReadsZerosPastTheEndOfAShortFile) {
  TempDir dir;
  WriteBytes(dir / "cut", HandMadeFile({}, 10, {0x41, 0x42, 0x43}));
  WriteBytes(dir / "header", Bytes{'*', '*', 'T', 'I'});
  WriteBytes(dir / "empty", {});

  LoadedVariable variable;
  ASSERT_EQ(ReadVar(dir / "cut", variable), std::nullopt);
  EXPECT_EQ(variable.IVarDataLen, 10);
  // The length stays at the 10 that the file claims, and the seven bytes it lacks are filled with
  // zeros.
  EXPECT_EQ(variable.IVarData, (Bytes{0x41, 0x42, 0x43, 0, 0, 0, 0, 0, 0, 0}));

  // The record still holds the name and data of the file before, so these checks also show that
  // missing fields are reset and not left as they were.
  for (const char* name : {"header", "empty"}) {
    ASSERT_EQ(ReadVar(dir / name, variable), std::nullopt);
    EXPECT_EQ(variable.IVarComment, "");
    EXPECT_EQ(variable.IVarName, "");
    EXPECT_EQ(variable.IVarType, 0);
    EXPECT_EQ(variable.IVarDataLen, 0);
    EXPECT_TRUE(variable.IVarData.empty());
    EXPECT_EQ(variable.RawData(1), 0);
    EXPECT_EQ(variable.RawData(RawDataSize), 0);
  }
}

TEST(ReadVar, GivesEveryPositionOfRawDataToARecordThatHadNone) {
  TempDir dir;
  WriteBytes(dir / "f", HandMadeFile({}, 2, {0x11, 0x22}));
  LoadedVariable variable;
  EXPECT_TRUE(variable.LoadedData().empty());
  ASSERT_EQ(ReadVar(dir / "f", variable), std::nullopt);
  EXPECT_EQ(Bytes(variable.LoadedData().begin(), variable.LoadedData().end()), (Bytes{0x11, 0x22}));
  EXPECT_EQ(variable.RawData(2), 0x22);
  EXPECT_EQ(variable.RawData(3), 0);
  EXPECT_EQ(variable.RawData(RawDataSize), 0);
}

TEST(ReadVar, LeavesNothingOfALongerEarlierFile) {
  TempDir dir;
  WriteBytes(dir / "long", HandMadeFile({'L', 'O', 'N', 'G'}, 20000, Bytes(20000, 0xEE)));
  WriteBytes(dir / "short", HandMadeFile({}, 5, {1, 2, 3, 4, 5}));
  LoadedVariable variable;
  ASSERT_EQ(ReadVar(dir / "long", variable), std::nullopt);
  ASSERT_EQ(ReadVar(dir / "short", variable), std::nullopt);
  EXPECT_EQ(variable.IVarComment, "");
  EXPECT_EQ(variable.IVarData.size(), 5u);
  // Position 6 is the first behind the short data and 20000 the last that the long file filled
  // with 0xEE; the third is the end of the array.
  for (const std::size_t k : {std::size_t{6}, std::size_t{20000}, RawDataSize}) {
    EXPECT_EQ(variable.RawData(k), 0) << k;
  }
}

TEST(ReadVar, FailsWithAReasonAndLeavesTheRecordAlone) {
  TempDir dir;
  // The ordinary user must be able to get into the folder, or the cases would fail there and not
  // for the reason each one names.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  WriteBytes(dir / "locked.8xp", HandMadeFile({}, 2, {1, 2}));
  std::filesystem::permissions(dir / "locked.8xp", std::filesystem::perms::none);
  std::filesystem::create_directory(dir / "folder.8xp");
  // Opening a FIFO that nobody writes to would wait for ever, reading a device without end.
  ASSERT_EQ(mkfifo((dir / "fifo.8xp").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", dir / "device.8xp");

  struct Case {
    std::string name;
    const char* reason;
  };
  const Case cases[] = {
      {"missing.8xp", "No such file"},
      {"locked.8xp", "Permission denied"},
      {"folder.8xp", "folder"},
      {"fifo.8xp", "is not a regular file"},
      {"device.8xp", "is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadedVariable variable;
    // A mark that a failed read must leave in place.
    variable.IVarName = "KEPT";
    FileError error;
    {
      AsOrdinaryUser user;
      error = ReadVar(dir / c.name, variable);
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find((dir / c.name).string()), std::string::npos) << *error;
    EXPECT_NE(error->find(c.reason), std::string::npos) << *error;
    EXPECT_EQ(variable.IVarName, "KEPT");
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "missing.8xp"));
}

// Counts the times a file is opened, by anyone, while it lives.
class OpenCounter {
 public:
  explicit OpenCounter(const std::filesystem::path& path)
      : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(inotify_add_watch(fd_, path.c_str(), IN_OPEN), 0) << path;
  }
  ~OpenCounter() { close(fd_); }
  // The destructor closes the descriptor, and a copy would close it a second time.
  OpenCounter(const OpenCounter&) = delete;
  OpenCounter& operator=(const OpenCounter&) = delete;

  // Opens since the last call.
  int Opens() {
    int count = 0;
    // The buffer is read as inotify_event records, so it needs their alignment.
    alignas(inotify_event) char buffer[4096];
    ssize_t got;
    while ((got = read(fd_, buffer, sizeof buffer)) > 0) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        count += (event->mask & IN_OPEN) != 0;
        // Records differ in length: a name of len bytes may follow the fixed part, and the next
        // record begins behind it.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return count;
  }

 private:
  int fd_;
};

TEST(VariableFile, RefusesADeviceWithoutOpeningIt) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to make a device node";
  TempDir dir;
  // The device that /dev/null is, whose opening inotify sees on the node in this folder.
  const std::filesystem::path node = dir / "null.8xp";
  if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
    GTEST_SKIP() << "device nodes cannot be made here";
  }
  std::filesystem::create_symlink("null.8xp", dir / "link.8xp");
  OpenCounter counter(node);
  // This open is a trial. It shows that the file system lets devices be opened and that the
  // counter notices it; without that, a count of 0 below would prove nothing.
  const int fd = open(node.c_str(), O_RDONLY | O_NOCTTY);
  if (fd < 0) GTEST_SKIP() << "the folder's file system opens no devices";
  close(fd);
  // The call also empties the queue, so the counts below start from zero.
  ASSERT_EQ(counter.Opens(), 1) << "inotify does not see the device opened";

  for (const char* name : {"null.8xp", "link.8xp"}) {
    SCOPED_TRACE(name);
    LoadedVariable variable;
    const FileError readError = ReadVar(dir / name, variable);
    ASSERT_TRUE(readError.has_value());
    EXPECT_NE(readError->find("is not a regular file"), std::string::npos) << *readError;
    const FileError writeError = WriteVar(dir / name, "LEVELS1.8xp", Sequence(32));
    ASSERT_TRUE(writeError.has_value());
    EXPECT_NE(writeError->find("is not an ordinary file"), std::string::npos) << *writeError;
    EXPECT_EQ(counter.Opens(), 0);
  }
  EXPECT_EQ(dir.Entries().size(), 2u);
}

// A pack of n levels with random interior tiles, saved, read and decoded again.
class FileRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(FileRoundTrip, GivesBackTheCaptionLevelsAndInteriorTiles) {
  const int levelsCount = GetParam();
  // Seeding with the number of levels gives the same tiles in each run, so a failure can be
  // repeated.
  std::mt19937 random(static_cast<unsigned>(levelsCount));
  LevelSet source;
  source.SetLastLevelIndex(levelsCount - 1);
  for (int j = 0; j < levelsCount; ++j) {
    for (int k = 0; k < InteriorTileCount; ++k) {
      // Just the interior is painted at random; the ring keeps what the new LevelSet holds, and
      // the comparison of whole levels at the end covers it too.
      source.SetTile(j, InteriorTile(k), random() % 2 ? PaintedColour : BlankColour);
    }
  }
  // The two bytes at the end are é in UTF-8, so the caption also tests a character outside ASCII.
  source.SetCaption("Pack of " + std::to_string(levelsCount) + " \xC3\xA9");

  TempDir dir;
  ASSERT_EQ(WriteVar(dir / "PACK.8xp", "PACK.8xp", EncodeLevelPack(source)), std::nullopt);
  LoadedVariable variable;
  ASSERT_EQ(ReadVar(dir / "PACK.8xp", variable), std::nullopt);
  LevelSet loaded;
  ASSERT_TRUE(DecodeLevelPack(variable.LoadedData(), loaded));

  EXPECT_EQ(loaded.Caption(), source.Caption());
  EXPECT_EQ(loaded.LastLevelIndex(), levelsCount - 1);
  for (int j = 0; j < levelsCount; ++j) EXPECT_EQ(loaded.Level(j), source.Level(j)) << j;
}

INSTANTIATE_TEST_SUITE_P(Levels, FileRoundTrip, ::testing::Values(1, 3, 256));

}  // namespace
}  // namespace quilvo
