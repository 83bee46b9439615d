#pragma once

#include <vector>

#include "model/level_set.h"

namespace quilvo {

// What merging two packs that came from one base came to.
struct PackMergeResult {
  LevelSet levels;  // the merged caption and levels 0..N, level 0 current
  // The levels, counted from 1 in the merged pack, where both sides changed the same thing in
  // different ways; each holds ours. Empty for a clean merge.
  std::vector<int> conflictLevels;
  bool captionConflict = false;  // the caption is ours
  // The merge would hold more than LevelSlotCount levels, or none: levels is ours whole.
  bool unmergeable = false;

  bool Clean() const { return conflictLevels.empty() && !captionConflict && !unmergeable; }
};

// Merges ours and theirs, both changed from base, as a three-way merge of their text forms (one
// line a row, the caption a line) merges them:
// - a level inserted or removed on one side is inserted or removed; the same levels inserted at
//   one place on both sides are taken once, different ones are a conflict, and so is a level
//   removed on one side and changed on the other;
// - within a level changed on both sides, a row changed on one side takes that side, the same
//   change on both is taken, and a row changed differently on both is a conflict, which keeps
//   ours' whole level;
// - the caption changed on one side takes that side.
// Levels are matched by their interior tiles; the ring is always blank.
// A base of nullptr is none, as when both sides added the pack: every level of either is then
// inserted at one place, and the caption changed on both sides.
PackMergeResult MergePacks(const LevelSet* base, const LevelSet& ours, const LevelSet& theirs);

}  // namespace quilvo
