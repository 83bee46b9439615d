#pragma once

#include <cstdint>

namespace quilvo {

// What a change of some tiles' colour was made by, which names its undo step. The parts of one
// stroke of Paint or Erase merge into one step; a shape is a step of its own.
enum class PaintStep : std::uint8_t { Paint, Erase, Line, Rectangle, Fill };

}  // namespace quilvo
