/*
 * An undoable step that puts a run of levels in at one position and takes the same run out again.
 * It keeps its own copy of the levels, so Do can be repeated after an Undo.
 */
#include "editor/commands/insert_levels_command.h"

#include <numeric>

#include "editor/pack_document.h"

namespace quilvo {

namespace {
QString StepName(LevelInsertion kind, std::size_t count) {
  switch (kind) {
    case LevelInsertion::Add:
      return QStringLiteral("Add Level");
    case LevelInsertion::Duplicate:
      return count == 1 ? QStringLiteral("Duplicate Level") : QStringLiteral("Duplicate Levels");
  }
  return {};
}
}  // namespace

InsertLevelsCommand::InsertLevelsCommand(PackDocument& document, int at,
                                         std::vector<LevelTiles> levels, LevelInsertion kind)
    : PackCommand(document),
      at_(at),
      levels_(std::move(levels)),
      formerCurrent_(document.CurrentLevel()) {
  // Counts levels_ because the levels parameter has already been moved from.
  setText(StepName(kind, levels_.size()));
}

bool InsertLevelsCommand::Do() {
  LevelSet& levels = document_.MutableLevels();
  if (!levels.InsertLevels(at_, levels_)) return false;
  // Every level from at_ on has shifted, so the range runs to the last one.
  document_.Changed({.current = at_, .firstLevel = at_, .lastLevel = levels.LastLevelIndex()});
  return true;
}

void InsertLevelsCommand::Undo() {
  LevelSet& levels = document_.MutableLevels();
  std::vector<int> inserted(levels_.size());
  // Three levels put in at 4 are taken out as 4, 5 and 6.
  std::iota(inserted.begin(), inserted.end(), at_);
  levels.RemoveLevels(inserted);
  document_.Changed(
      {.current = formerCurrent_, .firstLevel = at_, .lastLevel = levels.LastLevelIndex()});
}

}  // namespace quilvo
