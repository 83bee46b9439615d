// The Add and Delete buttons, the Level menu, and moving between levels.
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include <vector>

#include "editor/window/file_flow.h"
#include "editor/window/frm_main.h"
#include "editor/window/named.h"
#include "editor/window/transform_items.h"
#include "formats/level_text.h"

namespace quilvo {

void frmMain::CreateLevelMenu() {
  QMenu* levelMenu = Named(menuBar()->addMenu(tr("&Level")), "levelMenu");
  QAction* add = NamedAction(this, "addLevelAction", tr("&Add Level"), {Qt::Key_Insert});
  deleteAction_ = NamedAction(this, "deleteLevelAction", tr("&Delete Level"));
  duplicateAction_ =
      NamedAction(this, "duplicateLevelAction", tr("D&uplicate Level"), {Qt::CTRL | Qt::Key_D});
  moveEarlierAction_ = NamedAction(this, "moveEarlierAction", tr("Move Level &Earlier"),
                                   {Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp});
  moveLaterAction_ = NamedAction(this, "moveLaterAction", tr("Move Level La&ter"),
                                 {Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown});
  QAction* clear = NamedAction(this, "clearLevelAction", tr("&Clear Level"));
  QAction* invert = NamedAction(this, "invertLevelAction", tr("&Invert Level"));
  copyAction_ =
      NamedAction(this, "copyLevelAction", tr("C&opy Level"), {Qt::CTRL | Qt::SHIFT | Qt::Key_C});
  QAction* paste =
      NamedAction(this, "pasteLevelAction", tr("&Paste Level"), {Qt::CTRL | Qt::SHIFT | Qt::Key_V});
  QAction* pasteAsNew = NamedAction(this, "pasteAsNewLevelsAction", tr("Paste as &New Levels"),
                                    {Qt::CTRL | Qt::ALT | Qt::Key_V});
  QAction* import = NamedAction(this, "importLevelsAction", tr("I&mport Levels\u2026"));
  levelMenu->addActions({add, deleteAction_, duplicateAction_});
  levelMenu->addSeparator();
  levelMenu->addActions({moveEarlierAction_, moveLaterAction_});
  levelMenu->addSeparator();
  levelMenu->addActions({clear, invert});
  levelMenu->addSeparator();
  levelMenu->addActions({copyAction_, paste, pasteAsNew, import});
  connect(add, &QAction::triggered, this, &frmMain::cmdAdd_Click);
  connect(deleteAction_, &QAction::triggered, this, &frmMain::cmdDelete_Click);
  connect(duplicateAction_, &QAction::triggered, this, [this] {
    if (!document_.DuplicateLevels()) ShowAddRefusal(*ComDlg);
  });
  connect(moveEarlierAction_, &QAction::triggered, this, [this] { document_.MoveLevels(-1); });
  connect(moveLaterAction_, &QAction::triggered, this, [this] { document_.MoveLevels(1); });
  connect(clear, &QAction::triggered, this, [this] { document_.ClearLevel(); });
  connect(invert, &QAction::triggered, this, [this] { document_.InvertLevel(); });
  connect(copyAction_, &QAction::triggered, this, &frmMain::CopyLevel);
  connect(paste, &QAction::triggered, this, [this] { PasteLevels(false); });
  connect(pasteAsNew, &QAction::triggered, this, [this] { PasteLevels(true); });
  connect(import, &QAction::triggered, flow_.get(), &FileFlow::ImportLevels);
  letterActions_ = AddTransformItems(*levelMenu, document_);
  CreateLevelSteps();
}

void frmMain::CreateLevelSteps() {
  // Moving between levels works wherever the focus is, so these belong to the window. The first
  // and the last level are as many steps away as a pack can hold levels, or fewer.
  const struct {
    const char* name;
    const char* text;
    Qt::Key key;
    int by;
  } steps[] = {{"previousLevelAction", QT_TR_NOOP("Previous Level"), Qt::Key_Left, -1},
               {"nextLevelAction", QT_TR_NOOP("Next Level"), Qt::Key_Right, 1},
               {"firstLevelAction", QT_TR_NOOP("First Level"), Qt::Key_Home, -LevelSlotCount},
               {"lastLevelAction", QT_TR_NOOP("Last Level"), Qt::Key_End, LevelSlotCount}};
  for (const auto& step : steps) {
    QAction* action = NamedAction(this, step.name, tr(step.text), {Qt::ALT | step.key});
    addAction(action);
    connect(action, &QAction::triggered, this, [this, by = step.by] { StepLevel(by); });
  }
}

void frmMain::GoToLevel() {
  const std::optional<int> number =
      ComDlg->AskLevelNumber(document_.CurrentLevel() + 1, document_.LevelCount());
  // Through the scroll bar, which keeps the number within the levels and shows the level.
  if (number) lvlScroller->setValue(*number - 1);
}

void frmMain::UpdateSelectionActions() {
  // With several levels selected, the items that act on them say so.
  // Named anew only when that changes: each level that Save As shows changes the selection.
  const bool several = document_.SelectedLevels().size() > 1;
  if (several != namedForSeveral_) {
    deleteAction_->setText(several ? tr("&Delete Levels") : tr("&Delete Level"));
    duplicateAction_->setText(several ? tr("D&uplicate Levels") : tr("D&uplicate Level"));
    copyAction_->setText(several ? tr("C&opy Levels") : tr("C&opy Level"));
    moveEarlierAction_->setText(several ? tr("Move Levels &Earlier") : tr("Move Level &Earlier"));
    moveLaterAction_->setText(several ? tr("Move Levels La&ter") : tr("Move Level La&ter"));
    namedForSeveral_ = several;
  }
  moveEarlierAction_->setEnabled(document_.SelectedLevels().front() > 0);
  moveLaterAction_->setEnabled(document_.SelectedLevels().back() < Levels().LastLevelIndex());
}

void frmMain::StepLevel(int by) {
  // The scroll bar keeps the value within the levels, and its Change shows the level.
  lvlScroller->setValue(lvlScroller->value() + by);
}

void frmMain::cmdAdd_Click() {
  if (!document_.AddLevel()) ShowAddRefusal(*ComDlg);
}

void frmMain::cmdDelete_Click() {
  if (!document_.DeleteLevels()) {
    ComDlg->ShowMessage(tr("You cannot delete the last level in this set."),
                        QStringLiteral("Quilvo"));
  }
}

void frmMain::CopyLevel() {
  std::vector<LevelTiles> selected;
  selected.reserve(document_.SelectedLevels().size());
  for (const int level : document_.SelectedLevels()) selected.push_back(Levels().Level(level));
  QGuiApplication::clipboard()->setText(QString::fromStdString(LevelsToText(selected)));
}

void frmMain::PasteLevels(bool asNew) {
  const LevelsTextResult pasted =
      LevelsFromText(QGuiApplication::clipboard()->text().toStdString());
  if (pasted.levels.empty()) {
    ComDlg->ShowMessage(
        tr("The clipboard holds no level. %1").arg(QString::fromStdString(pasted.error)),
        EditorTitle);
    return;
  }
  // One level that is the current one already changes nothing, and says nothing.
  if (asNew ? !document_.PasteAsNewLevels(pasted.levels)
            : !document_.PasteLevels(pasted.levels) && pasted.levels.size() > 1) {
    ShowAddRefusal(*ComDlg);
  }
}

}  // namespace quilvo
