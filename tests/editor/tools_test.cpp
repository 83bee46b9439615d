// The drawing tools through the window: each tool's drags and presses with either button on small
// boards, each checked against the board it must give and undone and redone; the preview of a
// shape and its cancel; the Tools menu and the tool bar.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QToolBar>

#include <functional>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "model/board_picture.h"
#include "model/tile_list.h"

namespace quilvo::testing {
namespace {

// Rows and columns count from 1 on the interior, which is 9 rows of 18, so row 0, row 10, column 0
// and column 19 are the ring. The strings of a board count from 0: T(2, 3) is the character at
// index 2 of the string at index 1.
constexpr int T(int row, int column) { return TileAt(row, column); }

using BoardRows = std::vector<std::string>;

const std::string Blank = "..................";
const std::string Full = "##################";
// These globals are built in the order they are written, and the table of cases further down
// copies them, so Blank and Full must stay above the boards and the boards above the table.
const BoardRows BlankBoard(9, Blank);
const BoardRows FullBoard(9, Full);

// A drag from the centre of the first tile over the centres of the others, released on the last;
// one tile is a click. Ring tiles stand for points off the interior.
struct Drag {
  Qt::MouseButton button;
  // Must hold at least one tile, since the first is pressed and the last released without a check.
  // The tiles between are only where the pointer stops, so a tool that draws strokes has to join
  // them itself.
  std::vector<int> tiles;
};

// Adds the drawing vocabulary to the window fixture. The tests work through the window's actions
// and mouse events and read the result from the levels and the undo stack, so a tool is tested
// together with its wiring.
class ToolsTest : public EditorTest {
 public:
  QAction* Action(const char* name) { return Find<QAction>(name); }
  QUndoStack& Stack() { return window->Document().UndoStack(); }
  void Choose(const char* tool) { Action(tool)->trigger(); }
  void DragAlong(const Drag& drag) {
    PressTile(drag.tiles.front(), drag.button);
    // Begins at 1 because the press was on tile 0. A click therefore sends no move at all, and a
    // tool must do its work from the press and release alone.
    for (std::size_t i = 1; i < drag.tiles.size(); ++i) {
      Move(TileX(drag.tiles[i]), TileY(drag.tiles[i]), drag.button);
    }
    Release(TileX(drag.tiles.back()), TileY(drag.tiles.back()), drag.button);
  }
  // The current level's interior as a picture.
  BoardRows Shown() const { return quilvo::Picture(levels().Level(levels().CurrentLevel())); }
  // Level 0 made to hold the board, by a step of its own when it is not blank.
  void Start(const BoardRows& board) {
    window->Document().PasteLevel(Board(board));
    ASSERT_EQ(Shown(), board);
  }
};

// One row of the table: a starting board, the drags made on it with a single tool, and what the
// board and the undo stack must hold afterwards.
struct ToolCase {
  const char* name;
  const char* tool;  // the tool's action
  BoardRows before;
  // Made in order on the same board, so a later drag meets what the earlier ones drew.
  std::vector<Drag> drags;
  BoardRows after;
  // The test undoes and redoes exactly this many steps, so a wrong count also breaks the
  // comparison with the board before.
  int steps;             // one for each drag that changes a tile
  const char* undoText;  // of the last step
};

// GoogleTest finds this by the parameter's type and prints the case's name in a failure instead of
// the bytes of the struct.
void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.name; }

const ToolCase ToolCases[] = {
    {"TogglePenLeftFromBlankPaints",
     "togglePenAction",
     BlankBoard,
     {{Qt::LeftButton, {T(1, 1), T(1, 2), T(1, 3)}}},
     {"###...............", Blank, Blank, Blank, Blank, Blank, Blank, Blank, Blank},
     1,
     "Undo Paint"},
    {"TogglePenLeftFromPaintedClears",
     "togglePenAction",
     {"####..............", Blank, Blank, Blank, Blank, Blank, Blank, Blank, Blank},
     {{Qt::LeftButton, {T(1, 2), T(1, 3)}}},
     {"#..#..............", Blank, Blank, Blank, Blank, Blank, Blank, Blank, Blank},
     1,
     "Undo Paint"},
    {"TogglePenRightChangesOneTile",
     "togglePenAction",
     BlankBoard,
     {{Qt::RightButton, {T(2, 2), T(2, 3), T(2, 4)}}},
     {Blank, ".#................", Blank, Blank, Blank, Blank, Blank, Blank, Blank},
     1,
     "Undo Paint"},
    {"PenLeftFromPaintedPaints",
     "penAction",
     {"##................", Blank, Blank, Blank, Blank, Blank, Blank, Blank, Blank},
     {{Qt::LeftButton, {T(1, 2), T(1, 3), T(1, 4)}}},
     {"####..............", Blank, Blank, Blank, Blank, Blank, Blank, Blank, Blank},
     1,
     "Undo Paint"},
    {"PenRightFromBlankErases",
     "penAction",
     {Blank, Full, Blank, Blank, Blank, Blank, Blank, Blank, Blank},
     {{Qt::RightButton, {T(1, 3), T(2, 3), T(3, 3), T(3, 4)}}},
     {Blank, "##.###############", Blank, Blank, Blank, Blank, Blank, Blank, Blank},
     1,
     "Undo Erase"},
    {"EraserLeftFromBlankClears",
     "eraserAction",
     {Blank, Full, Blank, Blank, Blank, Blank, Blank, Blank, Blank},
     {{Qt::LeftButton, {T(1, 5), T(2, 5), T(3, 5)}}},
     {Blank, "####.#############", Blank, Blank, Blank, Blank, Blank, Blank, Blank},
     1,
     "Undo Erase"},
    {"EraserRightFromPaintedClearsTooAndLeavesNoGap",
     "eraserAction",
     {Blank, Full, Blank, Blank, Blank, Blank, Blank, Blank, Blank},
     {{Qt::RightButton, {T(2, 1), T(2, 18)}}},
     BlankBoard,
     1,
     "Undo Erase"},
    {"EraserAtTheCorners",
     "eraserAction",
     {"#................#", Blank, Blank, Blank, Blank, Blank, Blank, Blank, "#................#"},
     {{Qt::LeftButton, {T(1, 1)}},
      {Qt::LeftButton, {T(1, 18)}},
      {Qt::LeftButton, {T(9, 1)}},
      {Qt::LeftButton, {T(9, 18)}}},
     BlankBoard,
     4,
     "Undo Erase"},
    {"LineAlongARowFromAPaintedTilePaints",
     "lineAction",
     {Blank, Blank, Blank, Blank, "#.................", Blank, Blank, Blank, Blank},
     {{Qt::LeftButton, {T(5, 1), T(5, 10), T(5, 18)}}},
     {Blank, Blank, Blank, Blank, Full, Blank, Blank, Blank, Blank},
     1,
     "Undo Line"},
    {"LineRightFromCornerToCornerErases",
     "lineAction",
     FullBoard,
     {{Qt::RightButton, {T(1, 1), T(5, 5), T(9, 18)}}},
     {"..################", "##..##############", "####..############", "######..##########",
      "########..########", "##########..######", "############..####", "##############..##",
      "################.."},
     1,
     "Undo Line"},
    {"LineDraggedOffTheInteriorEndsAtItsNearestTile",
     "lineAction",
     BlankBoard,
     {{Qt::LeftButton, {T(5, 9), T(10, 19)}}},
     {Blank, Blank, Blank, Blank, "........##........", "..........##......", "............##....",
      "..............##..", "................##"},
     1,
     "Undo Line"},
    // One line into each octant from the middle, each a step of its own.
    {"LinesOfEveryOctant",
     "lineAction",
     BlankBoard,
     {{Qt::LeftButton, {T(5, 9), T(7, 16)}},
      {Qt::LeftButton, {T(5, 9), T(9, 10)}},
      {Qt::LeftButton, {T(5, 9), T(9, 8)}},
      {Qt::LeftButton, {T(5, 9), T(7, 2)}},
      {Qt::LeftButton, {T(5, 9), T(3, 2)}},
      {Qt::LeftButton, {T(5, 9), T(1, 8)}},
      {Qt::LeftButton, {T(5, 9), T(1, 10)}},
      {Qt::LeftButton, {T(5, 9), T(3, 16)}}},
     {".......#.#........", ".......#.#........", ".##....##.....##..", "...####.#.####....",
      ".......###........", "...####.#.####....", ".##....##.....##..", ".......#.#........",
      ".......#.#........"},
     8,
     "Undo Line"},
    {"RectangleFromCornerToCornerIsTheOutline",
     "rectangleAction",
     BlankBoard,
     {{Qt::LeftButton, {T(1, 1), T(5, 9), T(9, 18)}}},
     {Full, "#................#", "#................#", "#................#", "#................#",
      "#................#", "#................#", "#................#", Full},
     1,
     "Undo Rectangle"},
    {"RectangleRightDrawnBackwardsErasesTheOutline",
     "rectangleAction",
     FullBoard,
     {{Qt::RightButton, {T(4, 8), T(2, 3)}}},
     {Full, "##......##########", "##.####.##########", "##......##########", Full, Full, Full,
      Full, Full},
     1,
     "Undo Rectangle"},
    {"RectangleMiddleErasesAsTheRightButtonDoes",
     "rectangleAction",
     FullBoard,
     {{Qt::MiddleButton, {T(2, 3), T(4, 8)}}},
     {Full, "##......##########", "##.####.##########", "##......##########", Full, Full, Full,
      Full, Full},
     1,
     "Undo Rectangle"},
    {"RectangleOfOneTileInTheCorner",
     "rectangleAction",
     BlankBoard,
     {{Qt::LeftButton, {T(9, 18)}}},
     {Blank, Blank, Blank, Blank, Blank, Blank, Blank, Blank, ".................#"},
     1,
     "Undo Rectangle"},
    {"FilledRectangleLeftPaintsTheArea",
     "filledRectangleAction",
     BlankBoard,
     {{Qt::LeftButton, {T(2, 2), T(3, 3), T(4, 5)}}},
     {Blank, ".####.............", ".####.............", ".####.............", Blank, Blank, Blank,
      Blank, Blank},
     1,
     "Undo Rectangle"},
    {"FilledRectangleRightInTheCornerClearsTheArea",
     "filledRectangleAction",
     FullBoard,
     {{Qt::RightButton, {T(8, 17), T(9, 18)}}},
     {Full, Full, Full, Full, Full, Full, Full, "################..", "################.."},
     1,
     "Undo Rectangle"},
    {"FillBoundedByWallsPaintsTheInside",
     "fillAction",
     {Blank, "..########........", "..#......#........", "..#......#........", "..#......#........",
      "..########........", Blank, Blank, Blank},
     {{Qt::LeftButton, {T(4, 6)}}},
     {Blank, "..########........", "..########........", "..########........", "..########........",
      "..########........", Blank, Blank, Blank},
     1,
     "Undo Fill"},
    {"FillThatLeaksPaintsTheWholeInterior",
     "fillAction",
     {Blank, "..########........", "..#......#........", "..#......#........", "..#......#........",
      "..###.####........", Blank, Blank, Blank},
     {{Qt::RightButton, {T(4, 6)}}},
     FullBoard,
     1,
     "Undo Fill"},
    // The tile that touches the walls only at a corner is a region of its own.
    {"FillOnAPaintedTileClearsItsRegion",
     "fillAction",
     {Blank, "..########........", "..#......#........", "..#......#........", "..#......#........",
      "..########........", "..........#.......", Blank, Blank},
     {{Qt::LeftButton, {T(2, 3)}}},
     {Blank, Blank, Blank, Blank, Blank, Blank, "..........#.......", Blank, Blank},
     1,
     "Undo Fill"},
    {"FillOfTheWholeBlankInteriorFromACorner",
     "fillAction",
     BlankBoard,
     {{Qt::LeftButton, {T(9, 18)}}},
     FullBoard,
     1,
     "Undo Fill"},
};

// Joins the helpers to the table, so that a new tool case needs only a new row and no new test
// body.
class ToolCaseTest : public ToolsTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(ToolCaseTest, GivesTheBoardAndUndoesAndRedoesIt) {
  const ToolCase& c = GetParam();
  Start(c.before);
  Choose(c.tool);
  if (std::string(c.tool) == "fillAction") {
    // Hovered first, the fill previews the region the press then changes, in the colour it takes.
    const int tile = c.drags.front().tiles.front();
    Move(TileX(tile), TileY(tile), Qt::NoButton);
    const LevelTiles before = levels().Level(levels().CurrentLevel());
    const LevelTiles after = Board(c.after);
    TileMask changed;
    for (int t = 0; t < TileCount; ++t) {
      if ((before[t] == BlankColour) != (after[t] == BlankColour)) changed.set(t);
    }
    EXPECT_EQ(cells->Preview(), changed);
    EXPECT_EQ(cells->PreviewColour(), FlippedColour(before[tile]));
  }
  const int first = Stack().index();
  for (const Drag& drag : c.drags) DragAlong(drag);
  EXPECT_EQ(Shown(), c.after);
  ExpectCellsShowCurrentLevel();
  EXPECT_TRUE(cells->Preview().none());
  ASSERT_EQ(Stack().index(), first + c.steps);
  EXPECT_EQ(PlainText(Action("undoAction")->text()), c.undoText);

