// The drawing tools: the Tools menu and the tool bar, made from what each tool says of itself, and
// the grid's mouse, keys and focus handed to the grid's input.
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>

#include "editor/tools/grid_input.h"
#include "editor/tools/tool_icons.h"
#include "editor/views/cell_array.h"
#include "editor/views/level_overview.h"
#include "editor/views/overlay_label.h"
#include "editor/window/file_flow.h"
#include "editor/window/focus_after_click.h"
#include "editor/window/frm_main.h"
#include "editor/window/named.h"

namespace quilvo {

void frmMain::CreateToolsMenu() {
  // Its items come with the tools, once the grid is there (CreateTools).
  Named(menuBar()->addMenu(QStringLiteral("&Tools")), "toolsMenu");
}

void frmMain::CreateTools() {
  input_ = std::make_unique<GridInput>(document_, *lblLevel, *lblSelect);
  input_->StrokeBegan = [this] { flow_->StrokeBegan(); };
  input_->StrokeEnded = [this] { flow_->StrokeEnded(); };
  auto* group = new QActionGroup(this);  // exclusive: one tool is active
  for (int k = 0; k < ToolCount; ++k) {
    const auto kind = static_cast<ToolKind>(k);
    const ToolDescription tool = input_->Tools().Tool(kind).Description();
    QAction* action =
        Named(new QAction(ToolIcon(kind), QString::fromLatin1(tool.text), group), tool.objectName);
    action->setCheckable(true);
    action->setChecked(kind == ToolKind::TogglePen);
    action->setShortcut(QKeySequence(tool.key));
    // Only where the tools' input goes: never while the caption is being typed.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    action->setToolTip(QStringLiteral("%1 (%2)").arg(
        PlainText(action->text()), action->shortcut().toString(QKeySequence::NativeText)));
    action->setStatusTip(QString::fromLatin1(tool.statusTip));
    connect(action, &QAction::toggled, this, [this, kind](bool checked) {
      if (checked) input_->ChooseTool(kind);
    });
    toolActions_.push_back(action);
  }
  findChild<QMenu*>(QStringLiteral("toolsMenu"))->addActions(toolActions_);
  QToolBar* toolBar = Named(addToolBar(QStringLiteral("Tools")), "toolBar");
  toolBar->setMovable(false);
  toolBar->setIconSize(QSize(16, 16));
  toolBar->addActions(toolActions_);

  // The grid takes the focus by a click or by Tab; then it has the tools' keys, a keyboard
  // cursor and the keys that move it and draw. The keys work where the levels are chosen too.
  lblSelect->setFocusPolicy(Qt::StrongFocus);
  setTabOrder(cmdDelete, lblSelect);  // after Delete, before the overview
  lblSelect->setAccessibleName(QStringLiteral("Level grid"));
  for (QWidget* drawn : {static_cast<QWidget*>(lblSelect), static_cast<QWidget*>(overview_)}) {
    drawn->addActions(toolActions_);
    drawn->addActions(letterActions_);
  }
  // The overview keeps the focus a click gives it: the tools' keys work there too, and its own
  // keys (the arrows, Ctrl+A, Delete) act on the levels just clicked.
  auto* focus = new FocusAfterClick(*lblSelect, this);
  focus->Watch({cmdAdd, cmdDelete, lvlScroller});
  for (QAction* action : toolActions_) focus->Watch({toolBar->widgetForAction(action)});
}

}  // namespace quilvo
