#pragma once

#include <QUndoCommand>

namespace quilvo {

class PackDocument;

// A level moved to another position, the levels between shifting by one; the moved level stays
// current, so it stays shown.
class MoveLevelCommand : public QUndoCommand {
 public:
  // from and to: positions among the levels in use.
  MoveLevelCommand(PackDocument& document, int from, int to, const QString& text);

  void undo() override;
  void redo() override;

 private:
  PackDocument& document_;
  int from_;
  int to_;
};

}  // namespace quilvo
