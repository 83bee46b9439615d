#pragma once

#include <sys/stat.h>

#include <cstdint>

namespace quilvo {

// What one file on disk is at one moment: its device and inode, size and modification time.
// Taken from a file while it is open, it names that very file, so that any other file put at its
// name afterwards, however soon, compares unequal.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;
  bool operator==(const FileIdentity&) const = default;

  static FileIdentity Of(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::int64_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec),
            static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
  }
};

}  // namespace quilvo
