#include "editor/document/commands/change_caption_command.h"

#include "editor/document/commands/command_ids.h"
#include "editor/document/pack_document.h"

namespace quilvo {

ChangeCaptionCommand::ChangeCaptionCommand(PackDocument& document, std::string before,
                                           std::string after, int run)
    : PackCommand(document), before_(std::move(before)), after_(std::move(after)), run_(run) {
  //: The step that changes the pack's caption (its title, as the game shows it).
  setText(PackCommand::tr("Caption"));
}

void ChangeCaptionCommand::Apply(const std::string& caption) {
  Levels().SetCaption(caption);
  Changed({.caption = true});
}

bool ChangeCaptionCommand::Do() {
  Apply(after_);
  return true;
}

void ChangeCaptionCommand::Undo() { Apply(before_); }

int ChangeCaptionCommand::id() const { return CaptionCommandId; }

bool ChangeCaptionCommand::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const ChangeCaptionCommand*>(other);
  if (next->run_ != run_) return false;
  after_ = next->after_;
  // Typed back to what it was: no step at all.
  setObsolete(after_ == before_);
  return true;
}

}  // namespace quilvo
