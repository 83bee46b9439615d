#pragma once

#include <sys/types.h>

#include <filesystem>

#include "formats/file_error.h"

namespace quilvo {

// While a replacement is written nobody but its owner may open it: mode 0600.
inline constexpr mode_t TemporaryFileMode = 0600;

// Gives the file open at to the POSIX access control list of the file open at from, its named
// users and groups included, but with the owner's permissions at read and write and those of the
// group class and of others at none, as mode 0600 gives: nobody else can open the file until a
// chmod to the former mode opens up the owner's, the group class's and others' permissions as they
// were. Then copies the former file's other extended attributes where the system lets it, skipping
// those it refuses. Fails, with the system's words, when an access control list could not be kept,
// so that the replacement is not made wider open; a file system without such lists has none to
// keep.
FileError CarryAccessControl(int from, int to);

// The mode bits of a file created anew in folder with mode 0666, as the system gives it: limited
// by the folder's default access control list where it has one, otherwise by the process's umask.
// The strictest, 0600, when the folder's list cannot be read.
mode_t NewFileMode(const std::filesystem::path& folder);

}  // namespace quilvo
