// The drawing tools: the Tools menu and the tool bar, the grid's mouse input handed to the active
// tool, and the grid's keyboard: its focus, the cursor, the arrow keys, Space and Enter.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <utility>

#include "editor/tools/drawing_tools.h"
#include "editor/tools/tool_icons.h"
#include "editor/views/cell_array.h"
#include "editor/views/level_overview.h"
#include "editor/views/overlay_label.h"
#include "editor/window/frm_main.h"
#include "model/tile_list.h"

namespace quilvo {

namespace {
struct ToolItem {
  ToolKind kind;
  const char* name;
  const char* text;
  QKeyCombination key;
  const char* tip;  // for the status bar, short enough to fit beside its labels
};

const ToolItem ToolItems[] = {
    {ToolKind::TogglePen, "togglePenAction", "Toggle Pen", QKeyCombination(Qt::Key_T),
     "Paints, or clears when the first tile is painted"},
    {ToolKind::Pen, "penAction", "Pen", QKeyCombination(Qt::Key_B),
     "Paints; the right button clears"},
    {ToolKind::Eraser, "eraserAction", "Eraser", QKeyCombination(Qt::Key_E),
     "Clears, with either button"},
    {ToolKind::Line, "lineAction", "Line", QKeyCombination(Qt::Key_L),
     "Straight line from tile to tile; right button clears"},
    {ToolKind::Rectangle, "rectangleAction", "Rectangle", QKeyCombination(Qt::Key_R),
     "Outline from corner to corner; right button clears"},
    {ToolKind::FilledRectangle, "filledRectangleAction", "Filled Rectangle",
     QKeyCombination(Qt::SHIFT, Qt::Key_R), "Area from corner to corner; right button clears"},
    {ToolKind::Fill, "fillAction", "Fill", QKeyCombination(Qt::Key_F),
     "Gives the clicked tile's region the other colour"},
};
static_assert(std::size(ToolItems) == ToolCount);
}  // namespace

void frmMain::CreateToolsMenu() {
  toolsMenu_ = menuBar()->addMenu(QStringLiteral("&Tools"));
  toolsMenu_->setObjectName(QStringLiteral("toolsMenu"));
  auto* group = new QActionGroup(this);  // exclusive: one tool is active
  for (const ToolItem& item : ToolItems) {
    auto* action = new QAction(ToolIcon(item.kind), QString::fromLatin1(item.text), group);
    action->setObjectName(QString::fromLatin1(item.name));
    action->setCheckable(true);
    action->setChecked(item.kind == ToolKind::TogglePen);
    action->setShortcut(QKeySequence(item.key));
    // Only where the tools' input goes: never while the caption is being typed.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    action->setToolTip(QStringLiteral("%1 (%2)").arg(
        action->text(), action->shortcut().toString(QKeySequence::NativeText)));
    action->setStatusTip(QString::fromLatin1(item.tip));
    const ToolKind kind = item.kind;
    connect(action, &QAction::toggled, this, [this, kind](bool checked) {
      if (!checked) return;
      EndKeyStroke();
      tools_->SetActive(kind);
    });
    toolActions_.push_back(action);
  }
  toolsMenu_->addActions(toolActions_);
}

void frmMain::CreateTools() {
  tools_ = std::make_unique<DrawingTools>(document_, *lblLevel);

  toolBar_ = addToolBar(QStringLiteral("Tools"));
  toolBar_->setObjectName(QStringLiteral("toolBar"));
  toolBar_->setMovable(false);
  toolBar_->setIconSize(QSize(16, 16));
  toolBar_->addActions(toolActions_);

  // The grid takes the focus by a click or by Tab; then it has the tools' keys, a keyboard
  // cursor and the keys that move it and draw.
  lblSelect->setFocusPolicy(Qt::StrongFocus);
  setTabOrder(cmdDelete, lblSelect);  // after Delete, before the overview
  lblSelect->setAccessibleName(QStringLiteral("Level grid"));
  AddToolActions(lblSelect);
  AddToolActions(overview_);  // the keys work where the levels are chosen too
  lblSelect->KeyDown = [this](int key, int shift, bool repeat) {
    return GridKeyDown(key, shift, repeat);
  };
  lblSelect->KeyUp = [this](int key) { GridKeyUp(key); };
  lblSelect->FocusChanged = [this](bool focused) { GridFocusChanged(focused); };
}

void frmMain::AddToolActions(QWidget* widget) { widget->addActions(toolActions_); }

void frmMain::lblSelect_MouseUp(int Button, int, double X, double Y) {
  if (Button == 0) return;
  tools_->Active().Release(Button, NearestInteriorTile(X, Y));
  EndStroke();
}

