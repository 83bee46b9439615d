/*
 * Checks that replacing a file's contents either puts the whole new data in place or leaves the
 * former file as it was. The data goes to a temporary file beside the target, which then takes the
 * target's name. Seams let a test step in just before the data is written, choose the numbers of
 * temporary names, or stand in for a failing system call. Around this the tests look at modes and
 * owners, chains of links, names already taken, folders moved meanwhile and changes by other
 * programs, and nearly all of them also check that no temporary file stays behind.
 */
#include "formats/safe_file.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace quilvo {
namespace {

namespace fs = std::filesystem;
using testing::AsOrdinaryUser;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

using Bytes = std::vector<std::uint8_t>;

// The two differ in length as well as in content, so a file overwritten in place without being
// cut, or only partly written, would match neither.
const Bytes Former = {1, 2, 3, 4, 5, 6, 7, 8, 9};
const Bytes New = {0xAA, 0xBB, 0xCC};

// The word struct is needed, as the function stat hides the type of the same name. Links are
// followed, so this describes the file at their end. On failure the test is marked as failed and a
// zeroed status is returned.
struct stat StatusOf(const fs::path& path) {
  struct stat status = {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status;
}

// The mask drops the file type from st_mode and keeps the permission bits with set-user-ID,
// set-group-ID and sticky.
mode_t ModeOf(const fs::path& path) { return StatusOf(path).st_mode & 07777; }

// Sets the umask for one test and puts the former one back.
class Umask {
 public:
  // The call umask sets the new mask and returns the former one in the same step, so saving and
  // setting cannot be parted. The mask belongs to the whole process, and a copy of this object
  // would put it back twice, hence no copying.
  explicit Umask(mode_t mask) : saved_(umask(mask)) {}
  ~Umask() { umask(saved_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t saved_;
};

TEST(ReplaceFileContents, KeepsTheTemporaryFilePrivateUntilItsDataIsWritten) {
  struct Case {
    const char* name;
    std::optional<mode_t> former;  // none: no file there yet
    mode_t umask;
    mode_t mode;  // afterwards; 0600 while being written
  };
  // A file that exists keeps its mode whatever the umask is. A new one gets 0666 without the
  // umask's bits: 0666 with 0022 gives 0644, and with 0077 it gives 0600.
  const Case cases[] = {
      {"private file, open umask", 0600, 0000, 0600},
      {"group-readable file, strict umask", 0640, 0077, 0640},
      {"file that all may read and write", 0666, 0077, 0666},
      {"read-only file, written by root", 0444, 0022, 0444},
      {"new file, usual umask", std::nullopt, 0022, 0644},
      {"new file, strict umask", std::nullopt, 0077, 0600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without root a file that its owner may not write is no case for a successful save, so it is
    // passed over.
    if (c.former && (*c.former & 0200) == 0 && geteuid() != 0) continue;
    TempDir dir;
    const fs::path target = dir / "L.8xp";
    if (c.former) {
      WriteBytes(target, Former);
      // Set by chmod, which the umask does not affect, as the mode given at creation would depend
      // on the umask of whoever runs the tests.
      ASSERT_EQ(chmod(target.c_str(), *c.former), 0);
    }
    Umask mask(c.umask);

    // Stays empty if the seam is never called, so the comparison with 0600 below fails then as
    // well.
    std::optional<mode_t> duringWrite;
    off_t sizeThen = -1;
    ReplaceSeams seams;
    // Compares the mode seen through the open descriptor with that seen through the path, and
    // checks that the target still has its former data at this point. An ASSERT in here leaves
    // just the lambda, not the test.
    seams.beforeWrite = [&](const fs::path& temporary, int fd) {
      struct stat status = {};
      ASSERT_EQ(fstat(fd, &status), 0);
      duringWrite = status.st_mode & 07777;
      sizeThen = status.st_size;
      EXPECT_EQ(ModeOf(temporary), status.st_mode & 07777);
      if (c.former) {
        EXPECT_EQ(ReadBytes(target), Former);
      }
    };
    ASSERT_EQ(ReplaceFileContents(target, New, {.seams = seams}), std::nullopt);

    EXPECT_EQ(duringWrite, 0600u);
    // Size 0 shows that the mode was seen before any byte was written, so the data was never in a
    // file that others could open.
    EXPECT_EQ(sizeThen, 0);
    EXPECT_EQ(ModeOf(target), c.mode);
    EXPECT_EQ(ReadBytes(target), New);
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"L.8xp"}));
  }
}

TEST(ReplaceFileContents, RootKeepsTheOwnerAndGroupOfAnotherUsersFile) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
  TempDir dir;
  const fs::path target = dir / "L.8xp";
  WriteBytes(target, Former);
  ASSERT_EQ(chown(target.c_str(), 12345, 12345), 0);
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);

