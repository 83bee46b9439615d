#pragma once

namespace quilvo {

// Ids of the commands that merge with the one before them.
enum CommandId : int {
  PaintCommandId = 1,
  CaptionCommandId = 2,
  StampCommandId = 3,
};

}  // namespace quilvo
