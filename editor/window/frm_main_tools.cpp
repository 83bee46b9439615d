// The drawing tools: the Tools menu and the tool bar, made from what each tool says of itself, and
// the grid's mouse, keys and focus handed to the grid's input.
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>

#include "editor/tools/grid_input.h"
#include "editor/tools/tool_icons.h"
#include "editor/views/caption_box.h"
#include "editor/views/cell_array.h"
#include "editor/views/level_overview.h"
#include "editor/views/overlay_label.h"
#include "editor/window/file_flow.h"
#include "editor/window/focus_after_click.h"
#include "editor/window/frm_main.h"
#include "editor/window/named.h"
#include "editor/window/tool_bar_keys.h"

namespace quilvo {

void frmMain::CreateToolsMenu() {
  // Its items come with the tools, once the grid is there (CreateTools).
  Named(menuBar()->addMenu(tr("&Tools")), "toolsMenu");
}

void frmMain::CreateTools() {
  input_ = std::make_unique<GridInput>(document_, *lblLevel, *lblSelect);
  input_->StrokeBegan = [this] { flow_->StrokeBegan(); };
  input_->StrokeEnded = [this] { flow_->StrokeEnded(); };
  auto* group = new QActionGroup(this);  // exclusive: one tool is active
  for (int k = 0; k < ToolCount; ++k) {
    const auto kind = static_cast<ToolKind>(k);
    const ToolDescription tool = input_->Tools().Tool(kind).Description();
    const QString text = QCoreApplication::translate("DrawingTools", tool.text);
    QAction* action = Named(new QAction(ToolIcon(kind), text, group), tool.objectName);
    action->setCheckable(true);
    action->setChecked(kind == ToolKind::TogglePen);
    action->setShortcut(QKeySequence(tool.key));
    // Only where the tools' input goes: never while the caption is being typed.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    action->setToolTip(QStringLiteral("%1 (%2)").arg(
        PlainText(action->text()), action->shortcut().toString(QKeySequence::NativeText)));
    action->setStatusTip(QCoreApplication::translate("DrawingTools", tool.statusTip));
    connect(action, &QAction::toggled, this, [this, kind](bool checked) {
      if (checked) input_->ChooseTool(kind);
    });
    toolActions_.push_back(action);
  }
  QMenu* toolsMenu = findChild<QMenu*>(QStringLiteral("toolsMenu"));
  toolsMenu->addActions(toolActions_);
  // The Stamp tool's option: off, the copied region's blank tiles leave what they cover.
  toolsMenu->addSeparator();
  QAction* blankToo = NamedAction(this, "stampBlankTilesAction", tr("Paint &Blank Tiles Too"));
  blankToo->setCheckable(true);
  toolsMenu->addAction(blankToo);
  connect(blankToo, &QAction::toggled, this,
          [this](bool checked) { input_->Tools().SetStampBlankTiles(checked); });
  QToolBar* toolBar = Named(addToolBar(tr("Tools")), "toolBar");
  toolBar->setMovable(false);
  toolBar->setIconSize(QSize(16, 16));
  toolBar->addActions(toolActions_);

  // The grid takes the focus by a click or by Tab; then it has the tools' keys, a keyboard
  // cursor and the keys that move it and draw. The keys work where the levels are chosen too.
  lblSelect->setFocusPolicy(Qt::StrongFocus);
  setTabOrder(cmdDelete, lblSelect);  // after Delete, before the overview
  lblSelect->setAccessibleName(tr("Level grid"));
  for (QWidget* drawn : {static_cast<QWidget*>(lblSelect), static_cast<QWidget*>(overview_)}) {
    drawn->addActions(toolActions_);
    drawn->addActions(letterActions_);
  }
  // The overview keeps the focus a click gives it: the tools' keys work there too, and its own
  // keys (the arrows, Ctrl+A, Delete) act on the levels just clicked.
  auto* focus = new FocusAfterClick(*lblSelect, this);
  focus->Watch({cmdAdd, cmdDelete, lvlScroller});
  QList<QWidget*> toolButtons;
  for (QAction* action : toolActions_) {
    toolButtons.push_back(toolBar->widgetForAction(action));
    focus->Watch({toolButtons.back()});
  }
  const auto backToGrid = [this] { lblSelect->setFocus(Qt::OtherFocusReason); };
  new ToolBarKeys(toolButtons, backToGrid, this);

  // F6 and Shift+F6 go round the window's parts, wherever the focus is: the caption box, the
  // grid, the overview and the tool bar's active tool, as F6 goes round a window's panes on the
  // desktop; the tool bar is reached so from the keyboard.
  QAction* next = NamedAction(this, "nextPaneAction", tr("Next Pane"), {Qt::Key_F6});
  QAction* previous =
      NamedAction(this, "previousPaneAction", tr("Previous Pane"), {Qt::SHIFT | Qt::Key_F6});
  addActions({next, previous});
  connect(next, &QAction::triggered, this, [this] { CyclePane(1); });
  connect(previous, &QAction::triggered, this, [this] { CyclePane(-1); });
}

void frmMain::CyclePane(int by) {
  QToolBar* toolBar = findChild<QToolBar*>(QStringLiteral("toolBar"));
  QWidget* activeTool =
      toolBar->widgetForAction(toolActions_.front()->actionGroup()->checkedAction());
  QList<QWidget*> panes = {static_cast<QWidget*>(LevelCaption), lblSelect};
  if (overview_->isVisible()) panes.push_back(overview_);
  panes.push_back(activeTool);
  // The part that holds the focus now: the tool bar's buttons count as one.
  const QWidget* focused = QApplication::focusWidget();
  qsizetype at = -1;
  for (qsizetype i = 0; i < panes.size(); ++i) {
    if (focused && (focused == panes[i] || panes[i]->isAncestorOf(focused) ||
                    (i == panes.size() - 1 && toolBar->isAncestorOf(focused)))) {
      at = i;
    }
  }
  const qsizetype count = panes.size();
  const qsizetype to = at < 0 ? (by > 0 ? 0 : count - 1) : ((at + by) % count + count) % count;
  panes[to]->setFocus(Qt::TabFocusReason);
}

}  // namespace quilvo
