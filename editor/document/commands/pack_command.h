#pragma once

#include <QUndoCommand>

namespace quilvo {

class PackDocument;

// A change of the pack that can be undone. The document does it once before pushing it, so that a
// change the model refuses never becomes a step; the push's own redo is then skipped.
class PackCommand : public QUndoCommand {
 public:
  explicit PackCommand(PackDocument& document) : document_(document) {}

  // Does the change; false when the model refuses it, and then nothing changed.
  virtual bool Do() = 0;
  virtual void Undo() = 0;

  // Done already: the next redo, the push's, does nothing.
  void MarkDone() { done_ = true; }

  void redo() final {
    if (done_) {
      done_ = false;
      return;
    }
    Do();
  }
  void undo() final { Undo(); }

 protected:
  PackDocument& document_;

 private:
  bool done_ = false;
};

}  // namespace quilvo