  for (int i = 0; i < c.steps; ++i) Stack().undo();
  EXPECT_EQ(Shown(), c.before);
  ExpectCellsShowCurrentLevel();
  for (int i = 0; i < c.steps; ++i) Stack().redo();
  EXPECT_EQ(Shown(), c.after);
  ExpectCellsShowCurrentLevel();
}

// The name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Tools, ToolCaseTest, ::testing::ValuesIn(ToolCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// With Shift held while dragging, a line keeps to the nearest multiple of 45° and a rectangle to a
// square, each as far as the interior lets it go; the release ends it there too.
TEST_F(ToolsTest, ShiftKeepsALineTo45DegreesAndARectangleToASquare) {
  struct Case {
    const char* tool;
    int from;
    int to;  // where the pointer is let go
    BoardRows after;
  };
  const Case cases[] = {
      {"lineAction",
       T(2, 2),
       T(3, 9),
       {Blank, ".########.........", Blank, Blank, Blank, Blank, Blank, Blank, Blank}},
      {"lineAction",
       T(2, 2),
       T(8, 3),
       {Blank, ".#................", ".#................", ".#................",
        ".#................", ".#................", ".#................", ".#................",
        Blank}},
      // A diagonal as long as the longer side.
      {"lineAction",
       T(1, 1),
       T(4, 3),
       {"#.................", ".#................", "..#...............", "...#..............",
        Blank, Blank, Blank, Blank, Blank}},
      {"lineAction",
       T(7, 2),
       T(1, 8),
       {".......#..........", "......#...........", ".....#............", "....#.............",
        "...#..............", "..#...............", ".#................", Blank, Blank}},
      {"rectangleAction",
       T(2, 2),
       T(3, 5),
       {Blank, ".####.............", ".#..#.............", ".#..#.............",
        ".####.............", Blank, Blank, Blank, Blank}},
      // The square as large as the interior lets it: three rows down from row 6.
      {"filledRectangleAction",
       T(6, 16),
       T(9, 5),
       {Blank, Blank, Blank, Blank, Blank, "............####..", "............####..",
        "............####..", "............####.."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tool) + " to " + std::to_string(c.to));
    EditorHarness fresh;
    fresh.Find<QAction>(c.tool)->trigger();
    fresh.PressTile(c.from);
    fresh.Mouse(QEvent::MouseMove, TileX(c.to), TileY(c.to), Qt::NoButton, Qt::LeftButton,
                Qt::ShiftModifier);
    fresh.Mouse(QEvent::MouseButtonRelease, TileX(c.to), TileY(c.to), Qt::LeftButton, Qt::NoButton,
                Qt::ShiftModifier);
    EXPECT_EQ(quilvo::Picture(fresh.levels().Level(0)), c.after);
  }
}

// A press on the ring, or off the grid, begins nothing, whatever tool and button.
TEST_F(ToolsTest, APressOffTheInteriorBeginsNothingWithAnyTool) {
  // T(5, 5) is painted and T(6, 6) is blank. The drags below cross both, so a stroke begun by
  // mistake would show whether it paints or clears.
  const BoardRows board = {Blank, Blank, Blank, Blank, "....#.............",
                           Blank, Blank, Blank, Blank};
  Start(board);
  const int first = Stack().index();
  for (const char* tool : {"togglePenAction", "penAction", "eraserAction", "lineAction",
                           "rectangleAction", "filledRectangleAction", "fillAction"}) {
    SCOPED_TRACE(tool);
    Choose(tool);
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
      // Starts on the ring above the grid's interior and then enters it: coming in with the button
      // held must not begin a stroke late.
      DragAlong({button, {T(0, 5), T(5, 5), T(6, 6)}});
      DragAlong({button, {T(5, 0), T(5, 5)}});
      // Here the press is outside the grid altogether, where no tile lies under the pointer, and
      // the move then lands on the painted tile.
      Press(-50, -50, button);
      Move(TileX(T(5, 5)), TileY(T(5, 5)), button);
      Release(TileX(T(5, 5)), TileY(T(5, 5)), button);
    }
    EXPECT_EQ(Shown(), board);
    // The index is compared as well as the board, since an empty step would leave the tiles right
    // but give the user an undo that does nothing.
    EXPECT_EQ(Stack().index(), first);
    EXPECT_TRUE(cells->Preview().none());
  }
}

