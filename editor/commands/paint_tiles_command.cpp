/*
 * Stores a paint stroke on one level compactly: a bit for each tile touched, plus a list of former
 * colours for the tiles whose colour was not the expected opposite. Redo sets the marked tiles to
 * the stroke's colour, undo asks Former for each one's old colour, and mergeWith folds later parts
 * of the same stroke into this step.
 */
#include "editor/commands/paint_tiles_command.h"

#include "editor/commands/command_ids.h"
#include "editor/pack_document.h"

namespace quilvo {

namespace {
// The colour a tile had before a stroke of this colour changed it, in all but odd cases.
TileColour Opposite(TileColour colour) {
  return colour == PaintedColour ? BlankColour : PaintedColour;
}
}  // namespace

PaintTilesCommand::PaintTilesCommand(PackDocument& document, int level, std::span<const int> tiles,
                                     TileColour colour, int stroke)
    : document_(document),
      colour_(colour),
      stroke_(stroke),
      level_(static_cast<std::uint8_t>(level)) {
  setText(QStringLiteral("Paint"));
  // Former colours are read from the document here, so the step must be built before its tiles are
  // painted.
  for (const int tile : tiles) Record(tile, document.Levels().GetTile(level, tile));
}

void PaintTilesCommand::Record(int tile, TileColour former) {
  tiles_.set(static_cast<std::size_t>(tile));
  // For a stroke of PaintedColour, a tile that was BlankColour needs only its bit; any other
  // former colour goes into the list.
  if (former == Opposite(colour_)) return;
  if (!unusual_) unusual_ = std::make_unique<std::vector<std::pair<std::uint8_t, TileColour>>>();
  unusual_->emplace_back(static_cast<std::uint8_t>(tile), former);
}

TileColour PaintTilesCommand::Former(int tile) const {
  if (unusual_) {
    for (const auto& [t, former] : *unusual_) {
      if (t == tile) return former;
    }
  }
  return Opposite(colour_);
}

void PaintTilesCommand::undo() {
  LevelSet& levels = document_.MutableLevels();
  for (int t = 0; t < TileCount; ++t) {
    if (tiles_.test(static_cast<std::size_t>(t))) levels.SetTile(level_, t, Former(t));
  }
  document_.Changed({PackChange::Tiles, level_});
}

void PaintTilesCommand::redo() {
  LevelSet& levels = document_.MutableLevels();
  for (int t = 0; t < TileCount; ++t) {
    if (tiles_.test(static_cast<std::size_t>(t))) levels.SetTile(level_, t, colour_);
  }
  document_.Changed({PackChange::Tiles, level_});
}

int PaintTilesCommand::id() const { return PaintCommandId; }

bool PaintTilesCommand::mergeWith(const QUndoCommand* other) {
  // QUndoStack offers only commands with the same id, which is what makes this cast valid.
  const auto* next = static_cast<const PaintTilesCommand*>(other);
  if (next->stroke_ != stroke_ || next->level_ != level_ || next->colour_ != colour_) return false;
  // A tile this stroke changed already has its colour, so the next part never holds it again.
  for (int t = 0; t < TileCount; ++t) {
    if (next->tiles_.test(static_cast<std::size_t>(t))) Record(t, next->Former(t));
  }
  return true;
}

}  // namespace quilvo
