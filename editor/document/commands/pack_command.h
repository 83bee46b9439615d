#pragma once

#include <QCoreApplication>
#include <QUndoCommand>

namespace quilvo {

class LevelSet;
class PackDocument;
struct PackChange;

// A change of the pack that can be undone. The document does it once before pushing it, so that a
// change the model refuses never becomes a step; the push's own redo is then skipped.
class PackCommand : public QUndoCommand {
  Q_DECLARE_TR_FUNCTIONS(PackCommand)

 public:
  explicit PackCommand(PackDocument& document) : document_(document), owner_(document) {}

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
  // The level set to change, and the report to the document of what changed: the only way to
  // change a pack, so that every change is a step.
  LevelSet& Levels();
  void Changed(const PackChange& change);

  const PackDocument& document_;

 private:
  PackDocument& owner_;
  bool done_ = false;
};

}  // namespace quilvo
