#include "formats/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include "formats/messages.h"

namespace quilvo {

namespace {
// How much is asked for at a time while the file's size is not known.
constexpr std::size_t ReadChunk = 64 * 1024;
}  // namespace

FileError OpenRegularFileForReading(const std::filesystem::path& path, Descriptor& file,
                                    struct stat& status) {
  const auto kind = [&path](const struct stat& examined) -> FileError {
    if (S_ISDIR(examined.st_mode)) {
      return FillIn(Translate("Cannot open %1: it is a folder, not a file."), {Quoted(path)});
    }
    if (!S_ISREG(examined.st_mode)) {
      return FillIn(Translate("Cannot open %1: it is not a regular file."), {Quoted(path)});
    }
    return std::nullopt;
  };
  const auto unopened = [&path](int reason) {
    return FillIn(Translate("Cannot open %1 for reading (%2)."),
                  {Quoted(path), SystemReason(reason)});
  };
  if (stat(path.c_str(), &status) != 0) return unopened(errno);
  if (FileError error = kind(status)) return error;
  file = Descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.valid() || fstat(file.get(), &status) != 0) return unopened(errno);
  return kind(status);
}

FileError ReadFileStart(const std::filesystem::path& path, std::size_t maxBytes,
                        std::string& contents, FileIdentity* read) {
  Descriptor file;
  struct stat status = {};
  FileError error = OpenRegularFileForReading(path, file, status);
  const int fd = file.get();

  // The size is a hint only: the file may grow or shrink while it is read.
  std::string bytes;
  while (!error && bytes.size() < maxBytes) {
    const std::size_t hint = status.st_size > 0 ? static_cast<std::size_t>(status.st_size) : 0;
    const std::size_t want = std::min(maxBytes, std::max(hint + 1, bytes.size() + ReadChunk));
    const std::size_t got = bytes.size();
    bytes.resize(want);
    const ssize_t n = ::read(fd, bytes.data() + got, want - got);
    if (n < 0 && errno == EINTR) {
      bytes.resize(got);
      continue;
    }
    if (n < 0)
      error = FillIn(Translate("Cannot read %1 (%2)."), {Quoted(path), SystemReason(errno)});
    bytes.resize(got + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    if (n == 0) break;
  }
  if (error) return error;
  // What the file is as read, from the open file: its size and time once read to its end.
  if (read && fstat(fd, &status) == 0) *read = FileIdentity::Of(status);
  contents = std::move(bytes);
  return std::nullopt;
}

}  // namespace quilvo
