#include "formats/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace quilvo {

namespace fs = std::filesystem;

namespace {

constexpr mode_t NewFileMode = 0666;        // before the umask, as for any file created anew
constexpr mode_t TemporaryFileMode = 0600;  // nobody else may read the file while it is written
constexpr mode_t ModeBits = 07777;

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

std::uint64_t RandomNumber() {
  static std::mt19937_64 generator{std::random_device{}()};
  return generator();
}

// The process's umask, read without changing it (umask() would change it for every thread for a
// moment). When it cannot be read, the strictest mask, so that a new file is the owner's only.
mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) == 0) {
      return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8) & 0777);
    }
  }
  return 0077;
}

// The end of a chain of symbolic links, and what lstat said of it.
struct LinkEnd {
  fs::path path;
  int error = 0;  // errno of lstat, 0 when the file exists
  struct stat status {};
};

// Follows path's chain of links to the entry that is no link, also one that does not exist yet.
// A relative link is taken from the folder that holds it.
FileError FollowLinks(const fs::path& path, LinkEnd& end) {
  std::vector<std::pair<dev_t, ino_t>> seen;
  fs::path current = path;
  for (;;) {
    struct stat status {};
    if (lstat(current.c_str(), &status) != 0) {
      end = {current, errno, {}};
      return std::nullopt;
    }
    if (!S_ISLNK(status.st_mode)) {
      end = {current, 0, status};
      return std::nullopt;
    }
    const std::pair link{status.st_dev, status.st_ino};
    if (std::find(seen.begin(), seen.end(), link) != seen.end()) {
      return "Cannot save " + Quoted(path) +
             ": its symbolic links lead round in a circle and never reach a file.";
    }
    if (seen.size() == MaxLinksFollowed) {
      return "Cannot save " + Quoted(path) + ": it leads through more than " +
             std::to_string(MaxLinksFollowed) + " symbolic links.";
    }
    seen.push_back(link);
    std::error_code ec;
    const fs::path next = fs::read_symlink(current, ec);
    if (ec) {
      return "Cannot save " + Quoted(path) + ": the link " + Quoted(current) + " cannot be read (" +
             ec.message() + ").";
    }
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
}

// Refuses what is not an ordinary file, and a file that the process may not write, so that a
// write-protected file stays protected. On success former holds the file's mode and owner.
FileError ExamineFormerFile(const fs::path& path, const fs::path& target, struct stat& former) {
  const auto kind = [&path](const struct stat& status) -> FileError {
    if (S_ISDIR(status.st_mode)) {
      return "Cannot save " + Quoted(path) + ": it is a folder, not a file.";
    }
    if (!S_ISREG(status.st_mode)) {
      return "Cannot save " + Quoted(path) + ": it is not an ordinary file.";
    }
    return std::nullopt;
  };
  if (FileError error = kind(former)) return error;
  // Without blocking, should a pipe have taken the file's place meanwhile.
  const int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return "Cannot save " + Quoted(path) + ": the file cannot be written (" + SystemReason(errno) +
           ").";
  }
  const bool known = fstat(fd, &former) == 0;
  const int reason = errno;
  close(fd);
  if (!known) {
    return "Cannot save " + Quoted(path) + ": the file cannot be examined (" +
           SystemReason(reason) + ").";
  }
  return kind(former);
}

// A file that this process created beside the target. Unless kept, it is removed when it goes,
// and only while its name still names the file created.
class TemporaryFile {
 public:
  TemporaryFile() = default;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() { Discard(); }

  // Creates a new file of mode 0600 beside target, trying another name when one is taken.
  // The reason is errno, or EEXIST when every name tried was taken.
  bool Create(const fs::path& target, const ReplaceSeams& seams, int& reason) {
    for (int attempt = 0; attempt < TemporaryNameTries; ++attempt) {
      const fs::path candidate =
          TemporaryPathBeside(target, seams.nextNumber ? seams.nextNumber() : RandomNumber());
      fd_ = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, TemporaryFileMode);
      if (fd_ >= 0) {
        path_ = candidate;
        if (fstat(fd_, &status_) == 0) return true;
        reason = errno;
        Discard();
        return false;
      }
      reason = errno;
      if (reason != EEXIST) return false;
    }
    return false;
  }

  const fs::path& path() const { return path_; }
  int fd() const { return fd_; }
  const struct stat& status() const { return status_; }

  // Closes the file, reporting errno on failure; the name stays until Discard or Keep.
  bool Close(int& reason) {
    const int fd = std::exchange(fd_, -1);
    if (close(fd) == 0) return true;
    reason = errno;
    return false;
  }

  // The file now has its final name: nothing to remove.
  void Keep() { path_.clear(); }

  void Discard() {
    if (!path_.empty()) {
      struct stat now {};
      if (lstat(path_.c_str(), &now) == 0 && now.st_dev == status_.st_dev &&
          now.st_ino == status_.st_ino) {
        unlink(path_.c_str());
      }
      path_.clear();
    }
    if (fd_ >= 0) close(std::exchange(fd_, -1));
  }

 private:
  fs::path path_;
  int fd_ = -1;
  struct stat status_ {};
};

