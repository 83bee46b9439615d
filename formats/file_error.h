#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <utility>

namespace quilvo {

// How a file operation came out: success, or a failure in words for the user (which file and what
// went wrong). The one status of the file work, from the system calls up to the editor's file
// flow; true when it failed, so that "if (FileError error = Save(...))" handles the failure.
class [[nodiscard]] FileError {
 public:
  FileError() = default;
  FileError(std::nullopt_t) {}  // NOLINT: success, as "return std::nullopt;" says
  FileError(std::string reason) : reason_(std::move(reason)) {}  // NOLINT: a failure
  FileError(const char* reason) : reason_(reason) {}             // NOLINT: a failure

  explicit operator bool() const { return reason_.has_value(); }
  bool has_value() const { return reason_.has_value(); }
  // The reason; only for a failure.
  const std::string& operator*() const { return *reason_; }
  const std::string* operator->() const { return &*reason_; }
  bool operator==(const FileError&) const = default;
  bool operator==(std::nullopt_t) const { return !reason_; }
  friend std::ostream& operator<<(std::ostream& out, const FileError& error) {
    return out << (error ? *error : std::string("success"));
  }

 private:
  std::optional<std::string> reason_;
};

// The pieces of its words: a path in quotes, and what the system says of an errno value.
// Built piece by piece: GCC 12 at -O3 warns wrongly about the same concatenation in one line.
inline std::string Quoted(const std::filesystem::path& path) {
  std::string quoted = "\"";
  quoted += path.string();
  quoted += '"';
  return quoted;
}
inline std::string SystemReason(int error) { return std::generic_category().message(error); }

}  // namespace quilvo
