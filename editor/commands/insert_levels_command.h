#pragma once

#include <vector>

#include "editor/commands/pack_command.h"
#include "model/level_set.h"

namespace quilvo {

// Why levels are put in; each names its step.
enum class LevelInsertion { Add, Duplicate };

// Levels put in at a position, the first of them current: a blank one by Add, copies by
// Duplicate. Refused, as the model refuses, when the pack would pass its limit of added levels.
class InsertLevelsCommand : public PackCommand {
 public:
  InsertLevelsCommand(PackDocument& document, int at, std::vector<LevelTiles> levels,
                      LevelInsertion kind);

  bool Do() override;
  void Undo() override;

 private:
  int at_;
  std::vector<LevelTiles> levels_;
  int formerCurrent_;
};

}  // namespace quilvo
