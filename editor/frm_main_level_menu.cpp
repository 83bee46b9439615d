// The Add and Delete buttons, the Level menu, and moving between levels by wheel and key.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "editor/frm_main.h"
#include "formats/level_text.h"

namespace quilvo {

namespace {
// The parent owns the action. It is in no menu and connected to nothing yet, and an empty key
// sequence leaves it without a shortcut.
QAction* NewAction(QObject* parent, const char* name, const QString& text,
                   const QKeySequence& shortcut = {}) {
  auto* action = new QAction(text, parent);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  return action;
}
}  // namespace

// Runs from CreateMenu, before CreateControls has made the scroll bar. The lambdas below therefore
// capture this and read lvlScroller when triggered; taking its value here would give them a null
// pointer.
void frmMain::CreateLevelMenu() {
  levelMenu_ = menuBar()->addMenu(QStringLiteral("&Level"));
  levelMenu_->setObjectName(QStringLiteral("levelMenu"));

  QAction* add = NewAction(this, "addLevelAction", QStringLiteral("Add Level"));
  QAction* remove = NewAction(this, "deleteLevelAction", QStringLiteral("Delete Level"));
  QAction* duplicate = NewAction(this, "duplicateLevelAction", QStringLiteral("Duplicate Level"),
                                 QKeySequence(Qt::CTRL | Qt::Key_D));
  // This action and the next are kept in members, so they can still be reached after this method
  // returns; the others are local.
  moveEarlierAction_ = NewAction(this, "moveEarlierAction", QStringLiteral("Move Level Earlier"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp));
  moveLaterAction_ = NewAction(this, "moveLaterAction", QStringLiteral("Move Level Later"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown));
  QAction* clear = NewAction(this, "clearLevelAction", QStringLiteral("Clear Level"));
  QAction* invert = NewAction(this, "invertLevelAction", QStringLiteral("Invert Level"));
  // Copy and paste of levels add Shift because the caption box uses plain Ctrl+C and Ctrl+V for
  // its text.
  QAction* copy = NewAction(this, "copyLevelAction", QStringLiteral("Copy Level"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  QAction* paste = NewAction(this, "pasteLevelAction", QStringLiteral("Paste Level"),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
  // The menu only lists the actions; the window, their parent, keeps owning them.
  levelMenu_->addActions({add, remove, duplicate});
  levelMenu_->addSeparator();
  levelMenu_->addActions({moveEarlierAction_, moveLaterAction_});
  levelMenu_->addSeparator();
  levelMenu_->addActions({clear, invert});
  levelMenu_->addSeparator();
  levelMenu_->addActions({copy, paste});
  // Shares its handler with the Add button, as Delete does with its own, so menu and button give
  // the same refusal messages.
  connect(add, &QAction::triggered, this, &frmMain::cmdAdd_Click);
  connect(remove, &QAction::triggered, this, &frmMain::cmdDelete_Click);
  connect(duplicate, &QAction::triggered, this, &frmMain::DuplicateLevel);
  // The argument is a step relative to the level's place: -1 towards the start of the pack, 1
  // towards its end.
  connect(moveEarlierAction_, &QAction::triggered, this, [this] { document_.MoveLevel(-1); });
  connect(moveLaterAction_, &QAction::triggered, this, [this] { document_.MoveLevel(1); });
  connect(clear, &QAction::triggered, this, [this] { document_.ClearLevel(); });
  connect(invert, &QAction::triggered, this, [this] { document_.InvertLevel(); });
  connect(copy, &QAction::triggered, this, &frmMain::CopyLevel);
  connect(paste, &QAction::triggered, this, &frmMain::PasteLevel);
  AddTransformItems();

  // Moving between levels works wherever the focus is, so these belong to the window.
  QAction* previous = NewAction(this, "previousLevelAction", QStringLiteral("Previous Level"),
                                QKeySequence(Qt::ALT | Qt::Key_Left));
  QAction* next = NewAction(this, "nextLevelAction", QStringLiteral("Next Level"),
                            QKeySequence(Qt::ALT | Qt::Key_Right));
  QAction* first = NewAction(this, "firstLevelAction", QStringLiteral("First Level"),
                             QKeySequence(Qt::ALT | Qt::Key_Home));
  QAction* last = NewAction(this, "lastLevelAction", QStringLiteral("Last Level"),
                            QKeySequence(Qt::ALT | Qt::Key_End));
  // A shortcut works only once its action belongs to a widget, and these four are put in no menu
  // here.
  addActions({previous, next, first, last});
  connect(previous, &QAction::triggered, this, [this] { StepLevel(-1); });
  connect(next, &QAction::triggered, this, [this] { StepLevel(1); });
  // Jumps go through the scroll bar like single steps, so its valueChanged signal shows the level.
  // At the end already, nothing is emitted and nothing happens.
  connect(first, &QAction::triggered, this,
          [this] { lvlScroller->setValue(lvlScroller->minimum()); });
  connect(last, &QAction::triggered, this,
          [this] { lvlScroller->setValue(lvlScroller->maximum()); });
}

// On the first level, with value 0, a step of -1 asks for -1; the bar keeps 0 and emits no signal,
// so the call has no effect.
void frmMain::StepLevel(int by) {
  // The scroll bar keeps the value within the levels, and its Change shows the level.
  lvlScroller->setValue(lvlScroller->value() + by);
}

// Shared by adding and duplicating, which run into the same limit on the number of levels.
void frmMain::ShowAddRefusal() {
  ComDlg->ShowMessage(QStringLiteral("You cannot add any more levels to this set."),
                      QStringLiteral("Quilvo"));
}

void frmMain::cmdAdd_Click() {
  // A false result means the document refused. On success nothing is refreshed here, because the
  // document's change callback does that.
  if (!document_.AddLevel()) ShowAddRefusal();
}

void frmMain::cmdDelete_Click() {
  // The refusal comes from the document, so this handler needs no level count of its own and only
  // explains the result.
  if (!document_.DeleteLevel()) {
    ComDlg->ShowMessage(QStringLiteral("You cannot delete the last level in this set."),
                        QStringLiteral("Quilvo"));
  }
}

void frmMain::DuplicateLevel() {
  if (!document_.DuplicateLevel()) ShowAddRefusal();
}

// The level goes to the system clipboard as text, in the form that LevelFromText reads back in
// PasteLevel, so it can also pass from one editor window to another.
void frmMain::CopyLevel() {
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(LevelToText(document_.CurrentTiles())));
}

void frmMain::PasteLevel() {
  // The clipboard may hold anything, so its text is parsed completely before the document is
  // touched.
  const LevelTextResult pasted = LevelFromText(QGuiApplication::clipboard()->text().toStdString());
  // On failure the parser's reason is added to the message and the pack stays as it was; past this
  // block pasted.level holds a level and may be dereferenced.
  if (!pasted.level) {
    ComDlg->ShowMessage(
        QStringLiteral("The clipboard holds no level. ") + QString::fromStdString(pasted.error),
        EditorTitle);
    return;
  }
  document_.PasteLevel(*pasted.level);
}

}  // namespace quilvo
