#include "formats/program_name.h"

#include <algorithm>

#include "formats/file_forms.h"
#include "formats/messages.h"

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

namespace {
// The title without its extension, the part from its last dot on; nothing for a title without one.
std::optional<std::string_view> NameBeforeExtension(std::string_view fileTitle) {
  const std::size_t dot = fileTitle.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  return fileTitle.substr(0, dot);
}
}  // namespace

std::optional<std::string> ProgramNameFromTitle(std::string_view fileTitle) {
  const std::optional<std::string_view> before = NameBeforeExtension(fileTitle);
  if (!before) return std::nullopt;
  std::string name(*before);
  for (char& c : name) c = AsciiUpper(c);
  if (!IsValidProgramName(name)) return std::nullopt;
  return name;
}

FileError SaveNameRefusal(std::string_view fileTitle) {
  if (PackFormOf(fileTitle) != FileForm::Program) return std::nullopt;
  // Characters, not bytes: every byte but a UTF-8 continuation byte starts one.
  const auto characters = std::count_if(fileTitle.begin(), fileTitle.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  if (static_cast<std::size_t>(characters) > MaxFileTitleLength) {
    return Translate("Please enter a filename of 8 characters or less!");
  }
  if (!ProgramNameFromTitle(fileTitle)) return ProgramNameRule(fileTitle);
  return std::nullopt;
}

std::string ProgramNameRule(std::string_view fileTitle) {
  // The name as the user typed it, without the extension unless nothing else is left.
  const std::optional<std::string_view> before = NameBeforeExtension(fileTitle);
  const std::string_view name = before && !before->empty() ? *before : fileTitle;
  return FillIn(Translate("\u201C%1\u201D cannot be the name of a TI-83 Plus program. Choose a "
                          "file name of 1 to 8 letters A\u2013Z and digits 0\u20139 that starts "
                          "with a letter, followed by .8xp, such as LEVELS1.8xp."),
                {name});
}

}  // namespace quilvo
