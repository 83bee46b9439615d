#pragma once

#include <optional>
#include <string>

namespace quilvo {

// A failure of a file operation, in words for the user: which file and what went wrong.
// Empty when the operation succeeded.
using FileError = std::optional<std::string>;

}  // namespace quilvo
