// The grid's keyboard: the focus it takes by a click and by Tab, the tools' keys there and never in
// the caption box, the cursor that the arrows move, Space and Enter as a press, Shift and the
// arrows as a stroke, and what a screen reader is told.
#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QTest>

#include <string>
#include <vector>

#include "editor_fixture.h"
#include "model/board_picture.h"
#include "model/tile_list.h"

namespace quilvo::testing {
namespace {

constexpr int T(int row, int column) { return TileAt(row, column); }

const std::string Blank = "..................";

class GridKeyboardTest : public EditorTest {
 public:
  void SetUp() override {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  QAction* Action(const char* name) { return Find<QAction>(name); }
  QUndoStack& Stack() { return window->Document().UndoStack(); }
  static QWidget* Focus() { return QApplication::focusWidget(); }
  // What a screen reader reads of the grid's focused cell: its name and whether it is painted.
  QString FocusedCell() {
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(overlay)->focusChild();
    if (!cell) return QStringLiteral("no cell");
    return cell->text(QAccessible::Name) + QStringLiteral(", ") +
           cell->text(QAccessible::Description);
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Focus(), key, modifiers);
  }
  void Keys(Qt::Key key, int times, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    for (int i = 0; i < times; ++i) Key(key, modifiers);
  }
  // Shift held down while an arrow key is pressed so many times, then let go, as a keyboard sends
  // it.
  void WithShiftHeld(Qt::Key key, int times) {
    QTest::keyPress(Focus(), Qt::Key_Shift);
    for (int i = 0; i < times; ++i) {
      QKeyEvent press(QEvent::KeyPress, key, Qt::ShiftModifier);
      QApplication::sendEvent(Focus(), &press);
      QKeyEvent release(QEvent::KeyRelease, key, Qt::ShiftModifier);
      QApplication::sendEvent(Focus(), &release);
    }
    QTest::keyRelease(Focus(), Qt::Key_Shift, Qt::ShiftModifier);
  }
  // The grid focused with the cursor on a tile, as the arrows take it there from the top left.
  void CursorTo(int tile) {
    overlay->setFocus();
    Keys(Qt::Key_Left, InteriorColumns);
    Keys(Qt::Key_Up, InteriorRows);
    Keys(Qt::Key_Right, TileColumn(tile) - 1);
    Keys(Qt::Key_Down, TileRow(tile) - 1);
    ASSERT_EQ(cells->OutlinedTile(), tile);
  }
  std::vector<std::string> Shown() const {
    return quilvo::Picture(levels().Level(levels().CurrentLevel()));
  }
  QString ActiveTool() {
    for (QAction* action : Find<QMenu>("toolsMenu")->actions()) {
      if (action->isChecked()) return action->objectName();
    }
    return {};
  }
};

TEST_F(GridKeyboardTest, AClickGivesTheGridTheFocusSoTypingThenNeverReachesTheCaption) {
  ASSERT_EQ(Focus(), caption);
  // A click as the user makes it: the toolkit gives the focus before the press arrives.
  QTest::mouseClick(
      overlay, Qt::LeftButton, Qt::NoModifier,
      QPoint(TileMiddleXTwips(T(3, 3)) / TwipsPerPixel, TileMiddleYTwips(T(3, 3)) / TwipsPerPixel));
  EXPECT_EQ(Focus(), overlay);
  EXPECT_EQ(PaintedTiles(), std::vector<int>{T(3, 3)});
  QTest::keyClicks(Focus(), "zz");
  EXPECT_EQ(caption->text(), "Quilvo Level File");
  EXPECT_EQ(levels().Caption(), "Quilvo Level File");
  EXPECT_EQ(Stack().count(), 1);

  // A tool's key there changes the tool; a click on the caption box gives it the focus back.
  QTest::keyClicks(Focus(), "l");
  EXPECT_EQ(ActiveTool(), "lineAction");
  QTest::mouseClick(caption, Qt::LeftButton);
  EXPECT_EQ(Focus(), caption);
}

TEST_F(GridKeyboardTest, TypingInTheCaptionNeverChangesTheTool) {
  Action("lineAction")->trigger();
  caption->setFocus();
  caption->end(false);
  QTest::keyClicks(caption, "tbelf");
  QTest::sendKeyEvent(QTest::Click, caption, Qt::Key_R, QStringLiteral("R"), Qt::ShiftModifier);
  EXPECT_EQ(caption->text(), "Quilvo Level FiletbelfR");
  EXPECT_EQ(ActiveTool(), "lineAction");
}

TEST_F(GridKeyboardTest, EachToolsKeyChoosesItWhileTheGridHasTheFocus) {
  overlay->setFocus();
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* tool;
  } keys[] = {{Qt::Key_B, Qt::NoModifier, "penAction"},
              {Qt::Key_E, Qt::NoModifier, "eraserAction"},
              {Qt::Key_L, Qt::NoModifier, "lineAction"},
              {Qt::Key_R, Qt::NoModifier, "rectangleAction"},
              {Qt::Key_R, Qt::ShiftModifier, "filledRectangleAction"},
              {Qt::Key_F, Qt::NoModifier, "fillAction"},
              {Qt::Key_T, Qt::NoModifier, "togglePenAction"}};
  for (const auto& k : keys) {
    Key(k.key, k.modifiers);
    EXPECT_EQ(ActiveTool(), k.tool);
  }
  EXPECT_EQ(Focus(), overlay);
  EXPECT_EQ(Stack().count(), 0);
}

// The overview, where the levels are chosen, takes the tools' keys too.
TEST_F(GridKeyboardTest, TheToolsKeysWorkInTheOverview) {
  QWidget* overview = Find<QWidget>("levelOverview");
  overview->setFocus();
  ASSERT_EQ(Focus(), overview);
  Key(Qt::Key_E);
  EXPECT_EQ(ActiveTool(), "eraserAction");
  Key(Qt::Key_R, Qt::ShiftModifier);
  EXPECT_EQ(ActiveTool(), "filledRectangleAction");
  EXPECT_EQ(Stack().count(), 0);
}

// With the keyboard alone: Tab goes round the controls to the grid, whose cursor starts at the
// interior's top left; the arrows move it and Space or Enter paints the tile under it.
TEST_F(GridKeyboardTest, TabReachesTheGridWhereTheArrowsAndSpacePaint) {
  const std::vector<QWidget*> order = {
      scroller, add, remove, overlay, Find<QWidget>("levelOverview"), caption};
  for (QWidget* next : order) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focus(), next) << next->objectName().toStdString();
  }
  Key(Qt::Key_Backtab);
  Key(Qt::Key_Backtab);
  ASSERT_EQ(Focus(), overlay);
  EXPECT_EQ(cells->OutlinedTile(), T(1, 1));
  EXPECT_EQ(overlay->accessibleName(), "Level grid");
  EXPECT_EQ(FocusedCell(), "Row 1, column 1, blank");

  Keys(Qt::Key_Right, 4);
  Keys(Qt::Key_Down, 2);
  EXPECT_EQ(cells->OutlinedTile(), T(3, 5));
  EXPECT_EQ(FocusedCell(), "Row 3, column 5, blank");
  Key(Qt::Key_Space);
  EXPECT_EQ(PaintedTiles(), std::vector<int>{T(3, 5)});
  EXPECT_EQ(FocusedCell(), "Row 3, column 5, painted");
  Key(Qt::Key_Left);
  Key(Qt::Key_Return);
  Key(Qt::Key_Right);
  Key(Qt::Key_Enter, Qt::KeypadModifier);  // clears it again
  QTest::keyPress(Focus(), Qt::Key_Space);
  QTest::simulateEvent(Focus(), true, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
  QTest::keyRelease(Focus(), Qt::Key_Space);  // held: one press, which paints it again
  EXPECT_EQ(PaintedTiles(), (std::vector<int>{T(3, 4), T(3, 5)}));
  EXPECT_EQ(Stack().count(), 4);
  EXPECT_EQ(PlainText(Action("undoAction")->text()), "Undo Paint");
  ExpectCellsShowCurrentLevel();
}

