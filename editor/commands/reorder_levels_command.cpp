/*
 * Puts a run of neighbouring levels in a new order and back again. Do hands the order to the model
 * and announces the change; Undo works out the inverse order from the same list, so no tiles need
 * to be kept.
 */
#include "editor/commands/reorder_levels_command.h"

#include "editor/pack_document.h"

namespace quilvo {

namespace {
QString StepName(LevelReordering kind) {
  switch (kind) {
    case LevelReordering::MoveEarlier:
      return QStringLiteral("Move Level Earlier");
    case LevelReordering::MoveLater:
      return QStringLiteral("Move Level Later");
  }
  return {};
}
}  // namespace

ReorderLevelsCommand::ReorderLevelsCommand(PackDocument& document, int first,
                                           std::vector<int> order, int current,
                                           LevelReordering kind)
    : PackCommand(document),
      first_(first),
      order_(std::move(order)),
      current_(current),
      formerCurrent_(document.CurrentLevel()) {
  setText(StepName(kind));
}

bool ReorderLevelsCommand::Do() {
  // When the model refuses, this returns before Changed, so no change is announced.
  if (!document_.MutableLevels().ReorderLevels(first_, order_)) return false;
  document_.Changed({.current = current_,
                     .firstLevel = first_,
                     .lastLevel = first_ + static_cast<int>(order_.size()) - 1});
  return true;
}

void ReorderLevelsCommand::Undo() {
  // Each level goes back to the position it came from.
  std::vector<int> back(order_.size());
  for (std::size_t i = 0; i < order_.size(); ++i) {
    // order_[i] is the position whose level lands at first_ + i, so the inverse swaps index and
    // value: with first_ 3, order_ {5, 3, 4} gives back {4, 5, 3}.
    back[static_cast<std::size_t>(order_[i] - first_)] = first_ + static_cast<int>(i);
  }
  document_.MutableLevels().ReorderLevels(first_, back);
  document_.Changed({.current = formerCurrent_,
                     .firstLevel = first_,
                     .lastLevel = first_ + static_cast<int>(order_.size()) - 1});
}

}  // namespace quilvo
