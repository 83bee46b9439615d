// The Level menu, and moving between levels by wheel and key.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "editor/commands/move_level_command.h"
#include "editor/commands/replace_level_command.h"
#include "editor/frm_main.h"
#include "formats/level_text.h"

namespace quilvo {

namespace {
// The items built here reach a level by two routes. Those that change the pack push a command on
// the document's undo stack: Clear, Invert and Paste work out a full set of tiles and hand it to
// ReplaceCurrentLevel, while the two Move items go through MoveCurrentLevel. The navigation items
// and the wheel change only the value of lvlScroller, whose change then shows the level.
// CreateLevelMenu has to run before UpdateLevelActions, which uses the actions it stores.
QAction* NewAction(QObject* parent, const char* name, const QString& text,
                   const QKeySequence& shortcut = {}) {
  auto* action = new QAction(text, parent);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  return action;
}
}  // namespace

// The menu and its actions are children of the window, so Qt deletes them with it and the member
// pointers need no cleanup.
void frmMain::CreateLevelMenu() {
  mnuLevel = new QMenu(QStringLiteral("&Level"), this);
  mnuLevel->setObjectName(QStringLiteral("mnuLevel"));
  // Right after Edit, whatever menus come after it.
  const QList<QAction*> bar = menuBar()->actions();
  // indexOf gives -1 when Edit is not on the bar. In that case, and when Edit is the last menu,
  // insertMenu gets a null pointer and appends. With File, Edit and Help, edit is 1 and the new
  // menu goes before bar[2], Help.
  const qsizetype edit = bar.indexOf(mnuEdit->menuAction());
  menuBar()->insertMenu(edit >= 0 && edit + 1 < bar.size() ? bar[edit + 1] : nullptr, mnuLevel);

  l_Add = NewAction(this, "l_Add", QStringLiteral("Add Level"));
  l_Delete = NewAction(this, "l_Delete", QStringLiteral("Delete Level"));
  l_Duplicate = NewAction(this, "l_Duplicate", QStringLiteral("Duplicate Level"),
                          QKeySequence(Qt::CTRL | Qt::Key_D));
  l_MoveEarlier = NewAction(this, "l_MoveEarlier", QStringLiteral("Move Level Earlier"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp));
  l_MoveLater = NewAction(this, "l_MoveLater", QStringLiteral("Move Level Later"),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown));
  l_Clear = NewAction(this, "l_Clear", QStringLiteral("Clear Level"));
  l_Invert = NewAction(this, "l_Invert", QStringLiteral("Invert Level"));
  l_Copy = NewAction(this, "l_Copy", QStringLiteral("Copy Level"),
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  l_Paste = NewAction(this, "l_Paste", QStringLiteral("Paste Level"),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
  mnuLevel->addActions({l_Add, l_Delete, l_Duplicate});
  mnuLevel->addSeparator();
  mnuLevel->addActions({l_MoveEarlier, l_MoveLater});
  mnuLevel->addSeparator();
  mnuLevel->addActions({l_Clear, l_Invert});
  mnuLevel->addSeparator();
  mnuLevel->addActions({l_Copy, l_Paste});
  connect(l_Add, &QAction::triggered, this, &frmMain::cmdAdd_Click);
  connect(l_Delete, &QAction::triggered, this, &frmMain::cmdDelete_Click);
  connect(l_Duplicate, &QAction::triggered, this, &frmMain::l_Duplicate_Click);
  connect(l_MoveEarlier, &QAction::triggered, this, [this] { MoveCurrentLevel(-1); });
  connect(l_MoveLater, &QAction::triggered, this, [this] { MoveCurrentLevel(1); });
  connect(l_Clear, &QAction::triggered, this, &frmMain::l_Clear_Click);
  connect(l_Invert, &QAction::triggered, this, &frmMain::l_Invert_Click);
  connect(l_Copy, &QAction::triggered, this, &frmMain::l_Copy_Click);
  connect(l_Paste, &QAction::triggered, this, &frmMain::l_Paste_Click);

  // Moving between levels works wherever the focus is, so these belong to the window.
  nav_Previous = NewAction(this, "nav_Previous", QStringLiteral("Previous Level"),
                           QKeySequence(Qt::ALT | Qt::Key_Left));
  nav_Next = NewAction(this, "nav_Next", QStringLiteral("Next Level"),
                       QKeySequence(Qt::ALT | Qt::Key_Right));
  nav_First = NewAction(this, "nav_First", QStringLiteral("First Level"),
                        QKeySequence(Qt::ALT | Qt::Key_Home));
  nav_Last = NewAction(this, "nav_Last", QStringLiteral("Last Level"),
                       QKeySequence(Qt::ALT | Qt::Key_End));
  // These four are in no menu, and a QAction's shortcut works only once the action has been added
  // to a widget. Without this call the Alt keys would do nothing.
  addActions({nav_Previous, nav_Next, nav_First, nav_Last});
  connect(nav_Previous, &QAction::triggered, this, [this] { StepLevel(-1); });
  connect(nav_Next, &QAction::triggered, this, [this] { StepLevel(1); });
  connect(nav_First, &QAction::triggered, this,
          [this] { lvlScroller->setValue(lvlScroller->minimum()); });
  connect(nav_Last, &QAction::triggered, this,
          [this] { lvlScroller->setValue(lvlScroller->maximum()); });
}

// The states are worked out only when this is called, so it has to follow a change of the current
// level or of the level count. With five levels and the first one current, Earlier is off and
// Later is on; with a single level both are off.
void frmMain::UpdateLevelActions() {
  l_MoveEarlier->setEnabled(Levels().CurrentLevel() > 0);
  l_MoveLater->setEnabled(Levels().CurrentLevel() < Levels().LastLevelIndex());
}

void frmMain::StepLevel(int by) {
  // The scroll bar keeps the value within the levels, and its Change shows the level.
  lvlScroller->setValue(lvlScroller->value() + by);
}

// The notches are passed on with their sign, in one step: 3 notches at level index 1 set the value
// to 4 directly, without showing 2 and 3 on the way.
void frmMain::lblSelect_Wheel(int notches) { StepLevel(notches); }

void frmMain::l_Duplicate_Click() {
  // The command copies the tiles before anything moves.
  InsertAfterCurrent(CurrentTiles(), QStringLiteral("Duplicate Level"));
}

// The range test matches the conditions in UpdateLevelActions, so a call at either end is harmless
// even if the item is still enabled: from 0 with -1 gives -1 and returns before a command is made.
void frmMain::MoveCurrentLevel(int by) {
  const int from = Levels().CurrentLevel();
  const int to = from + by;
  if (to < 0 || to > Levels().LastLevelIndex()) return;
  // push takes ownership of the command and runs its redo at once, so the level has already moved
  // when push returns.
  document_.UndoStack().push(new MoveLevelCommand(
      document_, from, to,
      by < 0 ? QStringLiteral("Move Level Earlier") : QStringLiteral("Move Level Later")));
}

void frmMain::ReplaceCurrentLevel(const LevelTiles& tiles, const QString& text) {
  const int current = Levels().CurrentLevel();
  // Pushing a command adds an undo step and drops whatever could still be redone. Tiles equal to
  // the present ones, as when an already cleared level is cleared again, therefore stop here and
  // leave the history alone.
  if (tiles == Levels().Level(current)) return;
  document_.UndoStack().push(new ReplaceLevelCommand(document_, current, tiles, text));
}

void frmMain::l_Clear_Click() {
  ReplaceCurrentLevel(ClearedLevel(CurrentTiles()), QStringLiteral("Clear Level"));
}

void frmMain::l_Invert_Click() {
  ReplaceCurrentLevel(InvertedLevel(CurrentTiles()), QStringLiteral("Invert Level"));
}

void frmMain::l_Copy_Click() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(LevelToText(CurrentTiles())));
}

void frmMain::l_Paste_Click() {
  const LevelTextResult pasted = LevelFromText(QGuiApplication::clipboard()->text().toStdString());
  // Text that does not parse ends here, before any tile is touched, and the parser's own error is
  // added to the message.
  if (!pasted.level) {
    ComDlg->ShowMessage(
        QStringLiteral("The clipboard holds no level. ") + QString::fromStdString(pasted.error),
        EditorTitle);
    return;
  }
  // Only the interior comes from the text; the ring keeps its tiles.
  LevelTiles tiles = CurrentTiles();
  // The same index is used on both sides, so each tile lands where it stood in the copied level.
  for (int k = 0; k < InteriorTileCount; ++k) {
    tiles[InteriorTile(k)] = (*pasted.level)[InteriorTile(k)];
  }
  ReplaceCurrentLevel(tiles, QStringLiteral("Paste Level"));
}

}  // namespace quilvo
