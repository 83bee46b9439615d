/*
 * Checks that saving through ReplaceFileContents keeps a file's permissions and extended
 * attributes, and that a new file gets the permissions its folder hands out. Lists and modes are
 * set and read back through the file system itself, and the first test also forks children under
 * other ids to ask what they may open before, during and after a save. That test needs root, and
 * the tests about lists skip when FolderWithAcls finds no suitable folder. A hook in ReplaceSeams
 * lets the first test look at the temporary file before the data is written.
 */
#include "formats/access_control.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "formats/safe_file.h"
#include "temp_dir.h"

namespace quilvo {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

using Bytes = std::vector<std::uint8_t>;

const Bytes Former = {1, 2, 3, 4, 5, 6, 7, 8, 9};
const Bytes New = {0xAA, 0xBB, 0xCC};

mode_t ModeOf(const fs::path& path) {
  struct stat status = {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  // The mask drops the file type and keeps the permission, set-id and sticky bits. On a file whose
  // list has a mask entry, the group's three bits show that mask, not the rights of the owning
  // group.
  return status.st_mode & 07777;
}

// The file's access control list of the type in short text with numeric ids
// ("u::rw-,u:65534:rw-,g::---,m::rw-,o::---"); "" when it cannot be read.
std::string AclText(const fs::path& path, acl_type_t type = ACL_TYPE_ACCESS) {
  const acl_t acl = acl_get_file(path.c_str(), type);
  if (acl == nullptr) return "";
  char* text = acl_to_any_text(acl, nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS);
  std::string result = text != nullptr ? text : "";
  acl_free(text);
  acl_free(acl);
  return result;
}

// False means either that the text is no valid list or that the file system refused it, so
// FolderWithAcls can use a call as its probe.
bool SetAcl(const fs::path& path, const char* text, acl_type_t type = ACL_TYPE_ACCESS) {
  const acl_t acl = acl_from_text(text);
  if (acl == nullptr) return false;
  const bool set = acl_set_file(path.c_str(), type, acl) == 0;
  acl_free(acl);
  return set;
}

// A folder whose file system keeps access control lists, where the tests' files can be made: the
// temporary folder, or else /dev/shm (a tmpfs, which keeps them). Nothing when neither does.
std::optional<fs::path> FolderWithAcls() {
  for (const fs::path& base : {fs::temp_directory_path(), fs::path("/dev/shm")}) {
    std::error_code ec;
    if (!fs::is_directory(base, ec)) continue;
    TempDir probe(base);
    WriteBytes(probe / "f", Former);
    // The entry for a named user matters here: mode bits alone cannot express it, so success shows
    // that the file system really stores lists.
    if (SetAcl(probe / "f", "u::rw-,u:65534:r--,g::---,m::r--,o::---")) return base;
  }
  return std::nullopt;
}

// The default is no access at all, so {} in the tables below means a user who is shut out.
struct Access {
  bool read = false;
  bool write = false;
  bool operator==(const Access&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it to show a failed comparison as
// "r-" or "rw".
void PrintTo(const Access& access, std::ostream* out) {
  *out << (access.read ? "r" : "-") << (access.write ? "w" : "-");
}

// What a user with the uid and only the group gid may do with the file, as asked in a child
// process that takes those ids (which needs root).
Access AccessAs(uid_t uid, gid_t gid, const fs::path& path) {
  const pid_t child = fork();
  if (child == 0) {
    // The order matters: once setuid has given up root, the process may no longer change its
    // groups. Clearing the supplementary groups keeps root's own from granting access. _exit
    // leaves without running the test program's exit handlers in the child.
    if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(100);
    // The exit code carries the answer: 1 for reading, 2 for writing, 3 for both. access() judges
    // by the real ids, which setuid and setgid change too when root calls them.
    _exit((access(path.c_str(), R_OK) == 0 ? 1 : 0) | (access(path.c_str(), W_OK) == 0 ? 2 : 0));
  }
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 4) << "the child could not take the ids";
  // A child that failed to take the ids exits with 100, which has neither low bit set and would
  // pass for "no access"; the expectation above is what reports it.
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
  return {(code & 1) != 0, (code & 2) != 0};
}

TEST(AccessControl, ASaveKeepsTheFilesAccessControlListAndWhoMayOpenIt) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give the file a group and to act as others";
  const std::optional<fs::path> base = FolderWithAcls();
  if (!base) GTEST_SKIP() << "neither the temporary folder nor /dev/shm keeps access control lists";

  constexpr gid_t FileGroup = 12345;
  struct User {
    uid_t uid;
    gid_t gid;
    Access access;  // before the save and after it
  };
  struct Case {
    const char* name;
    const char* acl;
    mode_t mode;  // as ls shows it, with the mask as the group's bits
    std::vector<User> users;
  };
  // In the first case the mode shows 0660, yet a member of FileGroup gets nothing, because the
  // middle 6 is the mask and g:: is empty. In the second, group 12350 has rw- but the mask r--
  // leaves it reading only. In the third, user 65534 matches its own empty entry and so never
  // reaches the rights of others.
  const Case cases[] = {
      {"a user let into a private file",
       "u::rw-,u:65534:rw-,g::---,m::rw-,o::---",
       0660,
       {{65534, 65534, {true, true}}, {12346, FileGroup, {false, false}}, {12347, 12347, {}}}},
      {"a group that may write, limited to reading by the mask",
       "u::rw-,g::r--,g:12350:rw-,m::r--,o::---",
       0640,
       {{12351, 12350, {true, false}}, {12346, FileGroup, {true, false}}, {65534, 65534, {}}}},
      {"a user shut out of a file that others may read",
       "u::rw-,u:65534:---,g::r--,m::r--,o::r--",
       0644,
       {{65534, 65534, {false, false}}, {12347, 12347, {true, false}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir(*base);
    // The other users need to search the folder to reach the file; without this AccessAs could
    // report no access whatever the file's list says.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    const fs::path target = dir / "L.8xp";
    WriteBytes(target, Former);
    ASSERT_EQ(chown(target.c_str(), 0, FileGroup), 0);
    ASSERT_TRUE(SetAcl(target, c.acl));
    const std::string acl = AclText(target);
    // The list is compared as text, so a case must spell its entries in the form and order that
    // AclText gives.
    ASSERT_EQ(acl, c.acl);
    ASSERT_EQ(ModeOf(target), c.mode);
    // Proves the table right before the save, so that a mismatch afterwards is the save's doing.
    for (const User& user : c.users) {
      ASSERT_EQ(AccessAs(user.uid, user.gid, target), user.access) << user.uid;
    }

    // While the data is written, the named users and groups are in place but nobody else may
    // open the file.
    ReplaceSeams seams;
    seams.beforeWrite = [&](const fs::path& temporary, int) {
      // With a mask in the list, the empty group bits of 0600 are an empty mask, which holds the
      // named users and groups to nothing.
      EXPECT_EQ(ModeOf(temporary), 0600u);
      const acl_t during = acl_get_file(temporary.c_str(), ACL_TYPE_ACCESS);
      ASSERT_NE(during, nullptr);
      // acl_equiv_mode returns 1 when a list holds more than mode bits can express, so the list is
      // already on the temporary file at this point.
      EXPECT_EQ(acl_equiv_mode(during, nullptr), 1) << AclText(temporary);
      acl_free(during);
      for (const User& user : c.users) {
        EXPECT_EQ(AccessAs(user.uid, user.gid, temporary), Access{}) << user.uid;
      }
    };
    ASSERT_EQ(ReplaceFileContents(target, New, {.seams = seams}), std::nullopt);

    EXPECT_EQ(ReadBytes(target), New);
    EXPECT_EQ(AclText(target), acl);
    EXPECT_EQ(ModeOf(target), c.mode);
    for (const User& user : c.users) {
      EXPECT_EQ(AccessAs(user.uid, user.gid, target), user.access) << user.uid;
    }
    // The temporary file must be gone, leaving the target alone in the folder.
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"L.8xp"}));
  }
}

// Sets the umask for one test and puts the former one back.
class Umask {
 public:
  // umask can only be read by setting it: the call returns the former mask, which the destructor
  // puts back. The mask belongs to the whole process.
  explicit Umask(mode_t mask) : saved_(umask(mask)) {}
  ~Umask() { umask(saved_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t saved_;
};

TEST(AccessControl, ANewFileGetsWhatTheFoldersDefaultListGivesAnyNewFile) {
  const std::optional<fs::path> base = FolderWithAcls();
  if (!base) GTEST_SKIP() << "neither the temporary folder nor /dev/shm keeps access control lists";
  struct Case {
    const char* name;
    const char* defaultAcl;
    mode_t mode;
  };
  // A default list takes the place of the umask, and the 0666 asked for by open limits it. In the
  // second case the mask rwx cut by 6 gives the group 6, so 0664, where the umask 0022 would have
  // given 0644. In the third the mask r-x cut by 6 gives 4, so 0640.
  const Case cases[] = {
      {"others shut out, whatever the umask", "u::rwx,g::r-x,o::---", 0640},
      {"a user added, the group may write", "u::rwx,g::rwx,u:65534:rw-,m::rwx,o::r--", 0664},
      {"a mask that limits a group", "u::rwx,g::r-x,g:12350:rwx,m::r-x,o::---", 0640},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir(*base);
    const fs::path folder = dir / "folder";
    fs::create_directory(folder);
    // A default list is handed down only when a file is created, so it has to be in place before
    // the reference file and the save.
    ASSERT_TRUE(SetAcl(folder, c.defaultAcl, ACL_TYPE_DEFAULT));
    Umask mask(0022);
    // What any program gets that creates a file there.
    const int fd = open((folder / "reference").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    ASSERT_GE(fd, 0);
    close(fd);

    ASSERT_EQ(ReplaceFileContents(folder / "L.8xp", New), std::nullopt);
    EXPECT_EQ(ModeOf(folder / "L.8xp"), c.mode);
    EXPECT_EQ(ModeOf(folder / "L.8xp"), ModeOf(folder / "reference"));
    EXPECT_EQ(AclText(folder / "L.8xp"), AclText(folder / "reference"));
    EXPECT_EQ(ReadBytes(folder / "L.8xp"), New);
  }
}

TEST(AccessControl, ASaveKeepsTheFilesOtherExtendedAttributes) {
  TempDir dir;
  const fs::path target = dir / "L.8xp";
  WriteBytes(target, Former);
  const std::string value = "from the calculator";
  if (setxattr(target.c_str(), "user.quilvo.origin", value.data(), value.size(), 0) != 0) {
    GTEST_SKIP() << "the temporary folder keeps no user attributes";
  }
  ASSERT_EQ(ReplaceFileContents(target, New), std::nullopt);
  std::string kept(64, '\0');
  const ssize_t size = getxattr(target.c_str(), "user.quilvo.origin", kept.data(), kept.size());
  ASSERT_GE(size, 0);
  // getxattr returns the stored length and adds no terminator, so the 64-byte buffer is cut to
  // that length before the comparison.
  kept.resize(static_cast<std::size_t>(size));
  EXPECT_EQ(kept, value);
  EXPECT_EQ(ReadBytes(target), New);
}

}  // namespace
}  // namespace quilvo