  // Noted before the first byte is written: the file must already belong to the other user then,
  // not only once it is in place.
  std::optional<uid_t> ownerDuringWrite;
  ReplaceSeams seams;
  seams.beforeWrite = [&](const fs::path&, int fd) {
    struct stat status = {};
    ASSERT_EQ(fstat(fd, &status), 0);
    ownerDuringWrite = status.st_uid;
  };
  ASSERT_EQ(ReplaceFileContents(target, New, {.seams = seams}), std::nullopt);

  const struct stat status = StatusOf(target);
  EXPECT_EQ(status.st_uid, 12345u);
  EXPECT_EQ(status.st_gid, 12345u);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(ownerDuringWrite, 12345u);
  EXPECT_EQ(ReadBytes(target), New);
}

TEST(ReplaceFileContents, AUserWhoMayNotKeepTheOwnerStillSaves) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to make a file that another user may write";
  TempDir dir;
  // Saving makes a new file in the folder and renames it, so the ordinary user needs write
  // permission on the folder and not just on the file.
  fs::permissions(dir.path(), fs::perms::all);
  const fs::path target = dir / "L.8xp";
  WriteBytes(target, Former);
  ASSERT_EQ(chmod(target.c_str(), 0666), 0);
  // Declared outside the block because the switch of user lasts to its end. The checks after it
  // run as root again.
  FileError error;
  {
    AsOrdinaryUser user;
    error = ReplaceFileContents(target, New);
  }
  ASSERT_EQ(error, std::nullopt);
  // The file now in place was made by the ordinary user, who cannot give it to root, so the owner
  // changes while the mode 0666 is kept.
  EXPECT_EQ(StatusOf(target).st_uid, 65534u);
  EXPECT_EQ(ModeOf(target), 0666u);
  EXPECT_EQ(ReadBytes(target), New);
}

// Links link0 -> link1 -> ... -> file, alternately in the folder and in a subfolder, so that the
// relative ones only work when taken from the link's own folder; every third is absolute.
std::vector<fs::path> MakeChain(const TempDir& dir, int links, const fs::path& file) {
  fs::create_directory(dir / "sub");
  std::vector<fs::path> chain;
  for (int i = 0; i < links; ++i) {
    // Odd links go into the subfolder. The chain starts link0, sub/link1, link2, and since 1 is no
    // multiple of 3, link1 points to the relative path "../link2".
    chain.push_back(dir / ((i % 2 ? "sub/link" : "link") + std::to_string(i)));
  }
  chain.push_back(file);
  for (int i = 0; i < links; ++i) {
    const fs::path& next = chain[i + 1];
    fs::path target = next;
    if (i % 3 != 0) target = next.lexically_relative(chain[i].parent_path());
    // A link may be made before the thing it points to exists, so the chain can be built from
    // front to back and its end can be missing.
    fs::create_symlink(target, chain[i]);
  }
  return chain;
}

