/*
 * Replaces the tiles of some levels and the tile selection together, as one step. The constructor
 * reads the former state from the document, so it must run before the edit is applied. Do and Undo
 * share Apply, which writes one of the two stored states and announces it once.
 */
#include "editor/document/commands/edit_tiles_command.h"

#include "editor/document/commands/command_ids.h"
#include "editor/document/pack_document.h"

namespace quilvo {

namespace {
QString StepName(TileEdit kind) {
  switch (kind) {
    case TileEdit::Move:
      return PackCommand::tr("Move");
    case TileEdit::Delete:
      return PackCommand::tr("Delete");
    case TileEdit::Cut:
      return PackCommand::tr("Cut");
    case TileEdit::PasteInPlace:
      return PackCommand::tr("Paste in Place");
    case TileEdit::Paste:
      return PackCommand::tr("Paste");
    case TileEdit::Stamp:
      return PackCommand::tr("Stamp");
  }
  return {};
}
}  // namespace

EditTilesCommand::EditTilesCommand(PackDocument& document, TileEdit kind, std::vector<int> levels,
                                   std::vector<LevelTiles> after, TileRegion selectionAfter,
                                   int stroke)
    : PackCommand(document),
      selectionBefore_(document.SelectedTiles()),
      selectionAfter_(selectionAfter),
      current_(document.CurrentLevel()),
      stroke_(stroke) {
  setText(StepName(kind));
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const LevelTiles& tiles = document.Levels().Level(levels[i]);
    // Unchanged levels are left out of all three lists alike, so index i means the same level in
    // levels_, before_ and after_.
    if (tiles == after[i]) continue;
    levels_.push_back(levels[i]);
    before_.push_back(tiles);
    after_.push_back(std::move(after[i]));
  }
}

void EditTilesCommand::Apply(const std::vector<LevelTiles>& tiles, const TileRegion& selection) {
  LevelSet& levels = Levels();
  for (std::size_t i = 0; i < levels_.size(); ++i) levels.SetLevel(levels_[i], tiles[i]);
  PackChange change{.current = current_, .tileSelection = selection};
  // levels_ is ascending, so its ends bound the change: levels 2 and 7 are announced as 2 to 7,
  // with those between. When only the selection changes, no range is set.
  if (!levels_.empty()) {
    change.firstLevel = levels_.front();
    change.lastLevel = levels_.back();
  }
  Changed(change);
}

bool EditTilesCommand::Do() {
  if (levels_.empty() && selectionAfter_ == selectionBefore_) return false;
  Apply(after_, selectionAfter_);
  return true;
}

void EditTilesCommand::Undo() { Apply(before_, selectionBefore_); }

// Qt attempts no merge for an id of -1, so an edit without a stroke number stays a step of its
// own.
int EditTilesCommand::id() const { return stroke_ >= 0 ? StampCommandId : -1; }

bool EditTilesCommand::mergeWith(const QUndoCommand* other) {
  // One level stamped again in the same stroke: the step keeps its first tiles and takes the
  // latest.
  const auto* next = static_cast<const EditTilesCommand*>(other);
  if (next->stroke_ != stroke_ || next->levels_ != levels_ || levels_.size() != 1) return false;
  // before_ is left alone, so a single undo goes back past all the merged stamps.
  after_ = next->after_;
  return true;
}

}  // namespace quilvo