TEST_F(GridKeyboardTest, TheArrowsKeepTheCursorInTheInterior) {
  CursorTo(T(1, 1));
  Key(Qt::Key_Left);
  Key(Qt::Key_Up);
  EXPECT_EQ(cells->OutlinedTile(), T(1, 1));
  Keys(Qt::Key_Right, 30);
  Keys(Qt::Key_Down, 30);
  EXPECT_EQ(cells->OutlinedTile(), T(9, 18));
  EXPECT_EQ(FocusedCell(), "Row 9, column 18, blank");
  // The keys the grid has no use for go on to the window: Alt and an arrow still move between
  // levels.
  QTest::mouseClick(add, Qt::LeftButton);
  overlay->setFocus();
  Key(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(levels().CurrentLevel(), 0);
  EXPECT_EQ(cells->OutlinedTile(), T(9, 18));
  // Home and End go to the row's ends, PgUp and PgDn to the column's.
  CursorTo(T(4, 7));
  const struct {
    Qt::Key key;
    int tile;
  } jumps[] = {{Qt::Key_Home, T(4, 1)},
               {Qt::Key_End, T(4, 18)},
               {Qt::Key_PageUp, T(1, 18)},
               {Qt::Key_PageDown, T(9, 18)},
               {Qt::Key_Home, T(9, 1)}};
  for (const auto& jump : jumps) {
    Key(jump.key);
    EXPECT_EQ(cells->OutlinedTile(), jump.tile) << QKeySequence(jump.key).toString().toStdString();
  }
  // With Shift, a stroke paints the way there.
  CursorTo(T(3, 3));
  WithShiftHeld(Qt::Key_End, 1);
  EXPECT_EQ(Shown()[2], "..################");
  EXPECT_EQ(PlainText(Action("undoAction")->text()), "Undo Paint");
}

// Shift and the arrows paint as a drag does, from the cursor's tile on: one step while Shift is
// held.
TEST_F(GridKeyboardTest, ShiftAndTheArrowsPaintAlongAsAStroke) {
  const struct {
    const char* tool;
    std::string before;  // row 2
    std::string after;   // after a stroke of four tiles, then one on to the end of the row
    const char* undoText;
  } cases[] = {
      {"togglePenAction", Blank, ".#################", "Undo Paint"},
      {"togglePenAction", ".#................", ".....#############", "Undo Paint"},
      {"penAction", "..#...............", ".#################", "Undo Paint"},
      {"eraserAction", "##################", "#.................", "Undo Erase"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tool) + " on " + c.before);
    EditorHarness fresh;
    std::swap(static_cast<EditorHarness&>(*this), fresh);
    SetUp();
    const std::vector<std::string> before = {Blank, c.before, Blank, Blank, Blank,
                                             Blank, Blank,    Blank, Blank};
    window->Document().PasteLevel(Board(before));
    const int first = Stack().index();
    Action(c.tool)->trigger();
    CursorTo(T(2, 2));
    WithShiftHeld(Qt::Key_Right, 3);
    EXPECT_EQ(Shown()[1], c.after.substr(0, 5) + c.before.substr(5));
    EXPECT_EQ(Stack().index(), first + 1);
    EXPECT_EQ(PlainText(Action("undoAction")->text()), c.undoText);
    // The next is a step of its own, for the Toggle Pen from the colour of its own first tile.
    Key(Qt::Key_Right);
    WithShiftHeld(Qt::Key_Right, 30);
    EXPECT_EQ(Shown()[1], c.after);
    EXPECT_EQ(Stack().index(), first + 2);
    Stack().undo();
    Stack().undo();
    EXPECT_EQ(Shown(), before);
  }
}

