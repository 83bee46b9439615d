#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "editor/document/commands/pack_command.h"
#include "model/level_region.h"
#include "model/level_transforms.h"

namespace quilvo {

// The transform's name, as its undo step gives it ("Shift Up"), or done within the selected tiles'
// rectangle ("Shift Selection Up").
QString TransformName(LevelTransform transform, bool withinSelection = false);

// The interiors of some levels shifted, mirrored or turned at once, as one step. The step keeps
// only which levels changed and the transform: undo applies the inverse transform, which gives
// each level back exactly, since a transform moves every interior tile to a place of its own. The
// level that was current when the step was made is current after undo and redo. Refused when no
// level changes.
class TransformLevelsCommand : public PackCommand {
 public:
  // levels: ascending, distinct and within the levels in use. within: the rectangle the
  // transform is done in, wrapping within it; the whole interior when none.
  TransformLevelsCommand(PackDocument& document, const std::vector<int>& levels,
                         LevelTransform transform, std::optional<TileBounds> within = {});

  bool Do() override;
  void Undo() override;

 private:
  void Apply(LevelTransform transform);

  std::vector<int> levels_;  // those the transform changes
  LevelTiles Transformed(const LevelTiles& tiles, LevelTransform transform) const;

  LevelTransform transform_;
  std::optional<TileBounds> within_;
  int current_;
};

}  // namespace quilvo
