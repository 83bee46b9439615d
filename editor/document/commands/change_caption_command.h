#pragma once

#include <string>

#include "editor/document/commands/pack_command.h"

namespace quilvo {

// The caption changed by typing; the typing of one visit to the caption box is one step, and no
// step at all once it is typed back to what it was.
class ChangeCaptionCommand : public PackCommand {
 public:
  // Caption texts are UTF-8; run tells one visit to the box from the next.
  ChangeCaptionCommand(PackDocument& document, std::string before, std::string after, int run);

  bool Do() override;
  void Undo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

 private:
  void Apply(const std::string& caption);

  std::string before_;
  std::string after_;
  int run_;
};

}  // namespace quilvo
