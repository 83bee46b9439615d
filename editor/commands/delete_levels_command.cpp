#include "editor/commands/delete_levels_command.h"

#include <optional>

#include "editor/pack_document.h"

namespace quilvo {

DeleteLevelsCommand::DeleteLevelsCommand(PackDocument& document, std::vector<int> positions)
    : PackCommand(document),
      positions_(std::move(positions)),
      formerCurrent_(document.CurrentLevel()) {
  setText(positions_.size() == 1 ? QStringLiteral("Delete Level")
                                 : QStringLiteral("Delete Levels"));
}

bool DeleteLevelsCommand::Do() {
  LevelSet& levels = document_.MutableLevels();
  // The model's rule for the current level starts from the level current when the step was made,
  // wherever the user has gone since an undo.
  levels.SetCurrentLevel(formerCurrent_);
  std::optional<std::vector<LevelTiles>> removed = levels.RemoveLevels(positions_);
  if (!removed) return false;
  removed_ = std::move(*removed);
  document_.Changed({.firstLevel = positions_.front(), .lastLevel = levels.LastLevelIndex()});
  return true;
}

void DeleteLevelsCommand::Undo() {
  // From the first: each goes back where it stood, so the ones after find their places again.
  LevelSet& levels = document_.MutableLevels();
  for (std::size_t i = 0; i < positions_.size(); ++i) {
    levels.InsertLevels(positions_[i], {&removed_[i], 1}, MaxSlotIndex);
  }
  document_.Changed({.current = formerCurrent_,
                     .firstLevel = positions_.front(),
                     .lastLevel = levels.LastLevelIndex()});
}

}  // namespace quilvo
