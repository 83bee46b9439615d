#pragma once

#include <vector>

#include "editor/commands/pack_command.h"

namespace quilvo {

// Why levels change places; each names its step.
enum class LevelReordering { MoveEarlier, MoveLater };

// Levels put in another order, as LevelSet::ReorderLevels takes it, with the given level current
// afterwards. Refused, as the model refuses, past the levels in use.
class ReorderLevelsCommand : public PackCommand {
 public:
  ReorderLevelsCommand(PackDocument& document, int first, std::vector<int> order, int current,
                       LevelReordering kind);

  bool Do() override;
  void Undo() override;

 private:
  int first_;
  std::vector<int> order_;
  int current_;
  int formerCurrent_;
};

}  // namespace quilvo