TEST(ReplaceFileContents, FollowsAChainOfLinksToItsEndAndKeepsTheLinks) {
  // The second count is the longest chain that must still work. One link more is refused in the
  // next test.
  for (const int links : {20, MaxLinksFollowed}) {
    SCOPED_TRACE(links);
    TempDir dir;
    const std::vector<fs::path> chain = MakeChain(dir, links, dir / "sub/real.8xp");

    // The end does not exist at first, then is replaced.
    ASSERT_EQ(ReplaceFileContents(chain.front(), Former), std::nullopt);
    EXPECT_EQ(ReadBytes(chain.back()), Former);
    ASSERT_EQ(ReplaceFileContents(chain.front(), New), std::nullopt);
    EXPECT_EQ(ReadBytes(chain.back()), New);
    for (int i = 0; i < links; ++i) EXPECT_TRUE(fs::is_symlink(chain[i])) << chain[i];
    // Counts the even links, half of them all, and the subfolder: for 20 links that is 10 + 1 =
    // 11. The real file lies in the subfolder.
    EXPECT_EQ(dir.Entries().size(), static_cast<std::size_t>(links / 2 + 1));
  }
}

TEST(ReplaceFileContents, RefusesLinksThatLoopOrGoOnTooLong) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link, what it points to
    const char* reason;
  };
  std::vector<std::pair<std::string, std::string>> tooLong;
  // Runs up to and including the limit, so it makes 41 links, l0 to l40, and the last points to
  // the file.
  for (int i = 0; i <= MaxLinksFollowed; ++i) {
    const std::string next = i < MaxLinksFollowed ? "l" + std::to_string(i + 1) : "end.8xp";
    tooLong.emplace_back("l" + std::to_string(i), next);
  }
  const Case cases[] = {
      {"a link to itself", {{"l0", "l0"}}, "circle"},
      {"a loop of three", {{"l0", "l1"}, {"l1", "./l2"}, {"l2", "l0"}}, "circle"},
      {"a chain into a loop", {{"l0", "l1"}, {"l1", "l2"}, {"l2", "l1"}}, "circle"},
      {"41 links to a file", tooLong, "more than 40 symbolic links"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    for (const auto& [link, to] : c.links) fs::create_symlink(to, dir / link);
    // The end of the long chain exists, so that chain is refused for its length and not for a
    // missing file.
    WriteBytes(dir / "end.8xp", Former);
    const std::vector<std::string> before = dir.Entries();

    const FileError error = ReplaceFileContents(dir / "l0", New);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(c.reason), std::string::npos) << *error;
    // The message names the path that the caller gave, not the link at which following stopped.
    EXPECT_NE(error->find((dir / "l0").string()), std::string::npos) << *error;
    EXPECT_EQ(ReadBytes(dir / "end.8xp"), Former);
    EXPECT_EQ(dir.Entries(), before);
    for (const auto& entry : c.links) EXPECT_TRUE(fs::is_symlink(dir / entry.first));
  }
}

TEST(ReplaceFileContents, TriesAnotherNameWhenTheTemporaryNameIsTaken) {
  TempDir dir;
  const fs::path target = dir / "L.8xp";
  WriteBytes(target, Former);
  const Bytes someoneElses = {0x55, 0x66};
  WriteBytes(TemporaryPathBeside(target, 7), someoneElses);

  // Three tries meet the taken name and the fourth finds 8 free. The list must hold a number for
  // each try, as front() may not be called on an empty vector; that it ends up empty proves there
  // were exactly four.
  std::vector<std::uint64_t> numbers = {7, 7, 7, 8};
  ReplaceSeams seams;
  seams.nextNumber = [&] {
    const std::uint64_t number = numbers.front();
    numbers.erase(numbers.begin());
    return number;
  };
  ASSERT_EQ(ReplaceFileContents(target, New, {.seams = seams}), std::nullopt);
  EXPECT_TRUE(numbers.empty());
  EXPECT_EQ(ReadBytes(target), New);
  EXPECT_EQ(ReadBytes(TemporaryPathBeside(target, 7)), someoneElses);
  EXPECT_EQ(dir.Entries().size(), 2u);
}