int frmMain::NearestInteriorTile(double X, double Y) const {
  const std::int16_t t = PaintableTileAt(X, Y);
  if (t != -1) return t;
  if (!std::isfinite(X) || !std::isfinite(Y)) return -1;
  // Off the interior: the row and column of the cell pitch that holds the point, kept within the
  // interior.
  const auto nearest = [](double overlayTwips, double overlayOrigin, int count) {
    const double pitch = std::floor((overlayTwips + overlayOrigin - CellOriginTwips) /
                                    static_cast<double>(CellPitchTwips));
    return static_cast<int>(std::clamp(pitch, 1.0, static_cast<double>(count)));
  };
  return TileAt(nearest(Y, lblSelect->Top(), InteriorRows),
                nearest(X, lblSelect->Left(), InteriorColumns));
}

void frmMain::OutlineTile(int tile) {
  lblLevel->SetOutlinedTile(tile);
  if (tile != -1) keyCursor_ = tile;
}

void frmMain::GridPointerLeft() {
  // The focused grid keeps showing its keyboard cursor.
  lblLevel->SetOutlinedTile(lblSelect->hasFocus() ? keyCursor_ : -1);
}

void frmMain::GridFocusChanged(bool focused) {
  if (focused) {
    if (lblLevel->OutlinedTile() == -1) lblLevel->SetOutlinedTile(keyCursor_);
    DescribeCursor();
    return;
  }
  EndKeyStroke();
  // A shape begun with the keyboard cannot be finished without it.
  if (tools_->Active().Drawing()) tools_->Active().Cancel();
  if (!lblSelect->underMouse()) lblLevel->SetOutlinedTile(-1);
}

int frmMain::CursorTile() const {
  const int outlined = lblLevel->OutlinedTile();
  return outlined != -1 ? outlined : keyCursor_;
}

bool frmMain::GridKeyDown(int key, int shift, bool repeat) {
  // A modifier pressed alone is not another key: it ends no stroke.
  if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
      key == Qt::Key_AltGr) {
    return false;
  }
  DrawingTool& tool = tools_->Active();
  const bool plain = shift == 0;
  const bool shifted = shift == 1;
  int rowStep = 0;
  int columnStep = 0;
  switch (key) {
    case Qt::Key_Left:
      columnStep = -1;
      break;
    case Qt::Key_Right:
      columnStep = 1;
      break;
    case Qt::Key_Up:
      rowStep = -1;
      break;
    case Qt::Key_Down:
      rowStep = 1;
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      if (!plain) break;
      // Held down, the key presses once: a Toggle Pen's tile would flicker.
      if (repeat) return true;
      EndKeyStroke();
      // A press and a release of the left button on the cursor's tile; a shape takes two, one
      // at each end.
      const int tile = CursorTile();
      if (!tools_->ActiveIsShape()) {
        tool.Press(LeftButton, tile);
        tool.Release(LeftButton, tile);
      } else if (tool.Drawing()) {
        tool.Release(LeftButton, tile);
      } else {
        tool.Press(LeftButton, tile);
      }
      DescribeCursor();
      return true;
    }
    case Qt::Key_Escape:
      if (!plain || !tool.Drawing()) break;
      tool.Cancel();
      return true;
    default:
      break;
  }
  if ((rowStep == 0 && columnStep == 0) || !(plain || shifted)) {
    EndKeyStroke();
    return false;
  }
  const int from = CursorTile();
  const int to = TileAt(std::clamp(TileRow(from) + rowStep, 1, InteriorRows),
                        std::clamp(TileColumn(from) + columnStep, 1, InteriorColumns));
  if (shifted && tools_->ActiveIsStroke()) {
    // Shift and the arrows paint as a drag does, from the cursor's tile on: one stroke while
    // Shift is held.
    if (!keyStroke_) {
      if (!std::exchange(inStroke_, true)) document_.BeginStroke();
      tool.Press(LeftButton, from);
      keyStroke_ = true;
    }
    const int passed[] = {to};
    if (to != from) tool.Move(passed, to);
  } else {
    EndKeyStroke();
    // A shape's end follows the cursor.
    if (tool.Drawing() && to != from) tool.Move({}, to);
  }
  OutlineTile(to);
  DescribeCursor();
  return true;
}

void frmMain::GridKeyUp(int key) {
  // Letting Shift go ends the stroke, as letting the button go ends a drag.
  if (key == Qt::Key_Shift) EndKeyStroke();
}

void frmMain::EndKeyStroke() {
  if (!keyStroke_) return;
  keyStroke_ = false;
  tools_->Active().Release(LeftButton, CursorTile());
  EndStroke();
}

void frmMain::DescribeCursor() {
  const int tile = CursorTile();
  lblSelect->setAccessibleDescription(QStringLiteral("Row %1, column %2, %3")
                                          .arg(TileRow(tile))
                                          .arg(TileColumn(tile))
                                          .arg(document_.CurrentTiles()[tile] == BlankColour
                                                   ? QStringLiteral("blank")
                                                   : QStringLiteral("painted")));
}

}  // namespace quilvo
