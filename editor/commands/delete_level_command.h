#pragma once

#include <QUndoCommand>

#include "model/level_set.h"

namespace quilvo {

class PackDocument;

// The current level removed. The step keeps the removed level and where it was.
class DeleteLevelCommand : public QUndoCommand {
 public:
  DeleteLevelCommand(PackDocument& document, int level);

  void undo() override;
  void redo() override;

 private:
  PackDocument& document_;
  int level_;
  LevelTiles removed_{};
};

}  // namespace quilvo
