#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "editor/document/commands/pack_command.h"
#include "editor/document/commands/paint_step.h"
#include "model/level_set.h"

namespace quilvo {

// Tiles of one level given one colour by a stroke or a shape, that level current. The step keeps
// only the tiles it changed and their former colours, inline for a short stroke, since every
// stroke stays on the stack; the parts of one stroke on one level merge into one step, and a shape
// never merges. Refused when no tile changes.
class PaintTilesCommand : public PackCommand {
 public:
  // stroke: the stroke's number; step names the step and says whether it merges.
  PaintTilesCommand(PackDocument& document, int level, std::span<const int> tiles,
                    TileColour colour, int stroke, PaintStep step = PaintStep::Paint);
  ~PaintTilesCommand() override;

  bool Do() override;
  void Undo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

 private:
  struct Spill;

  void Record(int tile, TileColour former);
  std::span<const std::uint8_t> Tiles() const;
  TileColour Former(int tile) const;
  // Gives the tiles the colour, or each its former one, and tells the document.
  void Apply(bool painted);

  // First, so that it takes a byte the base class leaves over.
  PaintStep step_;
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