// Line and the rectangles: Space on the first tile, the arrows, Space on the second; the shape
// shows as a preview in between, and Escape gives it up.
// Shift+Space (or Shift+Enter) is the right button: the Pen clears a tile, a shape clears its
// tiles, begun and ended with either key.
TEST_F(GridKeyboardTest, ShiftAndSpaceClearAsTheRightButtonDoes) {
  ReplacePack([](LevelSet& pack) {
    for (int column = 1; column <= 6; ++column) pack.SetTile(0, T(2, column), PaintedColour);
  });
  Action("penAction")->trigger();
  CursorTo(T(2, 1));
  Key(Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(PaintedTiles(), (std::vector<int>{T(2, 2), T(2, 3), T(2, 4), T(2, 5), T(2, 6)}));
  EXPECT_EQ(PlainText(Action("undoAction")->text()), "Undo Erase");
  Action("lineAction")->trigger();
  Key(Qt::Key_Right);
  Key(Qt::Key_Return, Qt::ShiftModifier);
  Keys(Qt::Key_Right, 3);
  EXPECT_EQ(cells->PreviewColour(), BlankColour);
  Key(Qt::Key_Space);
  EXPECT_EQ(PaintedTiles(), std::vector<int>{T(2, 6)});
  EXPECT_EQ(PlainText(Action("undoAction")->text()), "Undo Line");
}

TEST_F(GridKeyboardTest, SpaceDrawsAShapeBetweenTwoTilesAndEscapeCancelsIt) {
  Action("lineAction")->trigger();
  CursorTo(T(2, 2));
  Key(Qt::Key_Space);
  Keys(Qt::Key_Right, 3);
  Key(Qt::Key_Down);
  EXPECT_EQ(cells->Preview().count(), 4u);
  EXPECT_TRUE(PaintedTiles().empty());
  Key(Qt::Key_Space);
  EXPECT_EQ(PaintedTiles(), (std::vector<int>{T(2, 2), T(2, 3), T(3, 4), T(3, 5)}));
  EXPECT_TRUE(cells->Preview().none());
  EXPECT_EQ(PlainText(Action("undoAction")->text()), "Undo Line");

  Key(Qt::Key_R);
  Key(Qt::Key_Space);
  Keys(Qt::Key_Down, 3);
  EXPECT_TRUE(cells->Preview().any());
  Key(Qt::Key_Escape);
  EXPECT_TRUE(cells->Preview().none());
  Key(Qt::Key_Space);  // begins another rectangle, which Tab away gives up too
  Key(Qt::Key_Right);
  Key(Qt::Key_Tab);
  EXPECT_TRUE(cells->Preview().none());
  EXPECT_EQ(Stack().count(), 1);

  caption->setFocus();
  Key(Qt::Key_F);  // not the grid's: the caption box has the focus now
  EXPECT_EQ(ActiveTool(), "rectangleAction");
  overlay->setFocus();
  Key(Qt::Key_F);
  Key(Qt::Key_Space);
  EXPECT_EQ(PaintedTiles().size(), std::size_t{InteriorTileCount});
  EXPECT_EQ(PlainText(Action("undoAction")->text()), "Undo Fill");
}

}  // namespace
}  // namespace quilvo::testing
