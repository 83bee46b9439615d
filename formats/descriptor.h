#pragma once

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "formats/file_error.h"

namespace quilvo {

// An open file descriptor, closed when it goes; -1 for none.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Reset(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      Reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

  // Closes the descriptor now, failing with the system's words; none is left either way.
  FileError Close() {
    if (fd_ < 0 || close(std::exchange(fd_, -1)) == 0) return std::nullopt;
    return SystemReason(errno);
  }

 private:
  void Reset() {
    if (fd_ >= 0) close(std::exchange(fd_, -1));
  }

  int fd_;
};

}  // namespace quilvo
