#pragma once

#include <vector>

#include "editor/document/commands/pack_command.h"
#include "model/level_set.h"

namespace quilvo {

// Levels taken out. The step keeps them and where they stood, so that undo puts each back and
// selects them again as they were. Refused, as the model refuses, when no level would be left.
class DeleteLevelsCommand : public PackCommand {
 public:
  // positions: ascending, within the levels in use.
  DeleteLevelsCommand(PackDocument& document, std::vector<int> positions);

  bool Do() override;
  void Undo() override;

 private:
  std::vector<int> positions_;
  std::vector<LevelTiles> removed_;
  int formerCurrent_;
  std::vector<int> formerSelection_;
};

}  // namespace quilvo
