/*
 * Inserts one level and, on undo, removes it and refills the last slot; both directions end by
 * reporting the change to the document.
 */
#include "editor/commands/add_level_command.h"

#include "editor/pack_document.h"

namespace quilvo {

AddLevelCommand::AddLevelCommand(PackDocument& document, int level, const LevelTiles& tiles,
                                 const QString& text)
    : document_(document), level_(level), tiles_(tiles) {
  setText(text);
}

void AddLevelCommand::redo() {
  LevelSet& levels = document_.MutableLevels();
  dropped_ = levels.Level(LevelSlotCount - 1);
  levels.RestoreLevel(level_, tiles_);
  document_.Changed({PackChange::LevelCount | PackChange::Tiles, level_});
}

void AddLevelCommand::undo() {
  LevelSet& levels = document_.MutableLevels();
  levels.RemoveLevel(level_);
  // Only after the removal: until then the last slot still holds content that has to move down by
  // one.
  levels.SetLevel(LevelSlotCount - 1, dropped_);
  document_.Changed({PackChange::LevelCount | PackChange::Tiles, level_ - 1});
}

}  // namespace quilvo
