#pragma once

#include <optional>
#include <vector>

#include "editor/document/commands/pack_command.h"
#include "model/level_set.h"

namespace quilvo {

// Why levels are put in; each names its step.
enum class LevelInsertion { Add, Duplicate, Paste, PasteAsNew, Import };

// Levels put in at a position: a blank one by Add, copies by Duplicate, the clipboard's by Paste
// and Paste as New, another pack's by Import. Add makes the new level current; the others select
// the levels they put in (Paste with the level before them, whose tiles it replaces) and make the
// first current. The step keeps the selection before it, which undo gives back. Refused, as the
// model refuses, when the pack would pass its limit of added levels.
class InsertLevelsCommand : public PackCommand {
 public:
  // replaceBefore: Paste's new tiles for the level before at, which stays current.
  InsertLevelsCommand(PackDocument& document, int at, std::vector<LevelTiles> levels,
                      LevelInsertion kind, std::optional<LevelTiles> replaceBefore = {});

  bool Do() override;
  void Undo() override;

 private:
  int at_;
  std::vector<LevelTiles> levels_;
  LevelInsertion kind_;
  // Paste: the level before at_, after and before the step.
  std::optional<LevelTiles> replaceBefore_;
  std::optional<LevelTiles> formerBefore_;
  int formerCurrent_;
  std::vector<int> formerSelection_;
};

}  // namespace quilvo
