#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "formats/file_error.h"

namespace quilvo {

// Reads up to maxBytes bytes from the start of the file at path into contents: all of it when it
// is shorter. Fails, leaving contents as it was, when the file cannot be opened or read, or is not
// a regular file (a folder, FIFO, device or socket); opening never waits for a writer.
[[nodiscard]] FileError ReadFileStart(const std::filesystem::path& path, std::size_t maxBytes,
                                      std::string& contents);

}  // namespace quilvo
