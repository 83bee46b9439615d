#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include <sys/stat.h>

#include "formats/descriptor.h"
#include "formats/file_error.h"
#include "formats/file_identity.h"

namespace quilvo {

// Opens the file at path for reading, only when it is a regular file, so that a FIFO cannot hang
// the open nor a device be read without end. What is none (a folder, FIFO, device or socket) is
// refused before it is opened, for opening a device may act on it; the open neither waits nor
// takes a terminal, should something else have taken the file's place meanwhile. status takes
// what fstat says of the open file.
[[nodiscard]] FileError OpenRegularFileForReading(const std::filesystem::path& path,
                                                  Descriptor& file, struct stat& status);

// Reads up to maxBytes bytes from the start of the file at path into contents: all of it when it
// is shorter. Fails, leaving contents as it was, when the file cannot be opened or read, or is not
// a regular file (a folder, FIFO, device or socket); opening never waits for a writer. read, when
// given, takes the identity of the file read, from the open file.
[[nodiscard]] FileError ReadFileStart(const std::filesystem::path& path, std::size_t maxBytes,
                                      std::string& contents, FileIdentity* read = nullptr);

}  // namespace quilvo