// Gives the new file the former file's owner, group and mode before anything is written to it,
// or, with no former file, the mode of any new file. An owner or group that the process may not
// give (EPERM; EINVAL for an id unknown in a user namespace) stays the process's own.
bool TakeOverAttributes(const TemporaryFile& file, const struct stat* former, int& reason) {
  if (former != nullptr &&
      (former->st_uid != file.status().st_uid || former->st_gid != file.status().st_gid)) {
    const auto mayNotSet = [] { return errno == EPERM || errno == EINVAL; };
    if (fchown(file.fd(), former->st_uid, former->st_gid) != 0) {
      if (!mayNotSet()) {
        reason = errno;
        return false;
      }
      // The owner may still give the file one of their own groups.
      if (fchown(file.fd(), static_cast<uid_t>(-1), former->st_gid) != 0 && !mayNotSet()) {
        reason = errno;
        return false;
      }
    }
  }
  // After the owner: a change of owner clears the set-user-ID and set-group-ID bits.
  const mode_t mode =
      former != nullptr ? former->st_mode & ModeBits : NewFileMode & ~CurrentUmask();
  if (fchmod(file.fd(), mode) != 0) {
    reason = errno;
    return false;
  }
  return true;
}

// Writes every byte and syncs them to disk, reporting errno on failure.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes, int& reason) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      reason = written < 0 ? errno : ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  if (fsync(fd) != 0) {
    reason = errno;
    return false;
  }
  return true;
}

// Syncs the folder's entries, so that the rename is on disk too. A folder that may not be opened
// for reading, or a file system that cannot sync folders, leaves nothing to do.
FileError SyncFolder(const fs::path& path, const fs::path& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  const bool synced = fsync(fd) == 0 || errno == EINVAL;
  const int reason = errno;
  close(fd);
  if (synced) return std::nullopt;
  return "Cannot save " + Quoted(path) +
         ": the new file is in place, but syncing its folder to disk failed (" +
         SystemReason(reason) + "). Save again to be sure it is kept.";
}

}  // namespace

fs::path TemporaryPathBeside(const fs::path& target, std::uint64_t number) {
  char suffix[17];
  std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(number));
  std::string name = ".";
  name += target.filename().string();
  name += '.';
  name += suffix;
  name += ".tmp";
  return target.parent_path() / name;
}

FileError ReplaceFileContents(const fs::path& path, std::span<const std::uint8_t> bytes) {
  return ReplaceFileContents(path, bytes, ReplaceSeams{});
}

FileError ReplaceFileContents(const fs::path& path, std::span<const std::uint8_t> bytes,
                              const ReplaceSeams& seams) {
  LinkEnd end;
  if (FileError error = FollowLinks(path, end)) return error;
  const fs::path& target = end.path;
  // Not knowing whether a file is there (a folder that may not be searched, say), nothing is
  // created: a file there would lose its mode and owner.
  if (end.error != 0 && end.error != ENOENT) {
    return "Cannot save " + Quoted(path) + ": the file cannot be created in " +
           Quoted(FolderOf(target)) + " (" + SystemReason(end.error) + ").";
  }

  const bool formerExists = end.error == 0;
  struct stat former = end.status;
  if (formerExists) {
    if (FileError error = ExamineFormerFile(path, target, former)) return error;
  }

  TemporaryFile temporary;
  int reason = 0;
  if (!temporary.Create(target, seams, reason)) {
    if (reason == EEXIST) {
      return "Cannot save " + Quoted(path) + ": no free name for a new file was found in " +
             Quoted(FolderOf(target)) + " (" + std::to_string(TemporaryNameTries) +
             " names tried). The former file is unchanged.";
    }
    return "Cannot save " + Quoted(path) + ": the file cannot be created in " +
           Quoted(FolderOf(target)) + " (" + SystemReason(reason) + ").";
  }
  if (!TakeOverAttributes(temporary, formerExists ? &former : nullptr, reason)) {
    return "Cannot save " + Quoted(path) + ": the new file cannot be given the permissions of " +
           "the former one (" + SystemReason(reason) + "). The former file is unchanged.";
  }
  if (seams.beforeWrite) seams.beforeWrite(temporary.path(), temporary.fd());

  // On disk before the rename, so that a crash right after it cannot leave an empty file.
  if (!WriteAll(temporary.fd(), bytes, reason) || !temporary.Close(reason)) {
    return "Cannot save " + Quoted(path) + ": writing the file failed (" + SystemReason(reason) +
           "). The former file is unchanged.";
  }
  if (rename(temporary.path().c_str(), target.c_str()) != 0) {
    return "Cannot save " + Quoted(path) + ": the file cannot be replaced (" + SystemReason(errno) +
           "). The former file is unchanged.";
  }
  temporary.Keep();
  return SyncFolder(path, FolderOf(target));
}

}  // namespace quilvo
