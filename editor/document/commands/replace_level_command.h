#pragma once

#include "editor/document/commands/pack_command.h"
#include "model/level_set.h"

namespace quilvo {

// Why all of a level's tiles are replaced at once; each names its step.
enum class LevelReplacement : int { Clear, Invert, Paste };

// All tiles of one level replaced at once, that level current. The step keeps the level's tiles
// before and after. Refused when the tiles are the ones the level has.
class ReplaceLevelCommand : public PackCommand {
 public:
  // The level's present tiles are taken as the ones to go back to.
  ReplaceLevelCommand(PackDocument& document, int level, const LevelTiles& tiles,
                      LevelReplacement kind);

  bool Do() override;
  void Undo() override;

 private:
  void Apply(const LevelTiles& tiles);

  int level_;
  LevelTiles tiles_;
  LevelTiles former_;
};

}  // namespace quilvo
