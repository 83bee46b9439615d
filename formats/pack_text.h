#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/level_set.h"

namespace quilvo {

// The text form of a whole pack, to be read in any text editor and kept in version control, where
// painting one tile changes one line:
//
//   Quilvo level pack 1
//   Caption: Quilvo Level File
//
//   Level 1
//   ..................    9 lines of 18 characters, '#' painted and '.' blank, as the clipboard
//   ..#######.........    holds a level (LevelToText)
//   ...
//
//   Level 2
//   ...
//
// UTF-8, every line ending in LF. The caption is its bytes as a pack stores them (ISO 8859-1), one
// character each, except that a byte below 0x20, from 0x7F to 0x9F, or a space that ends the
// caption is written \xHH (two upper-case hexadecimal digits) and the backslash \\: so every
// caption comes back byte for byte, and no line ends in a space that an editor might trim.
inline constexpr std::string_view PackTextHeader = "Quilvo level pack 1";
inline constexpr std::string_view PackTextCaptionKey = "Caption:";
inline constexpr std::string_view PackTextLevelKey = "Level ";

// The text form of the caption's stored bytes, as on the caption's line after "Caption: ".
std::string CaptionBytesToText(std::span<const std::uint8_t> captionBytes);

// The caption's stored bytes from their text form (CaptionBytesToText), or nothing with fault
// saying at which column (counted from 1) what was expected.
std::optional<std::vector<std::uint8_t>> CaptionBytesFromText(std::string_view text,
                                                              std::string& fault);

// The text form of the caption (UTF-8, stored as Latin1FromUtf8 stores it) and levels
// 0..LastLevelIndex; any tile colour but BlankColour is painted.
std::string PackToText(const LevelSet& levels);

// A pack read from its text form, or why the text is none.
struct PackTextResult {
  // The caption, levels 0..N with their ring blank, level 0 current. Empty when the text is no
  // pack.
  std::optional<LevelSet> levels;
  // When levels is empty: where and what is wrong, in UTF-8, such as
  // "line 5: expected 18 characters of # and ., found 17".
  std::string error;
};

// Reads a pack from text as PackToText writes it. Also takes a byte order mark at the start,
// spaces, tabs and '\r' at the end of a line, no LF after the last line, empty lines after the
// last level, and lower-case hexadecimal digits. Refuses anything else, a zero byte in the caption,
// a caption character that ISO 8859-1 lacks, and more than LevelSlotCount levels.
PackTextResult PackFromText(std::string_view text);

}  // namespace quilvo
