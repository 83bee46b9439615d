/*
 * Undoable colouring of tiles in one level, storing just the tiles whose colour really changes.
 * Construction compares the tiles with the document and records the differing ones; Do() and
 * Undo() then share one routine that writes either the new colour or the former ones. Later parts
 * of a stroke are folded into the step on the stack through id() and mergeWith(), which record
 * their tiles the same way.
 */
#include "editor/document/commands/paint_tiles_command.h"

#include <algorithm>

#include "editor/document/commands/command_ids.h"
#include "editor/document/pack_document.h"

namespace quilvo {

// Defined here because the header only declares it; the destructor is defined below for the same
// reason, as unique_ptr needs the complete type to delete it.
struct PaintTilesCommand::Spill {
  std::vector<std::uint8_t> tiles;  // all of them, once the inline room is used up
  std::vector<std::pair<std::uint8_t, TileColour>> unusual;
};

namespace {
QString StepName(PaintStep step) {
  switch (step) {
    case PaintStep::Paint:
      return PackCommand::tr("Paint");
    case PaintStep::Erase:
      return PackCommand::tr("Erase");
    case PaintStep::Line:
      return PackCommand::tr("Line");
    case PaintStep::Rectangle:
      return PackCommand::tr("Rectangle");
    case PaintStep::Fill:
      return PackCommand::tr("Fill");
  }
  return {};
}

bool IsStroke(PaintStep step) { return step == PaintStep::Paint || step == PaintStep::Erase; }

// The colour a tile had before a stroke of this colour changed it, in all but odd cases.
TileColour Opposite(TileColour colour) {
  // Any colour other than PaintedColour gives PaintedColour here, so a former colour that differs
  // from this result has to be stored explicitly.
  return colour == PaintedColour ? BlankColour : PaintedColour;
}
}  // namespace

PaintTilesCommand::PaintTilesCommand(PackDocument& document, int level, std::span<const int> tiles,
                                     TileColour colour, int stroke, PaintStep step)
    : PackCommand(document),
      step_(step),
      colour_(colour),
      stroke_(static_cast<std::uint16_t>(stroke)),
      level_(static_cast<std::uint8_t>(level)) {
  setText(StepName(step));
  for (const int tile : tiles) {
    const TileColour former = document.Levels().GetTile(level, tile);
    if (former != colour) Record(tile, former);
  }
}

PaintTilesCommand::~PaintTilesCommand() = default;

// Notes an odd former colour first, then stores the tile. The first 16 tiles go inline; the 17th
// copies those 16 to the spill and joins them, and from then on the spill holds the whole list. A
// spill made just for an odd colour has no tiles yet, so its list must be checked for being empty,
// not merely for existing.
void PaintTilesCommand::Record(int tile, TileColour former) {
  const auto t = static_cast<std::uint8_t>(tile);
  if (former != Opposite(colour_)) {
    if (!spill_) spill_ = std::make_unique<Spill>();
    spill_->unusual.emplace_back(t, former);
  }
  if (spill_ && !spill_->tiles.empty()) {
    spill_->tiles.push_back(t);
  } else if (inlineCount_ < inline_.size()) {
    inline_[inlineCount_++] = t;
  } else {
    if (!spill_) spill_ = std::make_unique<Spill>();
    spill_->tiles.assign(inline_.begin(), inline_.end());
    spill_->tiles.push_back(t);
  }
}

std::span<const std::uint8_t> PaintTilesCommand::Tiles() const {
  if (spill_ && !spill_->tiles.empty()) return spill_->tiles;
  return {inline_.data(), inlineCount_};
}

TileColour PaintTilesCommand::Former(int tile) const {
  if (spill_) {
    // A linear search, as this list holds just the odd colours; a tile not found in it had the
    // opposite colour.
    for (const auto& [t, former] : spill_->unusual) {
      if (t == tile) return former;
    }
  }
  return Opposite(colour_);
}

void PaintTilesCommand::Apply(bool painted) {
  LevelSet& levels = Levels();
  PackChange change{.current = level_, .tilesLevel = level_};
  for (const std::uint8_t t : Tiles()) {
    levels.SetTile(level_, t, painted ? colour_ : Former(t));
    change.tiles.set(t);
  }
  Changed(change);
}

bool PaintTilesCommand::Do() {
  if (Tiles().empty()) return false;
  Apply(true);
  return true;
}

void PaintTilesCommand::Undo() { Apply(false); }

// QUndoStack never tries to merge a command whose id is -1, which keeps each shape a step of its
// own.
int PaintTilesCommand::id() const { return IsStroke(step_) ? PaintCommandId : -1; }

bool PaintTilesCommand::mergeWith(const QUndoCommand* other) {
  // The cast relies on PaintCommandId belonging to this class alone, since the stack matches
  // commands by id.
  const auto* next = static_cast<const PaintTilesCommand*>(other);
  // Equal colours also mean that both commands agree on the opposite colour, so former colours
  // carry over unchanged.
  if (next->stroke_ != stroke_ || next->level_ != level_ || next->colour_ != colour_ ||
      next->step_ != step_) {
    return false;
  }
  // A tile this stroke changed already has its colour, so the next part never holds it again.
  for (const std::uint8_t t : next->Tiles()) Record(t, next->Former(t));
  return true;
}

}  // namespace quilvo
