/*
 * Undoable rearrangement of a run of neighbouring levels. Do() hands the order to the model and
 * reports the run as changed; Undo() works out the inverse order and applies it to the same run.
 * Current level and selection are given by the caller for afterwards and read from the document
 * for before.
 */
#include "editor/document/commands/reorder_levels_command.h"

#include "editor/document/pack_document.h"

namespace quilvo {

namespace {
QString StepName(LevelReordering kind, std::size_t count) {
  const bool one = count == 1;
  switch (kind) {
    case LevelReordering::MoveEarlier:
      return one ? PackCommand::tr("Move Level Earlier") : PackCommand::tr("Move Levels Earlier");
    case LevelReordering::MoveLater:
      return one ? PackCommand::tr("Move Level Later") : PackCommand::tr("Move Levels Later");
    case LevelReordering::Drag:
      return one ? PackCommand::tr("Move Level") : PackCommand::tr("Move Levels");
  }
  return {};
}
}  // namespace

ReorderLevelsCommand::ReorderLevelsCommand(PackDocument& document, int first,
                                           std::vector<int> order, int current,
                                           LevelReordering kind, std::vector<int> selection)
    : PackCommand(document),
      first_(first),
      order_(std::move(order)),
      current_(current),
      selection_(std::move(selection)),
      formerCurrent_(document.CurrentLevel()),
      formerSelection_(document.SelectedLevels()) {
  setText(StepName(kind, selection_.size()));
}

bool ReorderLevelsCommand::Do() {
  if (!Levels().ReorderLevels(first_, order_)) return false;
  Changed({.current = current_,
           .firstLevel = first_,
           .lastLevel = first_ + static_cast<int>(order_.size()) - 1,
           .selection = selection_});
  return true;
}

void ReorderLevelsCommand::Undo() {
  // Each level goes back to the position it came from.
  std::vector<int> back(order_.size());
  // order_[i] is the level that goes to position first_ + i, so the inverse swaps the two roles.
  // With first_ 2 and order_ {3, 4, 2}, back becomes {4, 2, 3}. This needs order_ to hold each
  // index of the run exactly once, or an entry of back would be missed or lie out of range.
  for (std::size_t i = 0; i < order_.size(); ++i) {
    back[static_cast<std::size_t>(order_[i] - first_)] = first_ + static_cast<int>(i);
  }
  // The result isn't checked, because the run is the one Do() had accepted.
  Levels().ReorderLevels(first_, back);
  Changed({.current = formerCurrent_,
           .firstLevel = first_,
           .lastLevel = first_ + static_cast<int>(order_.size()) - 1,
           .selection = formerSelection_});
}

}  // namespace quilvo
