#include "editor/document/commands/delete_levels_command.h"

#include <optional>

#include "editor/document/pack_document.h"

namespace quilvo {

DeleteLevelsCommand::DeleteLevelsCommand(PackDocument& document, std::vector<int> positions)
    : PackCommand(document),
      positions_(std::move(positions)),
      formerCurrent_(document.CurrentLevel()),
      formerSelection_(document.SelectedLevels()) {
  setText(positions_.size() == 1 ? PackCommand::tr("Delete Level")
                                 : PackCommand::tr("Delete Levels"));
}

bool DeleteLevelsCommand::Do() {
  LevelSet& levels = Levels();
  // The model's rule for the current level starts from the level current when the step was made,
  // wherever the user has gone since an undo.
  levels.SetCurrentLevel(formerCurrent_);
  if (positions_.size() == 1 && positions_.front() == formerCurrent_) {
    // The current level alone: the design's own Delete.
    std::vector<LevelTiles> removed{levels.Level(formerCurrent_)};
    if (!levels.DeleteLevel()) return false;
    removed_ = std::move(removed);
  } else {
    std::optional<std::vector<LevelTiles>> removed = levels.RemoveLevels(positions_);
    if (!removed) return false;
    removed_ = std::move(*removed);
  }
  Changed({.firstLevel = positions_.front(), .lastLevel = levels.LastLevelIndex()});
  return true;
}

void DeleteLevelsCommand::Undo() {
  // All at once where the first stood, then each moved back to its place: two passes over the
  // levels, however many were taken out. The slots past the last level come back as they were,
  // since the insertion drops exactly the copies that the removal left at the end.
  LevelSet& levels = Levels();
  const int first = positions_.front();
  const int count = static_cast<int>(positions_.size());
  levels.InsertLevels(first, removed_, MaxSlotIndex);
  if (positions_.back() - first + 1 != count) {
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(positions_.back() - first + 1));
    int removedSoFar = 0;
    int keptSoFar = 0;
    for (int position = first; position <= positions_.back(); ++position) {
      if (removedSoFar < count && positions_[static_cast<std::size_t>(removedSoFar)] == position) {
        order.push_back(first + removedSoFar++);
      } else {
        order.push_back(first + count + keptSoFar++);
      }
    }
    levels.ReorderLevels(first, order);
  }
  Changed({.current = formerCurrent_,
           .firstLevel = first,
           .lastLevel = levels.LastLevelIndex(),
           .selection = formerSelection_});
}

}  // namespace quilvo
