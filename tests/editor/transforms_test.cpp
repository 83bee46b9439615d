// The level transforms of the Level menu: each one step over the interior, named after its item,
// against hand-made boards; refused on a level it would leave as it is; over a list of levels at
// once through the document.
#include <QAction>

#include <string>
#include <vector>

#include <QTest>

#include "editor_fixture.h"
#include "model/board_picture.h"
#include "pack_state.h"

namespace quilvo::testing {
namespace {

using BoardRows = std::vector<std::string>;

// A corner, a tile in the middle and one on the bottom edge, so that each transform puts them
// somewhere else and a shift carries an edge round.
const BoardRows Original = {
    "##................",  //
    "#.................",  //
    "..................",  //
    "..................",  //
    "........#.........",  //
    "..................",  //
    "..................",  //
    "..................",  //
    "..........#.......",  //
};

class TransformsTest : public EditorTest {
 public:
  QAction* Action(const char* name) { return Find<QAction>(name); }
  QUndoStack& Stack() { return window->Document().UndoStack(); }
  BoardRows Shown() const { return Picture(levels().Level(levels().CurrentLevel())); }
};

TEST_F(TransformsTest, EachItemIsOneStepNamedAfterItThatUndoesAndRedoes) {
  const struct {
    const char* action;
    const char* undoText;
    BoardRows after;
  } cases[] = {
      {"shiftUpAction",
       "Undo Shift Up",
       {"#.................", "..................", "..................", "........#.........",
        "..................", "..................", "..................", "..........#.......",
        "##................"}},
      {"shiftDownAction",
       "Undo Shift Down",
       {"..........#.......", "##................", "#.................", "..................",
        "..................", "........#.........", "..................", "..................",
        ".................."}},
      {"shiftLeftAction",
       "Undo Shift Left",
       {"#................#", ".................#", "..................", "..................",
        ".......#..........", "..................", "..................", "..................",
        ".........#........"}},
      {"shiftRightAction",
       "Undo Shift Right",
       {".##...............", ".#................", "..................", "..................",
        ".........#........", "..................", "..................", "..................",
        "...........#......"}},
      {"mirrorLeftToRightAction",
       "Undo Mirror Left to Right",
       {"................##", ".................#", "..................", "..................",
        ".........#........", "..................", "..................", "..................",
        ".......#.........."}},
      {"mirrorTopToBottomAction",
       "Undo Mirror Top to Bottom",
       {"..........#.......", "..................", "..................", "..................",
        "........#.........", "..................", "..................", "#.................",
        "##................"}},
      {"rotateHalfTurnAction",
       "Undo Rotate Half a Turn",
       {".......#..........", "..................", "..................", "..................",
        ".........#........", "..................", "..................", ".................#",
        "................##"}},
  };
  QTest::mouseClick(add, Qt::LeftButton);  // the board on level 1 of 2
  window->Document().PasteLevel(Board(Original));
  ReplacePack(
      [](LevelSet& pack) { pack.SetTile(1, 0, PaintedColour); });  // a ring tile, never moved
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    const int steps = Stack().index();
    const PackState before = StateOf(levels());
    Action(c.action)->trigger();
    EXPECT_EQ(Shown(), c.after);
    EXPECT_EQ(levels().GetTile(1, 0), PaintedColour);
    EXPECT_EQ(Stack().index(), steps + 1);
    EXPECT_EQ(PlainText(Action("undoAction")->text()), c.undoText);
    ExpectCellsShowCurrentLevel();
    const PackState after = StateOf(levels());

    scroller->setValue(0);  // undo and redo show the level again
    Stack().undo();
    EXPECT_EQ(StateOf(levels()), before);
    ExpectCellsShowCurrentLevel();
    scroller->setValue(0);
    Stack().redo();
    EXPECT_EQ(StateOf(levels()), after);
    ExpectCellsShowCurrentLevel();
    Stack().undo();
  }
}

// The keys: Alt+Shift and an arrow shift the level from anywhere, the caption box too; Shift and H,
// V or T mirror and turn it where it is drawn, and in the caption box only type a capital.
TEST_F(TransformsTest, TheKeysTransformWhereTheLevelIsDrawn) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->Document().PasteLevel(Board(Original));
  const struct {
    QWidget* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* undoText;
  } presses[] = {
      {overlay, Qt::Key_H, Qt::ShiftModifier, "Undo Mirror Left to Right"},
      {overlay, Qt::Key_V, Qt::ShiftModifier, "Undo Mirror Top to Bottom"},
      {overlay, Qt::Key_T, Qt::ShiftModifier, "Undo Rotate Half a Turn"},
      {overlay, Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier, "Undo Shift Right"},
      {caption, Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier, "Undo Shift Left"},
      {caption, Qt::Key_H, Qt::ShiftModifier, "Undo Caption"},  // typed, not mirrored
  };
  for (const auto& p : presses) {
    SCOPED_TRACE(p.undoText);
    const int steps = Stack().count();
    p.focus->setFocus();
    QTest::keyClick(p.focus, p.key, p.modifiers);
    EXPECT_EQ(Stack().count(), steps + 1);
    EXPECT_EQ(PlainText(Action("undoAction")->text()), p.undoText);
  }
  EXPECT_TRUE(caption->text().startsWith("Quilvo Level File"));
  EXPECT_EQ(caption->text().size(), 18);
}

