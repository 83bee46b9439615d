#pragma once

#include <QUndoCommand>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "model/level_set.h"

namespace quilvo {

class PackDocument;

// Tiles of one level given one colour by a stroke. The step keeps only the tiles it changed and
// their former colours; the moves of one stroke merge into one step. A stroke's step is small
// (64 bytes with Qt's own part, for up to 16 tiles), since every stroke stays on the stack.
class PaintTilesCommand : public QUndoCommand {
 public:
  // tiles: tiles of the level whose colour differs from colour; stroke: the stroke's number.
  PaintTilesCommand(PackDocument& document, int level, std::span<const int> tiles,
                    TileColour colour, int stroke);
  ~PaintTilesCommand() override;

  void undo() override;
  void redo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

 private:
  struct Spill;

  void Record(int tile, TileColour former);
  std::span<const std::uint8_t> Tiles() const;
  TileColour Former(int tile) const;

  PackDocument& document_;
  // The tiles past the inline ones, and former colours other than the one opposite colour_
  // (which the editor never makes, but a level may hold); empty in most strokes.
  std::unique_ptr<Spill> spill_;
  TileColour colour_;
  std::uint16_t stroke_;  // wraps: only the stroke on top of the stack is ever compared
  std::uint8_t level_;
  std::uint8_t inlineCount_ = 0;
  std::array<std::uint8_t, 16> inline_{};
};

}  // namespace quilvo
