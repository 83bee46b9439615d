#pragma once

#include <QUndoCommand>

#include "model/level_set.h"

namespace quilvo {

class PackDocument;

// All tiles of one level replaced at once: Clear, Invert and Paste. The step keeps the level's
// tiles before and after.
class ReplaceLevelCommand : public QUndoCommand {
 public:
  // The level's present tiles are taken as the ones to go back to.
  ReplaceLevelCommand(PackDocument& document, int level, const LevelTiles& tiles,
                      const QString& text);

  void undo() override;
  void redo() override;

 private:
  void Apply(const LevelTiles& tiles);

  PackDocument& document_;
  int level_;
  LevelTiles tiles_;
  LevelTiles former_;
};

}  // namespace quilvo
