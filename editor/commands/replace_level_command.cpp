/*
 * Swaps all tiles of one level for another set and back: the constructor copies the present tiles,
 * and redo and undo share Apply, which writes to the model before it announces the change.
 */
#include "editor/commands/replace_level_command.h"

#include "editor/pack_document.h"

namespace quilvo {

ReplaceLevelCommand::ReplaceLevelCommand(PackDocument& document, int level, const LevelTiles& tiles,
                                         const QString& text)
    : document_(document), level_(level), tiles_(tiles), former_(document.Levels().Level(level)) {
  setText(text);
}

void ReplaceLevelCommand::Apply(const LevelTiles& tiles) {
  document_.MutableLevels().SetLevel(level_, tiles);
  document_.Changed({PackChange::Tiles, level_});
}

void ReplaceLevelCommand::undo() { Apply(former_); }
void ReplaceLevelCommand::redo() { Apply(tiles_); }

}  // namespace quilvo