// Strokes of two tools, or two shapes one after the other, are steps of their own even on the same
// tiles and colour; a shape that changes no tile is no step.
TEST_F(ToolsTest, EachStrokeAndEachShapeIsAStepOfItsOwn) {
  // No tool has been chosen yet, so this stroke is the toggle pen's, which is active when the
  // window opens.
  DragAlong({Qt::LeftButton, {T(1, 1), T(1, 2)}});
  Choose("penAction");
  DragAlong({Qt::LeftButton, {T(1, 3), T(1, 4)}});
  Choose("lineAction");
  DragAlong({Qt::LeftButton, {T(2, 1), T(2, 2)}});
  DragAlong({Qt::LeftButton, {T(3, 1), T(3, 2)}});
  // Two strokes and two lines. Both strokes paint row 1 and both lines paint with the same tool,
  // the cases where merging steps would be most tempting.
  EXPECT_EQ(Stack().count(), 4);
  DragAlong({Qt::LeftButton, {T(3, 1), T(3, 2)}});  // painted already
  Choose("rectangleAction");
  DragAlong({Qt::RightButton, {T(9, 1), T(8, 2)}});  // blank already
  EXPECT_EQ(Stack().count(), 4);
  // Takes back only the line in row 3. Row 2 stays painted, which it would not if the two lines
  // had shared a step.
  Stack().undo();
  EXPECT_EQ(Shown(), (BoardRows{"####..............", "##................", Blank, Blank, Blank,
                                Blank, Blank, Blank, Blank}));
}