TEST(ReplaceFileContents, GivesUpWithoutHarmWhenEveryTemporaryNameIsTaken) {
  TempDir dir;
  const fs::path target = dir / "L.8xp";
  WriteBytes(target, Former);
  const Bytes someoneElses = {0x55, 0x66};
  WriteBytes(TemporaryPathBeside(target, 7), someoneElses);

  int asked = 0;
  ReplaceSeams seams;
  seams.nextNumber = [&] {
    ++asked;
    // The same taken number each time, so trying can only end through the limit on tries, which
    // the count then confirms.
    return std::uint64_t{7};
  };
  const FileError error = ReplaceFileContents(target, New, {.seams = seams});
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("no free name"), std::string::npos) << *error;
  EXPECT_NE(error->find(target.string()), std::string::npos) << *error;
  EXPECT_EQ(asked, TemporaryNameTries);
  EXPECT_EQ(ReadBytes(target), Former);
  EXPECT_EQ(ReadBytes(TemporaryPathBeside(target, 7)), someoneElses);
  EXPECT_EQ(dir.Entries().size(), 2u);
}

TEST(ReplaceFileContents, OnFailureLeavesAFileThatTookTheTemporaryNameMeanwhile) {
  TempDir dir;
  const fs::path target = dir / "L.8xp";
  WriteBytes(target, Former);
  const Bytes someoneElses = {0x55, 0x66};
  fs::path temporaryName;
  ReplaceSeams seams;
  seams.beforeWrite = [&](const fs::path& temporary, int) {
    temporaryName = temporary;
    WriteBytes(dir / "other", someoneElses);
    // From here the temporary name belongs to someone else's file, while the save still writes
    // through its open descriptor. Cleaning up by name alone would delete the wrong file.
    fs::rename(dir / "other", temporary);
  };

  // A file size limit makes the write fail, as a full disk would.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // Lowers just the soft limit. The hard one stays, so the former value can be set again without
  // special rights.
  small.rlim_cur = 100;
  setrlimit(RLIMIT_FSIZE, &small);
  const FileError error = ReplaceFileContents(target, Bytes(300, 0xEE), {.seams = seams});
  setrlimit(RLIMIT_FSIZE, &saved);

  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("writing the file failed"), std::string::npos) << *error;
  EXPECT_EQ(ReadBytes(target), Former);
  EXPECT_EQ(ReadBytes(temporaryName), someoneElses);
}

// Makes writes of more than 100 bytes fail while it lives, as a full disk would.
class SmallFileSizeLimit {
 public:
  SmallFileSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
    // The former limit has to be read before it is lowered, since the destructor puts this value
    // back.
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit small = saved_;
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~SmallFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
  SmallFileSizeLimit(const SmallFileSizeLimit&) = delete;
  SmallFileSizeLimit& operator=(const SmallFileSizeLimit&) = delete;

 private:
  rlimit saved_{};
};

TEST(ReplaceFileContents, WorksInTheFolderItOpenedWhenTheFolderIsMovedMeanwhile) {
  for (const bool writeFails : {false, true}) {
    SCOPED_TRACE(writeFails ? "the write fails" : "the save succeeds");
    TempDir dir;
    fs::create_directory(dir / "pack");
    WriteBytes(dir / "pack/L.8xp", Former);
    // The folder is renamed while the data is written, and another takes its name.
    ReplaceSeams seams;
    // A save that went on by path would now find the new, empty folder. It has to go on in the
    // folder it opened at the start, wherever that has moved.
    seams.beforeWrite = [&](const fs::path&, int) {
      fs::rename(dir / "pack", dir / "moved");
      fs::create_directory(dir / "pack");
    };
    FileError error;
    {
      // The optional lets the limit exist in the failing case alone, and the block ends it before
      // the checks. There 300 bytes exceed the limit of 100, while the 3 bytes of the other case
      // would fit.
      std::optional<SmallFileSizeLimit> limit;
      if (writeFails) limit.emplace();
      error = ReplaceFileContents(dir / "pack/L.8xp", Bytes(writeFails ? 300 : 3, 0xEE),
                                  {.seams = seams});
    }
    EXPECT_EQ(error.has_value(), writeFails);
    EXPECT_EQ(ReadBytes(dir / "moved/L.8xp"), writeFails ? Former : Bytes(3, 0xEE));
    // One entry means that the temporary file is gone from the moved folder, after a failure too.
    // The folder that took the old name must have stayed empty.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "moved"), {}), 1);
    EXPECT_TRUE(fs::is_empty(dir / "pack"));
  }
}

