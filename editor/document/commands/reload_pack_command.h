#pragma once

#include <vector>

#include "editor/document/commands/pack_command.h"
#include "model/level_set.h"

namespace quilvo {

// The pack's file read again: its levels and caption in place of the pack's, as one step that
// gives back the pack as it was. The level shown stays shown (the last one when the pack is now
// shorter), and so do the selected levels that are still there.
class ReloadPackCommand : public PackCommand {
 public:
  ReloadPackCommand(PackDocument& document, LevelSet reloaded);

  bool Do() override;
  void Undo() override;

 private:
  void Apply(const LevelSet& levels, int current, std::vector<int> selection);

  LevelSet reloaded_;
  LevelSet former_;
  int formerCurrent_;
  std::vector<int> formerSelection_;
};

}  // namespace quilvo