// While a shape is dragged it shows over the cells and the level is as it was; each move repaints
// the cells whose look changes and no others.
TEST_F(ToolsTest, AShapeShowsAsAPreviewThatRepaintsOnlyWhatChanged) {
  Choose("lineAction");
  PressTile(T(5, 1));
  Move(TileX(T(5, 5)), TileY(T(5, 5)));
  // Built by hand from columns 1 to 5. The pointer jumped from the first to the last, so the tiles
  // between come from the line itself.
  TileMask line;
  for (int column = 1; column <= 5; ++column) line.set(T(5, column));
  EXPECT_EQ(cells->Preview(), line);
  EXPECT_EQ(cells->PreviewColour(), PaintedColour);
  // The preview must live apart from the level: until the release the tiles stay blank and nothing
  // is on the undo stack.
  EXPECT_EQ(Shown(), BlankBoard);
  EXPECT_EQ(Stack().count(), 0);
  ExpectCellsShowCurrentLevel();

  // The preview's cells are a light red, the others keep their navy.
  QApplication::processEvents();
  const QImage image = cells->grab().toImage();
  // A cell is 24 pixels wide and high and a grid row holds 20 tiles, the ring included. T(5, 3) is
  // thus read at x = 24 * 3 + 12 = 84 and y = 24 * 5 + 12 = 132, well away from the cell's edges.
  // The pixel is read without scaling, so this expects a device pixel ratio of 1.
  const auto middle = [&](int tile) {
    return image.pixelColor(24 * (tile % 20) + 12, 24 * (tile / 20) + 12);
  };
  EXPECT_EQ(middle(T(5, 3)), QColor(255, 127, 127));
  EXPECT_EQ(middle(T(5, 6)), QColor(0, 0, 128));

  // Gathers the regions of the paint events sent to the cells. It returns false so that the events
  // still reach the widget and the cells are really painted.
  struct Recorder : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
      return false;
    }
    QRegion painted;
  } recorder;
  cells->installEventFilter(&recorder);
  Move(TileX(T(5, 6)), TileY(T(5, 6)));
  // Repaints asked for by the move are queued, so they reach the recorder only when events are
  // processed. The filter comes off before the release, whose own repaints are not part of the
  // check.
  QApplication::processEvents();
  cells->removeEventFilter(&recorder);
  // The cell the line reaches, and the one the pointer's outline leaves.
  const auto pixels = [](int tile) { return QRect(24 * (tile % 20), 24 * (tile / 20), 25, 25); };
  // Regions compare by the area they cover, so it does not matter how many paint events there
  // were. The test fails if columns 1 to 4, already in the preview, are painted again, and also if
  // too little is.
  EXPECT_EQ(recorder.painted, QRegion(pixels(T(5, 5))) + QRegion(pixels(T(5, 6))));

  Release(TileX(T(5, 6)), TileY(T(5, 6)));
  EXPECT_TRUE(cells->Preview().none());
  EXPECT_EQ(Shown(), (BoardRows{Blank, Blank, Blank, Blank, "######............", Blank, Blank,
                                Blank, Blank}));
}