TEST(ReplaceFileContents, SavesUnderAnyNameThatAFolderCanHold) {
  // A temporary name adds 22 characters to the file's name. For 234 that would make 256, one above
  // the usual limit of 255 for a name, so longer names are left out and the temporary name is 22
  // characters alone.
  for (const std::size_t length : {LongestNameKeptInTemporaryName, std::size_t{234}, 255ul}) {
    for (const bool throughALink : {false, true}) {
      SCOPED_TRACE(std::to_string(length) + (throughALink ? " through a link" : ""));
      TempDir dir;
      const std::string name = std::string(length - 4, 'n') + ".8xp";
      const fs::path path = throughALink ? dir / "L.8xp" : dir / name;
      // The link is short and points to the long name, so the length that matters is that of the
      // link's end and not of the path given.
      if (throughALink) fs::create_symlink(name, path);
      std::string temporaryName;
      ReplaceSeams seams;
      seams.beforeWrite = [&](const fs::path& temporary, int) {
        temporaryName = temporary.filename().string();
      };
      ASSERT_EQ(ReplaceFileContents(path, Former, {.seams = seams}), std::nullopt);
      EXPECT_EQ(temporaryName.size(), length <= LongestNameKeptInTemporaryName ? length + 22 : 22);
      ASSERT_EQ(ReplaceFileContents(path, New), std::nullopt);
      EXPECT_EQ(ReadBytes(dir / name), New);
      EXPECT_EQ(dir.Entries().size(), throughALink ? 2u : 1u);
    }
  }
}

TEST(ReplaceFileContents, SaysTheFormerFileIsUnchangedOnlyWhenThereWasOne) {
  for (const bool formerExists : {true, false}) {
    SCOPED_TRACE(formerExists ? "a former file" : "a new file");
    TempDir dir;
    if (formerExists) WriteBytes(dir / "L.8xp", Former);
    FileError error;
    {
      SmallFileSizeLimit limit;
      error = ReplaceFileContents(dir / "L.8xp", Bytes(300, 0xEE));
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("writing the file failed"), std::string::npos) << *error;
    if (formerExists) {
      EXPECT_TRUE(error->ends_with(" The former file is unchanged.")) << *error;
    } else {
      // With no file there before, the message must not speak of a former one at all.
      EXPECT_EQ(error->find("former"), std::string::npos) << *error;
    }
    EXPECT_EQ(dir.Entries(),
              formerExists ? std::vector<std::string>{"L.8xp"} : std::vector<std::string>{});
  }
}

