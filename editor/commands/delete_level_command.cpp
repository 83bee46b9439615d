#include "editor/commands/delete_level_command.h"

#include "editor/pack_document.h"

namespace quilvo {

DeleteLevelCommand::DeleteLevelCommand(PackDocument& document, int level)
    : document_(document), level_(level) {
  setText(QStringLiteral("Delete Level"));
}

void DeleteLevelCommand::redo() {
  LevelSet& levels = document_.MutableLevels();
  levels.SetCurrentLevel(level_);
  removed_ = *levels.RemoveLevel(level_);
  document_.Changed({PackChange::LevelCount | PackChange::Tiles, levels.CurrentLevel()});
}

void DeleteLevelCommand::undo() {
  // The levels after it moved down and the last slot kept its content, so inserting the removed
  // level back restores every slot.
  document_.MutableLevels().RestoreLevel(level_, removed_);
  document_.Changed({PackChange::LevelCount | PackChange::Tiles, level_});
}

}  // namespace quilvo
