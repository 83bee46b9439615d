/*
 * Undo is the same move with its ends swapped: moving level 2 to 5 shifts 3, 4 and 5 down by one,
 * and moving 5 to 2 shifts them back.
 */
#include "editor/commands/move_level_command.h"

#include "editor/pack_document.h"

namespace quilvo {

MoveLevelCommand::MoveLevelCommand(PackDocument& document, int from, int to, const QString& text)
    : document_(document), from_(from), to_(to) {
  setText(text);
}

void MoveLevelCommand::redo() {
  document_.MutableLevels().MoveLevel(from_, to_);
  document_.Changed({PackChange::LevelCount | PackChange::Tiles, to_});
}

void MoveLevelCommand::undo() {
  document_.MutableLevels().MoveLevel(to_, from_);
  document_.Changed({PackChange::LevelCount | PackChange::Tiles, from_});
}

}  // namespace quilvo