TEST(ReplaceFileContents, RefusesAPipeWithoutWaitingForAReader) {
  TempDir dir;
  ASSERT_EQ(mkfifo((dir / "pipe.8xp").c_str(), 0644), 0);
  // Opening a pipe for writing normally waits until someone reads from it. The test would hang
  // here if the save did so.
  const FileError error = ReplaceFileContents(dir / "pipe.8xp", New);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("not an ordinary file"), std::string::npos) << *error;
  struct stat status = {};
  // Uses lstat to look at the entry itself: it must still be the pipe and not an ordinary file put
  // in its place.
  ASSERT_EQ(lstat((dir / "pipe.8xp").c_str(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  EXPECT_EQ(dir.Entries().size(), 1u);
}

TEST(ReplaceFileContents, GivesTheIdentityOfTheFileItWroteEvenOnceAnotherTookItsName) {
  TempDir dir;
  WriteBytes(dir / "L.8xp", Former);
  FileIdentity written;
  ASSERT_EQ(ReplaceFileContents(dir / "L.8xp", New, {.written = &written}), std::nullopt);
  const struct stat status = StatusOf(dir / "L.8xp");
  EXPECT_EQ(written, FileIdentity::Of(status));
  EXPECT_EQ(written.size, 3);

  // Another program's file at the name is another identity.
  WriteBytes(dir / "other", New);
  ASSERT_EQ(std::rename((dir / "other").c_str(), (dir / "L.8xp").c_str()), 0);
  EXPECT_NE(written, FileIdentity::Of(StatusOf(dir / "L.8xp")));
}

// The system's failures stood in for: each is reported, and what is on disk says how far it got.
TEST(ReplaceFileContents, ReportsAWriteThatMakesNoProgressAndAFolderThatCannotBeSynced) {
  struct Case {
    const char* name;
    bool writeTakesNothing;
    bool folderSyncFails;
    const char* said;
    Bytes onDisk;
  };
  const Case cases[] = {
      {"a write of no bytes", true, false, "writing the file failed (No space left on device)",
       Former},
      {"a failed sync of the folder", false, true,
       "the new file is in place, but syncing its folder to disk failed (Input/output error)", New},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteBytes(dir / "L.8xp", Former);
    ReplaceSeams seams;
    int writes = 0;
    if (c.writeTakesNothing) {
      // Reports success with no bytes taken. A writer that simply tried again with the rest would
      // never end, so it must stop after one call and report a full disk.
      seams.write = [&writes](int, const std::uint8_t*, std::size_t) -> long {
        ++writes;
        return 0;
      };
    }
    if (c.folderSyncFails) {
      // Fails after the new file has taken its name, so the error has to say that the new data is
      // in place, and the former data is gone.
      seams.syncFolder = [](int) {
        errno = EIO;
        return -1;
      };
    }
    // Starts out empty and must stay so when the write fails. When just the folder's sync fails it
    // has to be filled in, as the file is in place by then.
    FileIdentity written;
    const FileError error =
        ReplaceFileContents(dir / "L.8xp", New, {.written = &written, .seams = seams});
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(c.said), std::string::npos) << *error;
    EXPECT_LE(writes, 1);  // never a loop
    EXPECT_EQ(ReadBytes(dir / "L.8xp"), c.onDisk);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"L.8xp"});
    // The file in place is named, also when its folder could not be synced.
    EXPECT_EQ(written != FileIdentity{}, c.folderSyncFails);
  }
}

TEST(ReplaceFileContents, KeepsWhatAnotherProgramWroteWhileTheFileWasSaved) {
  for (const bool formerExists : {true, false}) {
    SCOPED_TRACE(formerExists ? "a former file" : "a new file");
    TempDir dir;
    if (formerExists) WriteBytes(dir / "L.8xp", Former);
    ReplaceSeams seams;
    // Puts another file at the target after the save has begun. The save has to notice this before
    // it renames its own file over it, both when the target was there at the start and when the
    // name was still free.
    seams.beforeWrite = [&dir](const fs::path&, int) {
      WriteBytes(dir / "other", Bytes{7, 7});
      ASSERT_EQ(std::rename((dir / "other").c_str(), (dir / "L.8xp").c_str()), 0);
    };
    const FileError error = ReplaceFileContents(dir / "L.8xp", New, {.seams = seams});
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("another program wrote the file while it was being saved"),
              std::string::npos)
        << *error;
    // The other program's bytes win: the save gives up, leaves them alone and removes its
    // temporary file.
    EXPECT_EQ(ReadBytes(dir / "L.8xp"), (Bytes{7, 7}));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"L.8xp"});
  }
}

}  // namespace
}  // namespace quilvo
