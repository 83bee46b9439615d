#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace quilvo {

// A failure of a file operation, in words for the user: which file and what went wrong.
// Empty when the operation succeeded.
using FileError = std::optional<std::string>;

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
