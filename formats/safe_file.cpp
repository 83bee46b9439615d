#include "formats/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "formats/access_control.h"
#include "formats/descriptor.h"
#include "formats/messages.h"

namespace quilvo {

namespace fs = std::filesystem;

namespace {

constexpr mode_t ModeBits = 07777;

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

std::uint64_t RandomNumber() {
  static std::mt19937_64 generator{std::random_device{}()};
  return generator();
}

std::string Hex16(std::uint64_t number) {
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(number));
  return digits;
}

// The temporary name that fits wherever a name of 22 bytes does.
std::string ShortTemporaryName(std::uint64_t number) { return ".q" + Hex16(number) + ".tmp"; }

std::string TemporaryName(const std::string& targetName, std::uint64_t number) {
  if (targetName.size() > LongestNameKeptInTemporaryName) return ShortTemporaryName(number);
  std::string name = ".";
  name += targetName;
  name += '.';
  name += Hex16(number);
  name += ".tmp";
  return name;
}

// The end of a chain of symbolic links, and what lstat said of it.
struct LinkEnd {
  fs::path path;
  int error = 0;  // errno of lstat, 0 when the file exists
};

// Follows path's chain of links to the entry that is no link, also one that does not exist yet.
// A relative link is taken from the folder that holds it.
FileError FollowLinks(const fs::path& path, LinkEnd& end) {
  std::vector<std::pair<dev_t, ino_t>> seen;
  fs::path current = path;
  for (;;) {
    struct stat status = {};
    if (lstat(current.c_str(), &status) != 0) {
      end = {current, errno};
      return std::nullopt;
    }
    if (!S_ISLNK(status.st_mode)) {
      end = {current, 0};
      return std::nullopt;
    }
    const std::pair link{status.st_dev, status.st_ino};
    if (std::find(seen.begin(), seen.end(), link) != seen.end()) {
      return FillIn(
          Translate("Cannot save %1: its symbolic links lead round in a circle and never reach a "
                    "file."),
          {Quoted(path)});
    }
    if (seen.size() == MaxLinksFollowed) {
      return FillIn(Translate("Cannot save %1: it leads through more than %2 symbolic links."),
                    {Quoted(path), std::to_string(MaxLinksFollowed)});
    }
    seen.push_back(link);
    std::error_code ec;
    const fs::path next = fs::read_symlink(current, ec);
    if (ec) {
      return FillIn(Translate("Cannot save %1: the link %2 cannot be read (%3)."),
                    {Quoted(path), Quoted(current), ec.message()});
    }
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
}

// The folder that holds the file, opened once: every later step names files relative to it, so
// that they all happen in the same folder even if it is moved or renamed meanwhile.
class Folder {
 public:
  // Opens the folder for reading, so that it can be synced; one that may not be read (search
  // permission alone) only to work in, and it is not synced.
  bool Open(const fs::path& path, int& reason) {
    fd_ = Descriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd_.valid() && errno == EACCES) {
      fd_ = Descriptor(open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
      syncable_ = false;
    }
    reason = errno;
    return fd_.valid();
  }

  int fd() const { return fd_.get(); }

  // Syncs the folder's entries, so that a rename is on disk too; false with errno on failure. A
  // folder that may not be read, or a file system that cannot sync folders, leaves nothing to do.
  bool Sync(const ReplaceSeams& seams, int& reason) const {
    if (!syncable_) return true;
    const int synced = seams.syncFolder ? seams.syncFolder(fd_.get()) : fsync(fd_.get());
    if (synced == 0 || errno == EINVAL) return true;
    reason = errno;
    return false;
  }

 private:
  Descriptor fd_;
  bool syncable_ = true;
};

// What is at the target's name in the folder: nothing (exists is false), or an ordinary file that
// the process may write, which is left open in file for its access control list. What is not an
// ordinary file is refused before it is opened, and a file that the process may not write is
// refused, so that a write-protected file stays protected.
FileError ExamineFormerFile(const fs::path& path, int folder, const std::string& name, bool& exists,
                            struct stat& former, Descriptor& file) {
  const auto kind = [&path](const struct stat& status) -> FileError {
    if (S_ISDIR(status.st_mode)) {
      return FillIn(Translate("Cannot save %1: it is a folder, not a file."), {Quoted(path)});
    }
    if (!S_ISREG(status.st_mode)) {
      return FillIn(Translate("Cannot save %1: it is not an ordinary file."), {Quoted(path)});
    }
    return std::nullopt;
  };
  const auto unknown = [&path](int reason) {
    return FillIn(Translate("Cannot save %1: the file cannot be examined (%2)."),
                  {Quoted(path), SystemReason(reason)});
  };
  exists = fstatat(folder, name.c_str(), &former, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists) {
    if (errno == ENOENT) return std::nullopt;
    return unknown(errno);
  }
  if (FileError error = kind(former)) return error;
  // Without blocking or taking a terminal, should something else have taken the file's place.
  file = Descriptor(
      openat(folder, name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
  if (!file.valid()) {
    const int error = errno;
    return FillIn(Translate("Cannot save %1: the file cannot be written (%2)."),
                  {Quoted(path), SystemReason(error)});
  }
  if (fstat(file.get(), &former) != 0) return unknown(errno);
  return kind(former);
}

// A file that this process created in the folder. Unless kept, it is removed when it goes, and
// only while its name still names the file created.
class TemporaryFile {
 public:
  explicit TemporaryFile(int folder) : folder_(folder) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() { Discard(); }

  // Creates a new file of mode 0600 beside the target, trying another name when one is taken.
  // The reason is errno, or EEXIST when every name tried was taken.
  bool Create(const std::string& targetName, const ReplaceSeams& seams, int& reason) {
    bool brief = false;
    for (int attempt = 0; attempt < TemporaryNameTries; ++attempt) {
      const std::uint64_t number = seams.nextNumber ? seams.nextNumber() : RandomNumber();
      std::string candidate =
          brief ? ShortTemporaryName(number) : TemporaryName(targetName, number);
      int fd = CreateExclusive(candidate);
      if (fd < 0 && errno == ENAMETOOLONG && !brief) {
        // A file system whose names are shorter than most: the short name fits where the
        // target's does.
        brief = true;
        candidate = ShortTemporaryName(number);
        fd = CreateExclusive(candidate);
      }
      if (fd >= 0) {
        fd_ = Descriptor(fd);
        name_ = candidate;
        if (fstat(fd, &status_) == 0) return true;
        reason = errno;
        Discard();
        return false;
      }
      reason = errno;
      if (reason != EEXIST) return false;
    }
    return false;
  }

  const std::string& name() const { return name_; }
  int fd() const { return fd_.get(); }
  const struct stat& status() const { return status_; }

  // Closes the file, reporting errno on failure; the name stays until Discard or Keep.
  FileError Close() { return fd_.Close(); }

  // The file now has its final name: nothing to remove.
  void Keep() { name_.clear(); }

  void Discard() {
    if (!name_.empty()) {
      struct stat now = {};
      if (fstatat(folder_, name_.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
          now.st_dev == status_.st_dev && now.st_ino == status_.st_ino) {
        unlinkat(folder_, name_.c_str(), 0);
      }
      name_.clear();
    }
    fd_ = Descriptor();
  }

 private:
  int CreateExclusive(const std::string& name) const {
    return openat(folder_, name.c_str(),
                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                  TemporaryFileMode);
  }

  int folder_;
  std::string name_;
  Descriptor fd_;
  struct stat status_ = {};
};

// Whether the name holds another file than the one examined before the new one was written (or a
// file at all where there was none); a file removed meanwhile loses nothing.
bool ReplacedMeanwhile(int folder, const std::string& name, bool formerExists,
                       const struct stat& former) {
  struct stat now = {};
  if (fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0) return false;
  return !formerExists || FileIdentity::Of(now) != FileIdentity::Of(former);
}

// Gives the new file the former file's owner and group. An owner or group that the process may
// not give (EPERM; EINVAL for an id unknown in a user namespace) stays the process's own.
bool TakeOverOwner(const TemporaryFile& file, const struct stat& former, int& reason) {
  if (former.st_uid == file.status().st_uid && former.st_gid == file.status().st_gid) return true;
  const auto mayNotSet = [] { return errno == EPERM || errno == EINVAL; };
  if (fchown(file.fd(), former.st_uid, former.st_gid) == 0) return true;
  if (!mayNotSet()) {
    reason = errno;
    return false;
  }
  // The owner may still give the file one of their own groups.
  if (fchown(file.fd(), static_cast<uid_t>(-1), former.st_gid) != 0 && !mayNotSet()) {
    reason = errno;
    return false;
  }
  return true;
}

// Writes every byte, reporting errno on failure; a write that takes no byte is a full disk.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes, const ReplaceSeams& seams, int& reason) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written =
        seams.write
            ? static_cast<ssize_t>(seams.write(fd, bytes.data() + done, bytes.size() - done))
            : write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      reason = written < 0 ? errno : ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

FileError FollowLinksToFile(const fs::path& path, fs::path& end) {
  LinkEnd followed;
  if (FileError error = FollowLinks(path, followed)) return error;
  end = followed.path;
  return std::nullopt;
}

void RemoveLeftoverTemporaryFiles(const fs::path& target, std::chrono::seconds minAge) {
  const std::string own = TemporaryName(target.filename().string(), 0);
  const std::string brief = ShortTemporaryName(0);
  // The name with its 16 hex digits at the place the number takes.
  const auto matches = [](const std::string& name, const std::string& pattern) {
    if (name.size() != pattern.size()) return false;
    const std::size_t digits = pattern.size() - 4 - 16;
    if (name.compare(0, digits, pattern, 0, digits) != 0 || !name.ends_with(".tmp")) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(digits), name.end() - 4,
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
  };
  Folder folder;
  int reason = 0;
  if (!folder.Open(FolderOf(target), reason)) return;
  std::error_code ec;
  const auto now = std::chrono::system_clock::now();
  for (fs::directory_iterator it(FolderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!matches(name, own) && !matches(name, brief)) continue;
    struct stat status = {};
    if (fstatat(folder.fd(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(status.st_mode) || status.st_uid != geteuid()) {
      continue;
    }
    const auto changed =
        std::chrono::system_clock::time_point(std::chrono::seconds(status.st_mtim.tv_sec));
    if (now - changed < minAge) continue;  // perhaps a replacement still at work
    unlinkat(folder.fd(), name.c_str(), 0);
  }
}

fs::path TemporaryPathBeside(const fs::path& target, std::uint64_t number) {
  return target.parent_path() / TemporaryName(target.filename().string(), number);
}

FileError ReplaceFileContents(const fs::path& path, std::span<const std::uint8_t> bytes,
                              const ReplaceOptions& options) {
  const ReplaceSeams& seams = options.seams;
  LinkEnd end;
  if (FileError error = FollowLinks(path, end)) return error;
  const fs::path& target = end.path;
  const fs::path folderPath = FolderOf(target);
  const std::string name = target.filename().string();
  const auto notCreated = [&](int error) {
    return FillIn(Translate("Cannot save %1: the file cannot be created in %2 (%3)."),
                  {Quoted(path), Quoted(folderPath), SystemReason(error)});
  };
  // Not knowing whether a file is there (a folder that may not be searched, say), nothing is
  // created: a file there would lose its mode and owner.
  if (end.error != 0 && end.error != ENOENT) return notCreated(end.error);
  if (name.empty()) {
    return FillIn(Translate("Cannot save %1: it names a folder, not a file."), {Quoted(path)});
  }

  Folder folder;
  int reason = 0;
  if (!folder.Open(folderPath, reason)) return notCreated(reason);
  bool formerExists = false;
  struct stat former = {};
  Descriptor formerFile;
  if (FileError error =
          ExamineFormerFile(path, folder.fd(), name, formerExists, former, formerFile)) {
    return error;
  }
  // The last words of a failure before the rename.
  std::string unchanged;
  if (formerExists) unchanged.append(" ").append(Translate("The former file is unchanged."));
  const auto failed = [&](const char* what, int error) {
    // TRANSLATORS: %2 is one of the steps of a save that failed ("writing the file failed"),
    // %3 the system's reason.
    return FillIn(Translate("Cannot save %1: %2 (%3)."),
                  {Quoted(path), Translate(what), SystemReason(error)}) +
           unchanged;
  };

  TemporaryFile temporary(folder.fd());
  if (!temporary.Create(name, seams, reason)) {
    if (reason == EEXIST) {
      return FillIn(Translate("Cannot save %1: no free name for a new file was found in %2 (%3 "
                              "names tried)."),
                    {Quoted(path), Quoted(folderPath), std::to_string(TemporaryNameTries)}) +
             unchanged;
    }
    return notCreated(reason);
  }
  if (formerExists) {
    if (!TakeOverOwner(temporary, former, reason)) {
      return failed(Untranslated("the new file cannot be given the permissions of the former one"),
                    reason);
    }
    // Before the data, but closed to all but the owner until the final mode below.
    if (const FileError error = CarryAccessControl(formerFile.get(), temporary.fd())) {
      return FillIn(Translate("Cannot save %1: the file's access control list cannot be kept "
                              "(%2), and without it more users could open the file."),
                    {Quoted(path), *error}) +
             unchanged;
    }
  }
  formerFile = Descriptor();
  const mode_t mode = formerExists             ? former.st_mode & ModeBits
                      : options.privateNewFile ? TemporaryFileMode
                                               : NewFileMode(folderPath);
  if (seams.beforeWrite) seams.beforeWrite(folderPath / temporary.name(), temporary.fd());

  if (!WriteAll(temporary.fd(), bytes, seams, reason)) {
    return failed(Untranslated("writing the file failed"), reason);
  }
  // The final mode only now that the data is in, so that nobody else could open the file before.
  // After the owner: a change of owner clears the set-user-ID and set-group-ID bits.
  if (fchmod(temporary.fd(), mode) != 0) {
    reason = errno;
    return failed(formerExists ? Untranslated("the new file cannot be given the permissions "
                                              "of the former one")
                               : Untranslated("the new file cannot be given its permissions"),
                  reason);
  }
  // On disk before the rename, so that a crash right after it cannot leave an empty file.
  if (fsync(temporary.fd()) != 0) {
    reason = errno;
    return failed(Untranslated("writing the file failed"), reason);
  }
  // The identity of the file as written, from the file itself: once renamed, its name may already
  // hold another.
  struct stat asWritten = {};
  if (fstat(temporary.fd(), &asWritten) != 0) {
    reason = errno;
    return failed(Untranslated("writing the file failed"), reason);
  }
  if (const FileError error = temporary.Close()) {
    return FillIn(Translate("Cannot save %1: %2 (%3)."),
                  {Quoted(path), Translate("writing the file failed"), *error}) +
           unchanged;
  }
  // Another program that wrote the file while this one was written keeps what it wrote.
  if (ReplacedMeanwhile(folder.fd(), name, formerExists, former)) {
    return FillIn(Translate("Cannot save %1: another program wrote the file while it was being "
                            "saved. It holds what that program wrote; save again to replace it."),
                  {Quoted(path)});
  }
  if (renameat(folder.fd(), temporary.name().c_str(), folder.fd(), name.c_str()) != 0) {
    reason = errno;
    return failed(formerExists ? Untranslated("the file cannot be replaced")
                               : Untranslated("the new file cannot be named"),
                  reason);
  }
  temporary.Keep();
  if (options.written) *options.written = FileIdentity::Of(asWritten);
  if (!folder.Sync(seams, reason)) {
    return FillIn(Translate("Cannot save %1: the new file is in place, but syncing its folder to "
                            "disk failed (%2). Save again to be sure it is kept."),
                  {Quoted(path), SystemReason(reason)});
  }
  return std::nullopt;
}

}  // namespace quilvo
