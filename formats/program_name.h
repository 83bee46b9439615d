#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quilvo {

// The longest program name a TI-83 Plus takes, and the extension of a program file.
inline constexpr std::size_t MaxProgramNameLength = 8;
inline constexpr std::string_view ProgramFileExtension = ".8xp";

// Whether a TI-83 Plus can hold name as a program name: 1 to 8 characters, letters A-Z and digits
// 0-9, starting with a letter.
bool IsValidProgramName(std::string_view name);

// Whether the file title ends in .8xp, in any case.
bool HasProgramFileExtension(std::string_view fileTitle);

// The program name of a file title of the form NAME.EXT (any extension: the part from the last
// dot on) whose NAME, in upper case, is a valid program name: that upper-case NAME. Nothing for
// any other title, nor for one without an extension.
std::optional<std::string> ProgramNameFromTitle(std::string_view fileTitle);

// Why a file title gives no program name, and what to choose instead, for the user. The title is
// UTF-8.
std::string ProgramNameRule(std::string_view fileTitle);

}  // namespace quilvo
