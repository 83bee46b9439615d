/*
 * Undoable swap of one level's tiles for another full set, with both sets held by value so that
 * neither direction has to compute anything.
 */
#include "editor/document/commands/replace_level_command.h"

#include "editor/document/pack_document.h"

namespace quilvo {

namespace {
QString StepName(LevelReplacement kind) {
  switch (kind) {
    case LevelReplacement::Clear:
      return PackCommand::tr("Clear Level");
    case LevelReplacement::Invert:
      return PackCommand::tr("Invert Level");
    case LevelReplacement::Paste:
      return PackCommand::tr("Paste Level");
  }
  return {};
}
}  // namespace

ReplaceLevelCommand::ReplaceLevelCommand(PackDocument& document, int level, const LevelTiles& tiles,
                                         LevelReplacement kind)
    : PackCommand(document), level_(level), tiles_(tiles), former_(document.Levels().Level(level)) {
  setText(StepName(kind));
}

void ReplaceLevelCommand::Apply(const LevelTiles& tiles) {
  Levels().SetLevel(level_, tiles);
  // No selection is given, so the document keeps its own if this level is already current, and
  // otherwise selects this level alone.
  Changed({.current = level_, .firstLevel = level_, .lastLevel = level_});
}

bool ReplaceLevelCommand::Do() {
  // Clearing an already clear level, for instance, ends here and leaves no step.
  if (tiles_ == former_) return false;
  Apply(tiles_);
  return true;
}

void ReplaceLevelCommand::Undo() { Apply(former_); }

}  // namespace quilvo
