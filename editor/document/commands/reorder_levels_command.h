#pragma once

#include <vector>

#include "editor/document/commands/pack_command.h"

namespace quilvo {

// Why levels change places; each names its step.
enum class LevelReordering { MoveEarlier, MoveLater, Drag };

// Levels put in another order, as LevelSet::ReorderLevels takes it, with the given level current
// and the given levels selected afterwards; undo gives back the current level and the selection
// of before. Refused, as the model refuses, past the levels in use.
class ReorderLevelsCommand : public PackCommand {
 public:
  // selection: the levels moved, where they end up (ascending); it names the step.
  ReorderLevelsCommand(PackDocument& document, int first, std::vector<int> order, int current,
                       LevelReordering kind, std::vector<int> selection);

  bool Do() override;
  void Undo() override;

 private:
  int first_;
  std::vector<int> order_;
  int current_;
  std::vector<int> selection_;
  int formerCurrent_;
  std::vector<int> formerSelection_;
};

}  // namespace quilvo
