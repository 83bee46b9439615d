#pragma once

#include <QUndoCommand>

#include "model/level_set.h"

namespace quilvo {

class PackDocument;

// A level inserted at a position: a blank one by Add, a copy by Duplicate.
class AddLevelCommand : public QUndoCommand {
 public:
  AddLevelCommand(PackDocument& document, int level, const LevelTiles& tiles, const QString& text);

  void undo() override;
  void redo() override;

 private:
  PackDocument& document_;
  int level_;
  LevelTiles tiles_;
  // Inserting drops the last slot's content; undo puts it back, so nothing at all is lost.
  LevelTiles dropped_{};
};

}  // namespace quilvo
