/*
 * Undoable replacement of the whole pack by another level set. The constructor copies the present
 * pack, its current level and its selection; Do() and Undo() both go through Apply(), which
 * assigns one of the two sets and fits the recorded position to its length.
 */
#include "editor/document/commands/reload_pack_command.h"

#include <algorithm>

#include "editor/document/pack_document.h"

namespace quilvo {

namespace {
// The same levels in use and the same caption: what a reload could change.
bool SamePack(const LevelSet& a, const LevelSet& b) {
  // Equal last indexes let the loop below read both packs with one bound.
  if (a.LastLevelIndex() != b.LastLevelIndex() || a.Caption() != b.Caption()) return false;
  for (int level = 0; level <= a.LastLevelIndex(); ++level) {
    if (a.Level(level) != b.Level(level)) return false;
  }
  return true;
}
}  // namespace

ReloadPackCommand::ReloadPackCommand(PackDocument& document, LevelSet reloaded)
    : PackCommand(document),
      reloaded_(std::move(reloaded)),
      former_(document.Levels()),
      formerCurrent_(document.CurrentLevel()),
      formerSelection_(document.SelectedLevels()) {
  setText(PackCommand::tr("Reload"));
}

void ReloadPackCommand::Apply(const LevelSet& levels, int current, std::vector<int> selection) {
  Levels() = levels;
  const int last = levels.LastLevelIndex();
  // Fits the position to the new length: with current 9, selection {2, 7, 9} and a last index of
  // 5, current becomes 5 and the selection {2, 5}. The selection must arrive ascending, and
  // inserting at the upper bound keeps it so.
  current = std::min(current, last);
  std::erase_if(selection, [last](int level) { return level > last; });
  if (!std::binary_search(selection.begin(), selection.end(), current)) {
    selection.insert(std::upper_bound(selection.begin(), selection.end(), current), current);
  }
  Changed({.current = current,
           .firstLevel = 0,
           .lastLevel = last,
           .caption = true,
           .selection = std::move(selection)});
}

bool ReloadPackCommand::Do() {
  if (SamePack(reloaded_, former_)) return false;
  Apply(reloaded_, formerCurrent_, formerSelection_);
  return true;
}

void ReloadPackCommand::Undo() { Apply(former_, formerCurrent_, formerSelection_); }

}  // namespace quilvo
