#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

#include "formats/file_error.h"
#include "formats/file_identity.h"

namespace quilvo {

// A chain of symbolic links longer than this is refused, as the system refuses it when opening.
inline constexpr int MaxLinksFollowed = 40;
// Names tried for the temporary file before giving up, each time another one was taken.
inline constexpr int TemporaryNameTries = 8;
// The longest file name that the temporary name holds in full. A longer one gets a short
// temporary name, so that every name a folder can hold can be saved.
inline constexpr std::size_t LongestNameKeptInTemporaryName = 255 - 22;

// The temporary file beside target that the number names: hidden, and ending in ".tmp". It is
// the target's name between a dot and the number ("L.8xp" gives ".L.8xp.<16 hex digits>.tmp")
// while that fits in 255 bytes, otherwise ".q", the number and ".tmp" (22 bytes).
std::filesystem::path TemporaryPathBeside(const std::filesystem::path& target,
                                          std::uint64_t number);

// The file that path's chain of symbolic links ends at (path itself when it is no link), which
// ReplaceFileContents would replace; a relative link is taken from the folder that holds it. Fails
// as ReplaceFileContents does for a chain that loops, is too long or cannot be read.
[[nodiscard]] FileError FollowLinksToFile(const std::filesystem::path& path,
                                          std::filesystem::path& end);

// Removes the temporary files that replacements of target left when they were stopped before the
// end (killed, or the machine lost power): the names TemporaryPathBeside gives for target, and the
// short ones, that are regular files of this user's not changed for at least minAge. Nothing else
// is touched; what cannot be removed stays.
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& target,
                                  std::chrono::seconds minAge = std::chrono::seconds(60));

// Points where tests look into a replacement, or stand in for the system. All are optional.
struct ReplaceSeams {
  // The numbers of the temporary names to try, in turn; random when empty.
  std::function<std::uint64_t()> nextNumber;
  // Called with the temporary file, open for writing, before any byte is written to it.
  std::function<void(const std::filesystem::path& temporary, int fd)> beforeWrite;
  // Stands in for write(2) on the temporary file.
  std::function<long(int fd, const std::uint8_t* bytes, std::size_t count)> write;
  // Stands in for fsync(2) on the folder after the rename.
  std::function<int(int folderFd)> syncFolder;
};

// How a replacement goes beyond the usual. All are optional.
struct ReplaceOptions {
  // Takes the identity of the new file, taken from it while it was still open before the rename,
  // so that a file another program puts at the name at any moment afterwards is never taken for
  // this one; set whenever the new file is in place, also when the folder's sync failed.
  FileIdentity* written = nullptr;
  // A file made anew is its owner's alone (mode 0600), whatever the umask or the folder's default
  // access control list would give.
  bool privateNewFile = false;
  ReplaceSeams seams = {};
};

// Makes the file at path hold exactly bytes. A chain of symbolic links is followed to the file it
// ends at, which is replaced; the links stay links. The bytes are written to a new file beside it
// that nobody but its owner may open (mode 0600), synced, given the final mode, renamed over the
// file, and the folder synced, so that the file is complete at every moment and on disk
// afterwards. The folder is opened once and every later step works in it, so that a folder moved
// meanwhile gets the new file and keeps no temporary one.
// The new file keeps the former file's mode, POSIX access control list and, where the system
// allows, its other extended attributes and its owner and group; a file made anew gets the mode
// that the folder's default access control list or the umask gives.
// Fails with a message naming path when the path is a folder, a file that cannot be written or
// is not an ordinary file (refused before it is opened), a chain of links that loops or is longer
// than MaxLinksFollowed, when the former file's access control list cannot be kept, or when
// creating, writing or renaming fails; the former file is then unchanged and nothing but the
// temporary file that this call created is removed. A write that makes no progress is a full disk.
// Fails too when syncing the folder fails after the rename, with the new file in place, and when
// another program wrote the file while the new one was written (what it wrote is kept).
[[nodiscard]] FileError ReplaceFileContents(const std::filesystem::path& path,
                                            std::span<const std::uint8_t> bytes,
                                            const ReplaceOptions& options = {});

}  // namespace quilvo
