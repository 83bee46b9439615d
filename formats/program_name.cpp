/*
 * Turns a file title into a calculator program name, or words the refusal. ProgramNameFromTitle
 * cuts off the extension and raises the rest to upper case before validating it, because
 * IsValidProgramName takes no lower-case letter.
 */
#include "formats/program_name.h"

#include <algorithm>

namespace quilvo {

namespace {
// Changes only a to z, whatever the locale, so the bytes of a UTF-8 letter such as é stay as they
// are and fail validation.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

bool IsValidProgramName(std::string_view name) {
  const auto letter = [](char c) { return c >= 'A' && c <= 'Z'; };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  return !name.empty() && name.size() <= MaxProgramNameLength && letter(name.front()) &&
         std::all_of(name.begin(), name.end(), [&](char c) { return letter(c) || digit(c); });
}

bool HasProgramFileExtension(std::string_view fileTitle) {
  // A shorter title would make the subtraction below wrap round and substr throw.
  if (fileTitle.size() < ProgramFileExtension.size()) return false;
  const std::string_view end = fileTitle.substr(fileTitle.size() - ProgramFileExtension.size());
  return std::equal(end.begin(), end.end(), ProgramFileExtension.begin(),
                    [](char a, char b) { return AsciiUpper(a) == AsciiUpper(b); });
}

std::optional<std::string> ProgramNameFromTitle(std::string_view fileTitle) {
  if (!HasProgramFileExtension(fileTitle)) return std::nullopt;
  std::string name(fileTitle.substr(0, fileTitle.size() - ProgramFileExtension.size()));
  for (char& c : name) c = AsciiUpper(c);
  // "levels1.8xp" gives LEVELS1; ".8xp" leaves an empty name and "1up.8xp" a leading digit, so
  // both give nothing.
  if (!IsValidProgramName(name)) return std::nullopt;
  return name;
}

// Does not test the title: a valid one would get the same refusal.
std::string ProgramNameRule(std::string_view fileTitle) {
  // The name as the user typed it, without the extension unless nothing else is left.
  std::string_view name = fileTitle;
  if (HasProgramFileExtension(fileTitle) && fileTitle.size() > ProgramFileExtension.size()) {
    name.remove_suffix(ProgramFileExtension.size());
  }
  return "\u201C" + std::string(name) +
         "\u201D cannot be the name of a TI-83 Plus program. Choose a file name of 1 to 8 letters "
         "A\u2013Z and digits 0\u20139 that starts with a letter, followed by .8xp, such as "
         "LEVELS1.8xp.";
}

}  // namespace quilvo