// Escape, another button or another tool during the drag gives the shape up: no change, no step,
// and the release after it draws nothing.
TEST_F(ToolsTest, EscapeAnotherButtonOrAnotherToolCancelsAShape) {
  // Each run chooses the rectangle anew and must leave the board blank and the stack empty, which
  // lets the runs share one window. The assertion inside leaves only the lambda, so the remaining
  // ways to cancel are still tried.
  const auto cancels = [&](const char* how, const std::function<void()>& cancel) {
    SCOPED_TRACE(how);
    Choose("rectangleAction");
    PressTile(T(2, 2));
    Move(TileX(T(6, 9)), TileY(T(6, 9)));
    ASSERT_TRUE(cells->Preview().any());
    cancel();
    EXPECT_TRUE(cells->Preview().none());
    // The drag goes on after the cancel to a new tile. A shape that was only hidden would come
    // back in the preview here or be drawn by the release.
    Move(TileX(T(7, 9)), TileY(T(7, 9)));
    Release(TileX(T(7, 9)), TileY(T(7, 9)));
    EXPECT_TRUE(cells->Preview().none());
    EXPECT_EQ(Shown(), BlankBoard);
    EXPECT_EQ(Stack().count(), 0);
  };
  cancels("Escape", [&] {
    // The overlay is given the focus first, as it is the widget the key is sent to.
    overlay->setFocus();
    QTest::keyClick(overlay, Qt::Key_Escape);
  });
  cancels("RightButton", [&] { PressTile(T(6, 9), Qt::RightButton); });
  // Fill makes a stray release easy to see: if it acted on the blank board, it would paint the
  // whole interior.
  cancels("AnotherTool", [&] { Choose("fillAction"); });
}

