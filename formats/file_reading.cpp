#include "formats/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace quilvo {

namespace {
// How much is asked for at a time while the file's size is not known.
constexpr std::size_t ReadChunk = 64 * 1024;
}  // namespace

FileError ReadFileStart(const std::filesystem::path& path, std::size_t maxBytes,
                        std::string& contents) {
  // Non-blocking, so that a FIFO without a writer cannot hang the open; then only a regular file
  // is read, so that neither can a FIFO or a device.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat status {};
  if (fd < 0 || fstat(fd, &status) != 0) {
    const int reason = errno;
    if (fd >= 0) close(fd);
    return "Cannot open " + Quoted(path) + " for reading (" + SystemReason(reason) + ").";
  }
  FileError error;
  if (S_ISDIR(status.st_mode)) {
    error = "Cannot open " + Quoted(path) + ": it is a folder, not a file.";
  } else if (!S_ISREG(status.st_mode)) {
    error = "Cannot open " + Quoted(path) + ": it is not a regular file.";
  }

  // The size is a hint only: the file may grow or shrink while it is read.
  std::string read;
  while (!error && read.size() < maxBytes) {
    const std::size_t hint = status.st_size > 0 ? static_cast<std::size_t>(status.st_size) : 0;
    const std::size_t want = std::min(maxBytes, std::max(hint + 1, read.size() + ReadChunk));
    const std::size_t got = read.size();
    read.resize(want);
    const ssize_t n = ::read(fd, read.data() + got, want - got);
    if (n < 0 && errno == EINTR) {
      read.resize(got);
      continue;
    }
    if (n < 0) error = "Cannot read " + Quoted(path) + " (" + SystemReason(errno) + ").";
    read.resize(got + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    if (n == 0) break;
  }
  close(fd);
  if (error) return error;
  contents = std::move(read);
  return std::nullopt;
}

}  // namespace quilvo
