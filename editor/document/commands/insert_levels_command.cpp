/*
 * Undoable insertion of one or more levels at a position. The constructor records the current
 * level, the selection and, when the level before the position is to be replaced, that level's
 * tiles, so it has to run before the pack changes. Do() makes the insertion through the model and
 * reports it with Changed(); Undo() removes the same positions and puts the recorded state back.
 */
#include "editor/document/commands/insert_levels_command.h"

#include <numeric>

#include "editor/document/pack_document.h"

namespace quilvo {

namespace {
QString StepName(LevelInsertion kind, std::size_t count) {
  const bool one = count == 1;
  switch (kind) {
    case LevelInsertion::Add:
      return PackCommand::tr("Add Level");
    case LevelInsertion::Duplicate:
      return one ? PackCommand::tr("Duplicate Level") : PackCommand::tr("Duplicate Levels");
    case LevelInsertion::Paste:
      return PackCommand::tr("Paste Levels");
    case LevelInsertion::PasteAsNew:
      return one ? PackCommand::tr("Paste as New Level") : PackCommand::tr("Paste as New Levels");
    case LevelInsertion::Import:
      return PackCommand::tr("Import Levels");
  }
  return {};
}
}  // namespace

InsertLevelsCommand::InsertLevelsCommand(PackDocument& document, int at,
                                         std::vector<LevelTiles> levels, LevelInsertion kind,
                                         std::optional<LevelTiles> replaceBefore)
    : PackCommand(document),
      at_(at),
      levels_(std::move(levels)),
      kind_(kind),
      replaceBefore_(std::move(replaceBefore)),
      formerCurrent_(document.CurrentLevel()),
      formerSelection_(document.SelectedLevels()) {
  if (replaceBefore_) formerBefore_ = document.Levels().Level(at - 1);
  // The count comes from the member, since the parameter has been moved from by now.
  setText(StepName(kind, levels_.size()));
}

bool InsertLevelsCommand::Do() {
  LevelSet& levels = Levels();
  if (kind_ == LevelInsertion::Add) {
    // The design's own Add, after the level that was current when the step was made, wherever
    // the user has gone since an undo.
    levels.SetCurrentLevel(at_ - 1);
    if (!levels.AddLevel()) return false;
  } else if (!levels.InsertLevels(at_, levels_)) {
    return false;
  }
  const int count = static_cast<int>(levels_.size());
  // Every level from at_ on has shifted, so the range runs to the new end: two levels put in at 3,
  // in a pack whose last index was 9, report 3 to 11.
  PackChange change{.current = at_, .firstLevel = at_, .lastLevel = levels.LastLevelIndex()};
  // Add leaves the selection empty, which makes PackDocument::Changed() select the current level
  // alone.
  if (kind_ != LevelInsertion::Add) {
    change.selection.resize(static_cast<std::size_t>(count));
    std::iota(change.selection.begin(), change.selection.end(), at_);
  }
  if (replaceBefore_) {
    levels.SetLevel(at_ - 1, *replaceBefore_);
    change.current = at_ - 1;
    change.firstLevel = at_ - 1;
    // Put in front, this keeps the selection ascending, as the document's binary searches need.
    change.selection.insert(change.selection.begin(), at_ - 1);
  }
  Changed(change);
  return true;
}

void InsertLevelsCommand::Undo() {
  LevelSet& levels = Levels();
  // Removal goes by position, so it relies on the pack being as Do() left it: at_ 3 with two
  // levels removes 3 and 4. The level at at_ - 1 lies before them and keeps its index.
  std::vector<int> inserted(levels_.size());
  std::iota(inserted.begin(), inserted.end(), at_);
  levels.RemoveLevels(inserted);
  if (formerBefore_) levels.SetLevel(at_ - 1, *formerBefore_);
  Changed({.current = formerCurrent_,
           .firstLevel = formerBefore_ ? at_ - 1 : at_,
           .lastLevel = levels.LastLevelIndex(),
           .selection = formerSelection_});
}

}  // namespace quilvo
