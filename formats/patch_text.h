#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/level_region.h"

namespace quilvo {

// A copied region as text, the level text's rows with a third character: a line a row, '#'
// painted, '.' blank, ' ' outside the region, trailing spaces left out, each line ending in '\n'.
// A level's text is the region of its whole interior.
std::string PatchToText(const TilePatch& patch);
// The region in that text, as copied at row and column 1; nothing for a text that holds another
// character, or more rows or columns than the interior. Carriage returns before the line ends and
// blank lines after the last are let through.
std::optional<TilePatch> PatchFromText(std::string_view text);

}  // namespace quilvo
