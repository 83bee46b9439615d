// The selected tiles through the document: they belong to the pack and stay as levels change;
// moving, deleting and pasting them in place are single steps that undo with the selection, over
// every selected level at once.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/views/cell_array.h"
#include "editor/views/level_overview.h"
#include "editor_fixture.h"
#include "formats/level_text.h"
#include "model/board_picture.h"

namespace quilvo::testing {
namespace {

using BoardRows = std::vector<std::string>;

// A frame along the interior's edge with a room of 3 × 3 inside.
const BoardRows Framed = {
    "##################",  //
    "#................#",  //
    "#.###............#",  //
    "#.#.#............#",  //
    "#.###............#",  //
    "#................#",  //
    "#................#",  //
    "#................#",  //
    "##################",  //
};

class TileSelectionTest : public EditorTest {
 public:
  PackDocument& Document() { return window->Document(); }
  QUndoStack& Stack() { return Document().UndoStack(); }
  BoardRows Level(int j) const { return Picture(levels().Level(j)); }
  // A pack of count blank levels, the first framed.
  void FramedPack(int count) {
    ReplacePack([count](LevelSet& pack) {
      pack.SetLastLevelIndex(count - 1);
      pack.SetLevel(0, Board(Framed));
    });
  }
};

TEST_F(TileSelectionTest, TheSelectionBelongsToThePackAndANewPackHasNone) {
  FramedPack(3);
  QSignalSpy changed(&Document(), &PackDocument::TileSelectionChanged);
  const TileRegion room = TileRegion::Rectangle(3, 3, 5, 5);
  Document().SelectTiles(room);
  Document().SetCurrentLevel(2);
  EXPECT_EQ(Document().SelectedTiles(), room);
  EXPECT_EQ(changed.size(), 1);
  EXPECT_EQ(Stack().count(), 0);  // no change of the pack
  Document().New();
  EXPECT_TRUE(Document().SelectedTiles().Empty());
  EXPECT_EQ(changed.size(), 2);
}

TEST_F(TileSelectionTest, AMoveIsOneStepThatUndoesWithTheSelection) {
  FramedPack(1);
  const TileRegion room = TileRegion::Rectangle(3, 3, 5, 5);
  Document().SelectTiles(room);
  ASSERT_TRUE(Document().MoveSelectedTiles(0, 4));
  EXPECT_EQ(Level(0), (BoardRows{"##################",  //
                                 "#................#",  //
                                 "#.....###........#",  //
                                 "#.....#.#........#",  //
                                 "#.....###........#",  //
                                 "#................#",  //
                                 "#................#",  //
                                 "#................#",  //
                                 "##################"}));
  EXPECT_EQ(Document().SelectedTiles(), TileRegion::Rectangle(3, 7, 5, 9));
  EXPECT_EQ(Stack().undoText(), "Move");
  ExpectCellsShowCurrentLevel();
  // The overview's thumbnail shows the room where it went.
  const QImage& strip = Find<LevelOverview>("levelOverview")->Thumbnails().Strip();
  EXPECT_EQ(strip.pixel(7, 3), strip.pixel(1, 1));  // painted, as the frame is
  EXPECT_NE(strip.pixel(3, 3), strip.pixel(1, 1));  // blank where the room was
  Stack().undo();
  EXPECT_EQ(Level(0), Framed);
  EXPECT_EQ(Document().SelectedTiles(), room);
  Stack().redo();
  EXPECT_EQ(Document().SelectedTiles(), TileRegion::Rectangle(3, 7, 5, 9));
  // Refused: nothing selected, or no move at all.
  Document().SelectTiles({});
  EXPECT_FALSE(Document().MoveSelectedTiles(1, 0));
  Document().SelectTiles(room);
  EXPECT_FALSE(Document().MoveSelectedTiles(0, 0));
  EXPECT_EQ(Stack().count(), 1);
}

TEST_F(TileSelectionTest, PasteInPlaceAndDeleteActOnEverySelectedLevelAsOneStep) {
  FramedPack(20);
  // The frame copied from level 1 (the whole interior), then put on levels 3, 4 and 7 to 20.
  Document().SelectTiles(TileRegion::WholeInterior());
  const TilePatch frame = CopyPatch(levels().Level(0), Document().SelectedTiles());
  std::vector<int> chosen = {2, 3};
  for (int j = 6; j < 20; ++j) chosen.push_back(j);
  Document().SetSelection(chosen, 2);
  int count = 0;
  ASSERT_TRUE(Document().PasteInPlace(frame, &count));
  EXPECT_EQ(count, 16);
  EXPECT_EQ(Stack().undoText(), "Paste in Place");
  for (int j = 0; j < 20; ++j) {
    const bool framed = j == 0 || std::find(chosen.begin(), chosen.end(), j) != chosen.end();
    EXPECT_EQ(Level(j), framed ? Framed : Picture(BlankLevel())) << "level " << j + 1;
  }
  // The room deleted on every selected level at once, and all of it undone in one step.
  Document().SelectTiles(TileRegion::Rectangle(3, 3, 5, 5));
  ASSERT_TRUE(Document().DeleteSelectedTiles());
  EXPECT_EQ(Stack().undoText(), "Delete");
  EXPECT_EQ(Level(3)[2], "#................#");
  EXPECT_EQ(Level(0), Framed);  // not selected
  Stack().undo();
  EXPECT_EQ(Level(3), Framed);
  Stack().undo();
  for (const int j : chosen) EXPECT_EQ(Level(j), Picture(BlankLevel())) << "level " << j + 1;
  EXPECT_EQ(Document().SelectedTiles(), TileRegion::WholeInterior());
  // A paste that changes no tile and no selection is no step.
  const int steps = Stack().count();
  Document().SetCurrentLevel(0);
  EXPECT_FALSE(Document().PasteInPlace(frame));
  EXPECT_EQ(Stack().count(), steps);
}

// The grid with the Select tool: drags select, add and take away; the keys and the Edit menu's
// items copy, paste in place over several levels, move and delete, each undone.
TEST_F(TileSelectionTest, TheSelectToolAndTheEditMenuWorkTheSelectedTiles) {
  FramedPack(4);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  overlay->setFocus();
  QTest::keyClick(overlay, Qt::Key_S);
  ASSERT_TRUE(Find<QAction>("selectAction")->isChecked());
  const auto drag = [this](int fromRow, int fromColumn, int toRow, int toColumn,
                           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const int from = TileAt(fromRow, fromColumn);
    const int to = TileAt(toRow, toColumn);
    Mouse(QEvent::MouseButtonPress, TileX(from), TileY(from), Qt::LeftButton, Qt::LeftButton,
          modifiers);
    Mouse(QEvent::MouseMove, TileX(to), TileY(to), Qt::NoButton, Qt::LeftButton, modifiers);
    Mouse(QEvent::MouseButtonRelease, TileX(to), TileY(to), Qt::LeftButton, Qt::NoButton,
          modifiers);
  };
  drag(5, 5, 3, 3);  // the room, dragged from its bottom right corner
  TileRegion expected = TileRegion::Rectangle(3, 3, 5, 5);
  EXPECT_EQ(Document().SelectedTiles(), expected);
  drag(8, 8, 9, 9, Qt::ShiftModifier);
  expected.Add(TileRegion::Rectangle(8, 8, 9, 9));
  EXPECT_EQ(Document().SelectedTiles(), expected);
  drag(8, 8, 9, 9, Qt::ControlModifier);
  EXPECT_EQ(Document().SelectedTiles(), TileRegion::Rectangle(3, 3, 5, 5));
  EXPECT_EQ(cells->Selection(), Document().SelectedTiles().Mask());
  EXPECT_EQ(Stack().count(), 0);  // selecting changes nothing of the pack

  // A drag from inside the selection moves the room four tiles right: shown as it goes, one step
  // when released; Escape during such a drag leaves everything as it was.
  const int inRoom = TileAt(4, 4);
  Mouse(QEvent::MouseButtonPress, TileX(inRoom), TileY(inRoom), Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseMove, TileX(TileAt(4, 8)), TileY(TileAt(4, 8)), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(cells->BackColour(TileAt(3, 7)), PaintedColour);  // shown where it goes
  EXPECT_EQ(Level(0), Framed);                                // and nothing changed yet
  Mouse(QEvent::MouseButtonRelease, TileX(TileAt(4, 8)), TileY(TileAt(4, 8)), Qt::LeftButton,
        Qt::NoButton);
  EXPECT_EQ(Level(0)[2], "#.....###........#");
  EXPECT_EQ(Stack().undoText(), "Move");
  EXPECT_EQ(Document().SelectedTiles(), TileRegion::Rectangle(3, 7, 5, 9));
  ExpectCellsShowCurrentLevel();
  Stack().undo();
  EXPECT_EQ(Document().SelectedTiles(), TileRegion::Rectangle(3, 3, 5, 5));
  Mouse(QEvent::MouseButtonPress, TileX(inRoom), TileY(inRoom), Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseMove, TileX(TileAt(6, 4)), TileY(TileAt(6, 4)), Qt::NoButton, Qt::LeftButton);
  QTest::keyClick(overlay, Qt::Key_Escape);
  Mouse(QEvent::MouseButtonRelease, TileX(TileAt(6, 4)), TileY(TileAt(6, 4)), Qt::LeftButton,
        Qt::NoButton);
  EXPECT_EQ(Level(0), Framed);
  ExpectCellsShowCurrentLevel();
  EXPECT_EQ(cells->Selection(), TileRegion::Rectangle(3, 3, 5, 5).Mask());
  EXPECT_EQ(Stack().count(), 1);  // the undone move, to redo

  // Copied for the editor and as text a forum can show; put in place on levels 2 to 4.
  QTest::keyClick(overlay, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "###\n#.#\n###\n");
  Document().SetSelection({1, 2, 3}, 1);
  Find<QAction>("pasteInPlaceAction")->trigger();
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(Level(j)[3], "..#.#.............") << j;
  EXPECT_EQ(window->statusBar()->currentMessage(), "Pasted in place on 3 levels");
  Find<QAction>("deleteTilesAction")->trigger();
  EXPECT_EQ(window->statusBar()->currentMessage(), "Deleted the selected tiles on 3 levels");
  EXPECT_EQ(Level(2), Picture(BlankLevel()));
  Stack().undo();
  Stack().undo();
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(Level(j), Picture(BlankLevel())) << j;

  // On level 1: the arrows move the selected room, Delete clears it, Escape lets it go.
  Document().SetCurrentLevel(0);
  overlay->setFocus();
  QTest::keyClick(overlay, Qt::Key_Right);
  QTest::keyClick(overlay, Qt::Key_Down);
  EXPECT_EQ(Level(0)[3], "#..###...........#");
  EXPECT_EQ(Document().SelectedTiles(), TileRegion::Rectangle(4, 4, 6, 6));
  QTest::keyClick(overlay, Qt::Key_Delete);
  EXPECT_EQ(Level(0)[3], "#................#");
  EXPECT_EQ(Stack().undoText(), "Delete");
  QTest::keyClick(overlay, Qt::Key_Escape);
  EXPECT_TRUE(Document().SelectedTiles().Empty());
  EXPECT_FALSE(Find<QAction>("copyTilesAction")->isEnabled());
  QTest::keyClick(overlay, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Document().SelectedTiles(), TileRegion::WholeInterior());
  QTest::keyClick(overlay, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(Document().SelectedTiles().Empty());
  // A level's text on the clipboard, as Copy Level writes it, pastes in place as the whole level.
  QGuiApplication::clipboard()->setText(QString::fromStdString(LevelToText(Board(Framed))));
  Document().SetCurrentLevel(3);
  Find<QAction>("pasteInPlaceAction")->trigger();
  EXPECT_EQ(Level(3), Framed);
}

// The Stamp tool paints the copied tiles at every click and along a drag as one step, their blank
// tiles too with its option; Paste holds the tiles under the pointer until a click, then gives
// the tool back, and takes whole levels as Paste Level does.
TEST_F(TileSelectionTest, StampAndPastePutTheCopiedTilesWhereThePointerIs) {
  FramedPack(2);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  Document().SelectTiles(TileRegion::Rectangle(3, 3, 5, 5));
  overlay->setFocus();
  QTest::keyClick(overlay, Qt::Key_C, Qt::ControlModifier);
  ReplacePack([](LevelSet& pack) { pack.SetLevel(0, Board(Framed)); });  // a fresh start
  const auto click = [this](int row, int column) {
    PressTile(TileAt(row, column));
    Release(TileX(TileAt(row, column)), TileY(TileAt(row, column)));
  };
  QTest::keyClick(overlay, Qt::Key_K);
  ASSERT_TRUE(Find<QAction>("stampAction")->isChecked());
  // A drag from (7, 8) to (7, 10): the room, its middle left as it is, at each tile on the way.
  PressTile(TileAt(7, 8));
  Move(TileX(TileAt(7, 10)), TileY(TileAt(7, 10)));
  Release(TileX(TileAt(7, 10)), TileY(TileAt(7, 10)));
  EXPECT_EQ(Level(0)[5], "#.....#####......#");
  EXPECT_EQ(Level(0)[6], "#.....#####......#");  // the middles painted by the next stamps
  EXPECT_EQ(Stack().undoText(), "Stamp");
  Stack().undo();
  EXPECT_EQ(Level(0), Framed);
  Find<QAction>("stampBlankTilesAction")->setChecked(true);
  click(7, 12);
  EXPECT_EQ(Level(0)[6], "#.........#.#....#");

  // Paste: held under the pointer, shown there, put by the click, the Stamp tool given back.
  Find<QAction>("selectAction")->setChecked(true);
  Stack().undo();
  QTest::keyClick(overlay, Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(Find<QAction>("stampAction")->isChecked());
  Move(TileX(TileAt(7, 4)), TileY(TileAt(7, 4)), Qt::NoButton);
  // Shown in the preview's colours, the blank middle too, and not yet put.
  EXPECT_TRUE(cells->Preview()[TileAt(6, 3)]);
  EXPECT_TRUE(cells->Preview()[TileAt(7, 4)]);
  EXPECT_EQ(Level(0), Framed);
  click(7, 4);
  EXPECT_EQ(Level(0)[5], "#.###............#");
  EXPECT_EQ(Stack().undoText(), "Paste");
  EXPECT_EQ(Document().SelectedTiles(), TileRegion::Rectangle(6, 3, 8, 5));
  EXPECT_TRUE(Find<QAction>("selectAction")->isChecked());
  // Escape gives a paste up.
  QTest::keyClick(overlay, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(overlay, Qt::Key_Escape);
  EXPECT_TRUE(Find<QAction>("selectAction")->isChecked());
  EXPECT_EQ(Stack().undoText(), "Paste");
  // A level's text pastes into the level shown, as Paste Level does.
  QGuiApplication::clipboard()->setText(QString::fromStdString(LevelToText(BlankLevel())));
  QTest::keyClick(overlay, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Level(0), Picture(BlankLevel()));
  EXPECT_EQ(Stack().undoText(), "Paste Level");
}

// With tiles selected, the Level menu's transforms act on the rectangle round them alone, and say
// so; without, on the whole level as before.
TEST_F(TileSelectionTest, TransformsActWithinTheSelectionAndSaySo) {
  FramedPack(1);
  QAction* mirror = Find<QAction>("mirrorLeftToRightAction");
  EXPECT_EQ(mirror->text(), "Mirror Le&ft to Right");
  Document().SelectTiles(TileRegion::Rectangle(3, 1, 5, 5));
  EXPECT_EQ(mirror->text(), "Mirror Selection Le&ft to Right");
  mirror->trigger();
  EXPECT_EQ(Level(0)[2], "###.#............#");
  EXPECT_EQ(Level(0)[3], "#.#.#............#");
  EXPECT_EQ(Level(0)[0], Framed[0]);
  EXPECT_EQ(Stack().undoText(), "Mirror Selection Left to Right");
  Stack().undo();
  EXPECT_EQ(Level(0), Framed);
  Document().SelectTiles({});
  EXPECT_EQ(mirror->text(), "Mirror Le&ft to Right");
  Find<QAction>("shiftRightAction")->trigger();
  EXPECT_EQ(Stack().undoText(), "Shift Right");
}

}  // namespace
}  // namespace quilvo::testing