// The shape follows the level shown: a drag carried onto another level by the wheel draws there.
TEST_F(ToolsTest, AShapeIsDrawnOnTheLevelShownAtTheRelease) {
  QTest::mouseClick(add, Qt::LeftButton);
  // Goes back to level 0 so that the press happens there and the drag has another level to be
  // carried to.
  scroller->setValue(0);
  Choose("lineAction");
  PressTile(T(3, 3));
  // Changes the level between the press and the first move, with the button still down. The line
  // must keep its starting tile, T(3, 3), but leave level 0 as it was.
  scroller->setValue(1);
  Move(TileX(T(3, 6)), TileY(T(3, 6)));
  Release(TileX(T(3, 6)), TileY(T(3, 6)));
  EXPECT_EQ(levels().Level(0), BlankLevel());
  EXPECT_EQ(Shown(), (BoardRows{Blank, Blank, "..####............", Blank, Blank, Blank, Blank,
                                Blank, Blank}));
  ExpectCellsShowCurrentLevel();
}

TEST_F(ToolsTest, TheToolsMenuAndToolBarShowOneActiveToolWithItsKey) {
  struct Item {
    const char* name;
    const char* text;
    const char* key;
  };
  const Item items[] = {{"togglePenAction", "&Toggle Pen", "T"},
                        {"penAction", "&Pen", "B"},
                        {"eraserAction", "&Eraser", "E"},
                        {"lineAction", "&Line", "L"},
                        {"rectangleAction", "&Rectangle", "R"},
                        {"filledRectangleAction", "Fille&d Rectangle", "Shift+R"},
                        {"fillAction", "&Fill", "F"},
                        {"selectAction", "&Select", "S"},
                        {"stampAction", "St&amp", "K"}};
  QMenu* menu = Find<QMenu>("toolsMenu");
  EXPECT_EQ(menu->title(), "&Tools");
  const QList<QAction*> bar = window->menuBar()->actions();
  EXPECT_EQ(bar.indexOf(menu->menuAction()),
            bar.indexOf(Find<QMenu>("levelMenu")->menuAction()) + 1);
  QToolBar* toolBar = Find<QToolBar>("toolBar");
  // The tools, then the Stamp tool's option.
  ASSERT_EQ(toolBar->actions().size(), std::size(items));
  ASSERT_EQ(toolBar->actions(), menu->actions().mid(0, toolBar->actions().size()));
  EXPECT_EQ(menu->actions().back(), Action("stampBlankTilesAction"));
  for (qsizetype i = 0; i < toolBar->actions().size(); ++i) {
    QAction* action = menu->actions()[i];
    SCOPED_TRACE(items[i].name);
    EXPECT_EQ(action, Action(items[i].name));
    EXPECT_EQ(action->text(), items[i].text);
    EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(items[i].key)));
    EXPECT_EQ(action->toolTip(),
              QStringLiteral("%1 (%2)").arg(PlainText(items[i].text), items[i].key));
    EXPECT_TRUE(action->isCheckable());
    EXPECT_FALSE(action->icon().isNull());
    EXPECT_TRUE(action->icon().availableSizes().contains(QSize(16, 16)));
    EXPECT_EQ(action->isChecked(), i == 0) << "the Toggle Pen is active at first";
  }
  Choose("fillAction");
  for (QAction* action : toolBar->actions()) {
    EXPECT_EQ(action->isChecked(), action == Action("fillAction")) << action->text().toStdString();
  }
}

}  // namespace
}  // namespace quilvo::testing
