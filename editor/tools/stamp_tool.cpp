/*
 * Puts a patch of tiles into the level around the pointer, either repeatedly as strokes or once
 * for a paste. Activate or PasteOnce fills the patch, and without one presses and hovering change
 * nothing in the level. Press and Move write through the document, while Hover only sets the
 * preview masks.
 */
#include "editor/tools/stamp_tool.h"

#include <utility>

#include "editor/document/pack_document.h"
#include "editor/tools/tile_clipboard.h"
#include "editor/views/cell_array.h"
#include "model/tile_list.h"

namespace quilvo {

void StampTool::PasteOnce(const TilePatch& patch) {
  patch_ = patch;
  once_ = true;
}

void StampTool::Activate() {
  // A pending paste keeps the patch PasteOnce gave it, so PasteOnce has to run before Activate.
  if (!once_) patch_ = TilesOnClipboard();
}

// The halving rounds down: 3 or 4 rows both give 1, so a pointer on row 5 puts the top at row 4.
// Both helpers need a patch to be held.
int StampTool::Top(int tile) const { return TileRow(tile) - (patch_->rows - 1) / 2; }
int StampTool::Left(int tile) const { return TileColumn(tile) - (patch_->columns - 1) / 2; }

void StampTool::Press(int button, int tile) {
  if (!patch_ || tile == -1 || button != LeftButton) return;
  if (once_) {
    context_.document.PastePatch(*patch_, Top(tile), Left(tile));
    // Comes after the paste because it empties patch_.
    EndOnce();
    return;
  }
  // Every stamp of one drag passes this same number to the document.
  stroke_ = context_.NextStroke();
  StampAt(tile);
}

void StampTool::Move(std::span<const int> passed, int) {
  for (const int tile : passed) StampAt(tile);
}

void StampTool::Release(int, int) { stroke_ = 0; }

void StampTool::Cancel() {
  stroke_ = 0;
  Show(-1);
  if (once_) EndOnce();
}

void StampTool::EndOnce() {
  once_ = false;
  patch_.reset();
  // Told once: the paste is over.
  if (const std::function<void()> placed = std::exchange(Placed, nullptr)) placed();
}

void StampTool::StampAt(int tile) {
  if (!patch_ || tile == -1) return;
  context_.document.StampPatch(*patch_, Top(tile), Left(tile), context_.stampBlankTiles, stroke_);
}

void StampTool::Hover(int tile) { Show(tile); }

void StampTool::Show(int tile) {
  // In the preview's colours: the tiles the click would paint, and those it would clear.
  TileMask painted;
  TileMask blank;
  if (patch_ && tile != -1) {
    const bool blankToo = once_ || context_.stampBlankTiles;
    for (int r = 0; r < patch_->rows; ++r) {
      for (int c = 0; c < patch_->columns; ++c) {
        const int row = Top(tile) + r;
        const int column = Left(tile) + c;
        // A patch may hang over the edge: 3 rows with the pointer on row 1 start at row 0, which
        // is left out here.
        if (row < 1 || row > InteriorRows || column < 1 || column > InteriorColumns) continue;
        const auto at = static_cast<std::size_t>(TileAt(row, column));
        if (patch_->At(r, c) == PatchTile::Painted) painted.set(at);
        if (patch_->At(r, c) == PatchTile::Blank && blankToo) blank.set(at);
      }
    }
  }
  context_.cells.SetPreview(painted, blank);
}

ToolDescription StampTool::Description() const {
  return {
      "stampAction", QT_TRANSLATE_NOOP("DrawingTools", "St&amp"), QKeyCombination(Qt::Key_K),
      QT_TRANSLATE_NOOP("DrawingTools", "Paints the copied tiles at each click and along a drag")};
}

}  // namespace quilvo
