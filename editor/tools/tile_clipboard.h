#pragma once

#include <optional>

#include "model/level_region.h"

namespace quilvo {

// Copied tiles on the desktop's clipboard, twice: in the editor's own form, which keeps where
// they were copied from, and as text in the level text's rows ('#', '.', ' ' outside the region),
// which any program can show.
void PutTilesOnClipboard(const TilePatch& patch);
// The tiles on the clipboard: the editor's own, or any text of such rows (a level's text among
// them), as copied from the interior's corner. Nothing when it holds neither.
std::optional<TilePatch> TilesOnClipboard();

}  // namespace quilvo
