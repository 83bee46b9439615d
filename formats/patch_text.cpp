/*
 * Turns a copied tile region into lines of characters and back, one character a tile. Writing
 * trims each row's trailing spaces, so reading takes the width from the longest line and pads the
 * shorter ones. A round trip can therefore shrink a patch: columns at the right and rows at the
 * bottom that lie wholly outside the region do not come back.
 */
#include "formats/patch_text.h"

#include <algorithm>
#include <vector>

#include "formats/level_text.h"

namespace quilvo {

std::string PatchToText(const TilePatch& patch) {
  std::string text;
  for (int r = 0; r < patch.rows; ++r) {
    std::string line;
    for (int c = 0; c < patch.columns; ++c) {
      const PatchTile tile = patch.At(r, c);
      line += tile == PatchTile::Painted ? PaintedTileChar
              : tile == PatchTile::Blank ? BlankTileChar
                                         : ' ';
    }
    // For a row wholly outside, find_last_not_of gives npos and npos + 1 wraps to 0, so the line
    // is emptied.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + '\n';
  }
  return text;
}

std::optional<TilePatch> PatchFromText(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  while (!lines.empty() && lines.back().find_first_not_of(' ') == std::string_view::npos) {
    lines.pop_back();
  }
  std::size_t width = 0;
  for (const std::string_view line : lines) width = std::max(width, line.size());
  if (lines.empty() || lines.size() > InteriorRows || width > InteriorColumns) return std::nullopt;
  TilePatch patch{1, 1, static_cast<int>(lines.size()), static_cast<int>(width), {}};
  // Each row adds exactly width tiles: after "#.#", a line "#" becomes painted, outside, outside.
  for (const std::string_view line : lines) {
    for (std::size_t c = 0; c < width; ++c) {
      const char ch = c < line.size() ? line[c] : ' ';
      if (ch == PaintedTileChar) {
        patch.tiles.push_back(PatchTile::Painted);
      } else if (ch == BlankTileChar) {
        patch.tiles.push_back(PatchTile::Blank);
      } else if (ch == ' ') {
        patch.tiles.push_back(PatchTile::Outside);
      } else {
        return std::nullopt;
      }
    }
  }
  return patch;
}

}  // namespace quilvo
