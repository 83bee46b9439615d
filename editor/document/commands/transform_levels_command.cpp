/*
 * Undoable shift, mirror or turn applied to several levels, either whole or within a rectangle.
 * The constructor tries the transform on each level and keeps the indexes of those it alters; Do()
 * applies it to them and Undo() applies the inverse, each time starting from the tiles the levels
 * hold at that moment.
 */
#include "editor/document/commands/transform_levels_command.h"

#include "editor/document/pack_document.h"

namespace quilvo {

QString TransformName(LevelTransform transform, bool withinSelection) {
  if (withinSelection) {
    switch (transform) {
      case LevelTransform::ShiftUp:
        return PackCommand::tr("Shift Selection Up");
      case LevelTransform::ShiftDown:
        return PackCommand::tr("Shift Selection Down");
      case LevelTransform::ShiftLeft:
        return PackCommand::tr("Shift Selection Left");
      case LevelTransform::ShiftRight:
        return PackCommand::tr("Shift Selection Right");
      case LevelTransform::MirrorLeftToRight:
        return PackCommand::tr("Mirror Selection Left to Right");
      case LevelTransform::MirrorTopToBottom:
        return PackCommand::tr("Mirror Selection Top to Bottom");
      case LevelTransform::RotateHalfTurn:
        return PackCommand::tr("Rotate Selection Half a Turn");
    }
  }
  // Reached for whole-level names; with a selection, each transform listed above has already
  // returned.
  switch (transform) {
    case LevelTransform::ShiftUp:
      return PackCommand::tr("Shift Up");
    case LevelTransform::ShiftDown:
      return PackCommand::tr("Shift Down");
    case LevelTransform::ShiftLeft:
      return PackCommand::tr("Shift Left");
    case LevelTransform::ShiftRight:
      return PackCommand::tr("Shift Right");
    case LevelTransform::MirrorLeftToRight:
      return PackCommand::tr("Mirror Left to Right");
    case LevelTransform::MirrorTopToBottom:
      return PackCommand::tr("Mirror Top to Bottom");
    case LevelTransform::RotateHalfTurn:
      return PackCommand::tr("Rotate Half a Turn");
  }
  return {};
}

TransformLevelsCommand::TransformLevelsCommand(PackDocument& document,
                                               const std::vector<int>& levels,
                                               LevelTransform transform,
                                               std::optional<TileBounds> within)
    : PackCommand(document),
      transform_(transform),
      within_(within),
      current_(document.CurrentLevel()) {
  setText(TransformName(transform, within.has_value()));
  for (const int level : levels) {
    const LevelTiles& tiles = document.Levels().Level(level);
    // A symmetric level can come out of a mirror unchanged and is left out. The order of the input
    // is kept, so levels_ is ascending too, and Transformed() can be called here because within_
    // is already set.
    if (Transformed(tiles, transform) != tiles) levels_.push_back(level);
  }
}

LevelTiles TransformLevelsCommand::Transformed(const LevelTiles& tiles,
                                               LevelTransform transform) const {
  return within_ ? TransformedWithin(tiles, *within_, transform)
                 : TransformedLevel(tiles, transform);
}

void TransformLevelsCommand::Apply(LevelTransform transform) {
  LevelSet& levels = Levels();
  for (const int level : levels_) {
    levels.SetLevel(level, Transformed(levels.Level(level), transform));
  }
  // The report is one range from first to last, so levels {1, 4} are reported as 1 to 4, including
  // the unaltered ones between.
  Changed({.current = current_, .firstLevel = levels_.front(), .lastLevel = levels_.back()});
}

bool TransformLevelsCommand::Do() {
  // Also guards Apply(), whose front() and back() need at least one level.
  if (levels_.empty()) return false;
  Apply(transform_);
  return true;
}

// Uses the same rectangle as Do(), without which the inverse would not bring the tiles back.
void TransformLevelsCommand::Undo() { Apply(InverseTransform(transform_)); }

}  // namespace quilvo
