#pragma once

#include <vector>

#include "editor/document/commands/pack_command.h"
#include "model/level_region.h"

namespace quilvo {

// What an edit of selected tiles does; each names its step.
enum class TileEdit { Move, Delete, Cut, PasteInPlace, Paste, Stamp };

// Tiles of some levels replaced at once, with the tile selection that goes with them: a move of
// the selected tiles, their deletion or cut, a paste in place. The step keeps each level's tiles
// and the selection before and after. The current level stays current. Refused when neither a
// tile nor the selection changes. The stamps of one stroke, told by its number, merge into one
// step.
class EditTilesCommand : public PackCommand {
 public:
  // levels: ascending, distinct, in use; after: their new tiles, one for each.
  EditTilesCommand(PackDocument& document, TileEdit kind, std::vector<int> levels,
                   std::vector<LevelTiles> after, TileRegion selectionAfter, int stroke = -1);
  bool Do() override;
  void Undo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

  // The levels whose tiles change.
  int LevelsChanged() const { return static_cast<int>(levels_.size()); }

 private:
  void Apply(const std::vector<LevelTiles>& tiles, const TileRegion& selection);

  std::vector<int> levels_;  // only those whose tiles change
  std::vector<LevelTiles> before_;
  std::vector<LevelTiles> after_;
  TileRegion selectionBefore_;
  TileRegion selectionAfter_;
  int current_;
  int stroke_;
};

}  // namespace quilvo
