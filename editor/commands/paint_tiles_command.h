#pragma once

#include <QUndoCommand>

#include <bitset>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "model/level_set.h"

namespace quilvo {

class PackDocument;

// Tiles of one level given one colour by a stroke. The step keeps only the tiles it changed and
// their former colours; the moves of one stroke merge into one step.
class PaintTilesCommand : public QUndoCommand {
 public:
  // tiles: tiles of the level whose colour differs from colour; stroke: the stroke's number.
  PaintTilesCommand(PackDocument& document, int level, std::span<const int> tiles,
                    TileColour colour, int stroke);

  void undo() override;
  void redo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

 private:
  void Record(int tile, TileColour former);
  TileColour Former(int tile) const;

  PackDocument& document_;
  std::bitset<TileCount> tiles_;
  // Former colours other than the one opposite colour_: rare, so kept apart and only when needed.
  std::unique_ptr<std::vector<std::pair<std::uint8_t, TileColour>>> unusual_;
  TileColour colour_;
  int stroke_;
  std::uint8_t level_;
};

}  // namespace quilvo
