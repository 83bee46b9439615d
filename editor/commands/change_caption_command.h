#pragma once

#include <QUndoCommand>

#include <string>

namespace quilvo {

class PackDocument;

// The caption changed by typing; the typing of one visit to the caption box is one step.
class ChangeCaptionCommand : public QUndoCommand {
 public:
  // Caption texts are UTF-8; run tells one visit to the box from the next.
  ChangeCaptionCommand(PackDocument& document, std::string before, std::string after, int run);

  void undo() override;
  void redo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

 private:
  void Apply(const std::string& caption);

  PackDocument& document_;
  std::string before_;
  std::string after_;
  int run_;
};

}  // namespace quilvo
