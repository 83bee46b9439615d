// The Add and Delete buttons, the Level menu, and moving between levels by wheel and key.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include <optional>
#include <vector>

#include "editor/window/frm_main.h"
#include "formats/level_text.h"

namespace quilvo {

namespace {
QAction* NewAction(QObject* parent, const char* name, const QString& text,
                   const QKeySequence& shortcut = {}) {
  auto* action = new QAction(text, parent);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  return action;
}
}  // namespace

void frmMain::CreateLevelMenu() {
  levelMenu_ = menuBar()->addMenu(QStringLiteral("&Level"));
  levelMenu_->setObjectName(QStringLiteral("levelMenu"));

  QAction* add = NewAction(this, "addLevelAction", QStringLiteral("Add Level"));
  deleteAction_ = NewAction(this, "deleteLevelAction", QStringLiteral("Delete Level"));
  duplicateAction_ = NewAction(this, "duplicateLevelAction", QStringLiteral("Duplicate Level"),
                               QKeySequence(Qt::CTRL | Qt::Key_D));
  moveEarlierAction_ = NewAction(this, "moveEarlierAction", QStringLiteral("Move Level Earlier"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp));
  moveLaterAction_ = NewAction(this, "moveLaterAction", QStringLiteral("Move Level Later"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown));
  QAction* clear = NewAction(this, "clearLevelAction", QStringLiteral("Clear Level"));
  QAction* invert = NewAction(this, "invertLevelAction", QStringLiteral("Invert Level"));
  copyAction_ = NewAction(this, "copyLevelAction", QStringLiteral("Copy Level"),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  QAction* paste = NewAction(this, "pasteLevelAction", QStringLiteral("Paste Level"),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
  QAction* pasteAsNew =
      NewAction(this, "pasteAsNewLevelsAction", QStringLiteral("Paste as New Levels"),
                QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
  levelMenu_->addActions({add, deleteAction_, duplicateAction_});
  levelMenu_->addSeparator();
  levelMenu_->addActions({moveEarlierAction_, moveLaterAction_});
  levelMenu_->addSeparator();
  levelMenu_->addActions({clear, invert});
  levelMenu_->addSeparator();
  QAction* import = NewAction(this, "importLevelsAction", QStringLiteral("Import Levels\u2026"));
  levelMenu_->addActions({copyAction_, paste, pasteAsNew, import});
  connect(add, &QAction::triggered, this, &frmMain::cmdAdd_Click);
  connect(deleteAction_, &QAction::triggered, this, &frmMain::cmdDelete_Click);
  connect(duplicateAction_, &QAction::triggered, this, &frmMain::DuplicateLevel);
  connect(moveEarlierAction_, &QAction::triggered, this, [this] { document_.MoveLevels(-1); });
  connect(moveLaterAction_, &QAction::triggered, this, [this] { document_.MoveLevels(1); });
  connect(clear, &QAction::triggered, this, [this] { document_.ClearLevel(); });
  connect(invert, &QAction::triggered, this, [this] { document_.InvertLevel(); });
  connect(copyAction_, &QAction::triggered, this, &frmMain::CopyLevel);
  connect(paste, &QAction::triggered, this, &frmMain::PasteLevel);
  connect(pasteAsNew, &QAction::triggered, this, &frmMain::PasteAsNewLevels);
  connect(import, &QAction::triggered, this, &frmMain::ImportLevels);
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
  addActions({previous, next, first, last});
  connect(previous, &QAction::triggered, this, [this] { StepLevel(-1); });
  connect(next, &QAction::triggered, this, [this] { StepLevel(1); });
  connect(first, &QAction::triggered, this,
          [this] { lvlScroller->setValue(lvlScroller->minimum()); });
  connect(last, &QAction::triggered, this,
          [this] { lvlScroller->setValue(lvlScroller->maximum()); });
}

void frmMain::GoToLevel() {
  const std::optional<int> number =
      ComDlg->AskLevelNumber(document_.CurrentLevel() + 1, document_.LevelCount());
  // Through the scroll bar, which keeps the number within the levels and shows the level.
  if (number) lvlScroller->setValue(*number - 1);
}

void frmMain::UpdateSelectionActions() {
  // With several levels selected, the items that act on them say so.
  const bool several = document_.SelectedLevels().size() > 1;
  deleteAction_->setText(several ? QStringLiteral("Delete Levels")
                                 : QStringLiteral("Delete Level"));
  duplicateAction_->setText(several ? QStringLiteral("Duplicate Levels")
                                    : QStringLiteral("Duplicate Level"));
  copyAction_->setText(several ? QStringLiteral("Copy Levels") : QStringLiteral("Copy Level"));
  moveEarlierAction_->setText(several ? QStringLiteral("Move Levels Earlier")
                                      : QStringLiteral("Move Level Earlier"));
  moveLaterAction_->setText(several ? QStringLiteral("Move Levels Later")
                                    : QStringLiteral("Move Level Later"));
  moveEarlierAction_->setEnabled(document_.SelectedLevels().front() > 0);
  moveLaterAction_->setEnabled(document_.SelectedLevels().back() < Levels().LastLevelIndex());
}

void frmMain::StepLevel(int by) {
  // The scroll bar keeps the value within the levels, and its Change shows the level.
  lvlScroller->setValue(lvlScroller->value() + by);
}

void frmMain::ShowAddRefusal() {
  ComDlg->ShowMessage(QStringLiteral("You cannot add any more levels to this set."),
                      QStringLiteral("Quilvo"));
}

void frmMain::cmdAdd_Click() {
  if (!document_.AddLevel()) ShowAddRefusal();
}

void frmMain::cmdDelete_Click() {
  if (!document_.DeleteLevels()) {
    ComDlg->ShowMessage(QStringLiteral("You cannot delete the last level in this set."),
                        QStringLiteral("Quilvo"));
  }
}

void frmMain::DuplicateLevel() {
  if (!document_.DuplicateLevels()) ShowAddRefusal();
}

void frmMain::CopyLevel() {
  std::vector<LevelTiles> selected;
  selected.reserve(document_.SelectedLevels().size());
  for (const int level : document_.SelectedLevels()) selected.push_back(Levels().Level(level));
  QGuiApplication::clipboard()->setText(QString::fromStdString(LevelsToText(selected)));
}

std::optional<std::vector<LevelTiles>> frmMain::ClipboardLevels() {
  LevelsTextResult pasted = LevelsFromText(QGuiApplication::clipboard()->text().toStdString());
  if (pasted.levels.empty()) {
    ComDlg->ShowMessage(
        QStringLiteral("The clipboard holds no level. ") + QString::fromStdString(pasted.error),
        EditorTitle);
    return std::nullopt;
  }
  return std::move(pasted.levels);
}

void frmMain::PasteLevel() {
  const std::optional<std::vector<LevelTiles>> pasted = ClipboardLevels();
  // One level that is the current one already changes nothing, and says nothing.
  if (pasted && !document_.PasteLevels(*pasted) && pasted->size() > 1) ShowAddRefusal();
}

void frmMain::PasteAsNewLevels() {
  const std::optional<std::vector<LevelTiles>> pasted = ClipboardLevels();
  if (pasted && !document_.PasteAsNewLevels(*pasted)) ShowAddRefusal();
}

}  // namespace quilvo
