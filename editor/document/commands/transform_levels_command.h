#pragma once

#include <QString>

#include <vector>

#include "editor/document/commands/pack_command.h"
#include "model/level_transforms.h"

namespace quilvo {

// The transform's name, as its menu item and its undo step give it ("Shift Up").
QString TransformName(LevelTransform transform);

// The interiors of some levels shifted, mirrored or turned at once, as one step. The step keeps
// only which levels changed and the transform: undo applies the inverse transform, which gives
// each level back exactly, since a transform moves every interior tile to a place of its own. The
// level that was current when the step was made is current after undo and redo. Refused when no
// level changes.
class TransformLevelsCommand : public PackCommand {
 public:
  // levels: ascending, distinct and within the levels in use.
  TransformLevelsCommand(PackDocument& document, const std::vector<int>& levels,
                         LevelTransform transform);

  bool Do() override;
  void Undo() override;

 private:
  void Apply(LevelTransform transform);

  std::vector<int> levels_;  // those the transform changes
  LevelTransform transform_;
  int current_;
};

}  // namespace quilvo
