#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "formats/file_error.h"

namespace quilvo {

// The longest program name a TI-83 Plus takes.
inline constexpr std::size_t MaxProgramNameLength = 8;

// Whether a TI-83 Plus can hold name as a program name: 1 to 8 characters, letters A-Z and digits
// 0-9, starting with a letter.
bool IsValidProgramName(std::string_view name);

// The program name of a file title of the form NAME.EXT (any extension: the part from the last
// dot on) whose NAME, in upper case, is a valid program name: that upper-case NAME. Nothing for
// any other title, nor for one without an extension.
std::optional<std::string> ProgramNameFromTitle(std::string_view fileTitle);

// The longest file title a pack is saved under as a program: 8 characters of name and 4 of ".8xp".
inline constexpr std::size_t MaxFileTitleLength = 12;

// Why a pack cannot be saved under a file title (UTF-8), for the user, or success. The rules come
// from the calculator's program name, so they hold for its files only: a text pack (.txt) takes
// any name. A title of more than MaxFileTitleLength characters is refused with the calculator's
// own words, "Please enter a filename of 8 characters or less!".
FileError SaveNameRefusal(std::string_view fileTitle);

// Why a file title gives no program name, and what to choose instead, for the user. The title is
// UTF-8.
std::string ProgramNameRule(std::string_view fileTitle);

}  // namespace quilvo