TEST_F(TransformsTest, FourShiftsRoundGiveTheLevelBackAndTwoMirrorsAreAHalfTurn) {
  window->Document().PasteLevel(Board(Original));
  for (const char* shift :
       {"shiftUpAction", "shiftRightAction", "shiftDownAction", "shiftLeftAction"}) {
    Action(shift)->trigger();
  }
  EXPECT_EQ(Shown(), Original);
  Action("mirrorLeftToRightAction")->trigger();
  Action("mirrorTopToBottomAction")->trigger();
  const BoardRows twoMirrors = Shown();
  Action("rotateHalfTurnAction")->trigger();
  EXPECT_EQ(Shown(), Original);
  Action("rotateHalfTurnAction")->trigger();
  EXPECT_EQ(Shown(), twoMirrors);
  EXPECT_EQ(Stack().count(), 1 + 4 + 2 + 2);
}

// A blank level, or a level the transform maps onto itself, makes no step.
TEST_F(TransformsTest, ALevelTheTransformLeavesAsItIsMakesNoStep) {
  const char* all[] = {"shiftUpAction",       "shiftDownAction",         "shiftLeftAction",
                       "shiftRightAction",    "mirrorLeftToRightAction", "mirrorTopToBottomAction",
                       "rotateHalfTurnAction"};
  for (const char* action : all) Action(action)->trigger();
  EXPECT_EQ(Stack().count(), 0);
  EXPECT_FALSE(window->isWindowModified());

  // Every row alike: shifting up or down, or mirroring top to bottom, changes nothing.
  window->Document().PasteLevel(Board(BoardRows(9, "#.#...............")));
  for (const char* action : {"shiftUpAction", "shiftDownAction", "mirrorTopToBottomAction"}) {
    Action(action)->trigger();
  }
  EXPECT_EQ(Stack().count(), 1);
  Action("shiftLeftAction")->trigger();
  EXPECT_EQ(Stack().count(), 2);
}

// The document transforms any list of levels in one step; the levels it leaves as they are and the
// others are untouched, and the current level stays.
TEST_F(TransformsTest, TheDocumentTransformsAListOfLevelsInOneStep) {
  PackDocument& document = window->Document();
  const LevelTiles board = Board(Original);
  ReplacePack([&](LevelSet& pack) {
    pack.SetLastLevelIndex(3);
    for (const int level : {0, 2, 3}) pack.SetLevel(level, board);
  });
  scroller->setValue(1);
  const PackState before = StateOf(levels());

  EXPECT_TRUE(document.TransformLevels({3, 0, 1, 0}, LevelTransform::MirrorLeftToRight));
  EXPECT_EQ(Stack().count(), 1);
  EXPECT_EQ(PlainText(Action("undoAction")->text()), "Undo Mirror Left to Right");
  EXPECT_EQ(levels().CurrentLevel(), 1);
  EXPECT_EQ(levels().Level(0), MirroredLeftToRight(board));
  EXPECT_EQ(levels().Level(1), BlankLevel());
  EXPECT_EQ(levels().Level(2), board);
  EXPECT_EQ(levels().Level(3), MirroredLeftToRight(board));
  const PackState after = StateOf(levels());
  scroller->setValue(2);
  Stack().undo();
  EXPECT_EQ(StateOf(levels()), before);
  scroller->setValue(3);
  Stack().redo();
  EXPECT_EQ(StateOf(levels()), after);
  ExpectCellsShowCurrentLevel();

  EXPECT_FALSE(document.TransformLevels({}, LevelTransform::ShiftUp));
  EXPECT_FALSE(document.TransformLevels({1}, LevelTransform::ShiftUp));     // blank
  EXPECT_FALSE(document.TransformLevels({0, 4}, LevelTransform::ShiftUp));  // past the last
  EXPECT_FALSE(document.TransformLevels({-1, 0}, LevelTransform::ShiftUp));
  EXPECT_EQ(Stack().count(), 1);
  EXPECT_EQ(StateOf(levels()), after);
}

// With several levels selected in the overview, an item transforms them all in one step, and
// undo gives back every one of them with the selection.
TEST_F(TransformsTest, AnItemActsOnEverySelectedLevel) {
  PackDocument& document = window->Document();
  const LevelTiles board = Board(Original);
  ReplacePack([&](LevelSet& pack) {
    pack.SetLastLevelIndex(3);
    for (const int level : {0, 1, 3}) pack.SetLevel(level, board);
  });
  document.SetSelection({0, 3}, 3);
  const PackState before = StateOf(levels());

  Action("shiftUpAction")->trigger();
  EXPECT_EQ(Stack().count(), 1);
  EXPECT_EQ(levels().Level(0), ShiftedLevel(board, ShiftDirection::Up));
  EXPECT_EQ(levels().Level(1), board);
  EXPECT_EQ(levels().Level(3), ShiftedLevel(board, ShiftDirection::Up));
  EXPECT_EQ(document.SelectedLevels(), (std::vector<int>{0, 3}));
  ExpectCellsShowCurrentLevel();
  Stack().undo();
  EXPECT_EQ(StateOf(levels()), before);
  EXPECT_EQ(document.SelectedLevels(), (std::vector<int>{0, 3}));
}

}  // namespace
}  // namespace quilvo::testing
