#include "editor/views/caption_box.h"
#include "formats/pack_file.h"

#include <QLocale>

#include <QAction>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QValidator>

#include "formats/latin1.h"

namespace quilvo {

namespace {
bool IsUndoOrRedoKey(const QKeyEvent* key) {
  const QKeyCombination combination = key->keyCombination();
  return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
         combination == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) ||
         combination == QKeyCombination(Qt::CTRL, Qt::Key_Y);
}
}  // namespace

// Leaves out of every edit the characters that ISO 8859-1 cannot hold, and U+0000, which would end
// the caption in the file.
class StorableTextValidator : public QValidator {
 public:
  explicit StorableTextValidator(CaptionBox* box) : QValidator(box), box_(box) {}

  State validate(QString& input, int& pos) const override {
    QString kept;
    kept.reserve(input.size());
    QString refused;
    int keptBeforeCursor = 0;
    for (qsizetype i = 0; i < input.size();) {
      char32_t character = input[i].unicode();
      qsizetype units = 1;
      if (input[i].isHighSurrogate() && i + 1 < input.size() && input[i + 1].isLowSurrogate()) {
        character = QChar::surrogateToUcs4(input[i], input[i + 1]);
        units = 2;
      }
      if (Latin1CanStore(character)) {
        kept += input.mid(i, units);
        if (i < pos) keptBeforeCursor += static_cast<int>(units);
      } else if (refused.isEmpty()) {
        refused = character == 0 ? QStringLiteral("U+0000") : input.mid(i, units);
      }
      i += units;
    }
    if (refused.isEmpty()) return Acceptable;
    input = kept;
    pos = keptBeforeCursor;
    if (box_->onRefused) {
      box_->onRefused(
          CaptionBox::tr("\u201C%1\u201D cannot be stored in a level pack").arg(refused));
    }
    return Acceptable;
  }

 private:
  CaptionBox* box_;
};

CaptionBox::CaptionBox(QWidget* parent) : QLineEdit(parent) {
  setValidator(new StorableTextValidator(this));
  // No more than a pack can hold: a longer caption could never be saved.
  setMaxLength(static_cast<int>(MaxCaptionBytes));
  connect(this, &QLineEdit::inputRejected, this, [this] {
    if (!onRefused) return;
    onRefused(tr("A caption holds at most %Ln characters; the rest was left out", "",
                 static_cast<int>(MaxCaptionBytes)));
  });
}

void CaptionBox::SetUndoActions(QAction* undo, QAction* redo) {
  undo_ = undo;
  redo_ = redo;
}

bool CaptionBox::event(QEvent* event) {
  // Not taken here, the keys reach the window's Undo and Redo.
  if (event->type() == QEvent::ShortcutOverride &&
      IsUndoOrRedoKey(static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return true;
  }
  return QLineEdit::event(event);
}

void CaptionBox::keyPressEvent(QKeyEvent* event) {
  // With nothing to undo the window's action is off and the key comes here: it does nothing.
  if (IsUndoOrRedoKey(event)) {
    event->ignore();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void CaptionBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (onFocusLost) onFocusLost();
}

void CaptionBox::dragEnterEvent(QDragEnterEvent* event) {
  // Files dropped here are for the window, which opens them, not text for the caption.
  if (event->mimeData()->hasUrls()) {
    event->ignore();
    return;
  }
  QLineEdit::dragEnterEvent(event);
}

void CaptionBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (QAction* action : menu->actions()) {
    QAction* instead = action->objectName() == QLatin1String("edit-undo")   ? undo_
                       : action->objectName() == QLatin1String("edit-redo") ? redo_
                                                                            : nullptr;
    if (!instead) continue;
    menu->insertAction(action, instead);
    menu->removeAction(action);
  }
  menu->popup(event->globalPos());
}

}  // namespace quilvo
