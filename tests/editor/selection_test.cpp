// The Level menu and the overview's drag on several selected levels: each one undo step that gives
// back the levels, the current level and the selection, or a refusal that changes nothing.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <numeric>
#include <optional>

#include "editor/document/pack_document.h"
#include "editor/views/level_overview.h"
#include "editor_fixture.h"
#include "formats/level_pack.h"
#include "formats/level_text.h"
#include "formats/variable_file.h"
#include "numbered_pack.h"
#include "pack_state.h"
#include "temp_dir.h"

namespace quilvo::testing {
namespace {

using Message = FakeDialogs::Message;

// Both texts are compared word for word, with their window title, against what the fake dialogs
// recorded. A refused operation must show exactly one of them.
const Message AddRefused{"You cannot add any more levels to this set.", "Quilvo"};
const Message DeleteRefused{"You cannot delete the last level in this set.", "Quilvo"};

// Three levels for the clipboard, unlike any of a numbered pack: rows 7 to 9 painted, one more
// row each.
std::vector<LevelTiles> ClipboardLevels(int count) {
  std::vector<LevelTiles> levels;
  for (int k = 0; k < count; ++k) {
    // Levels grow from the bottom: k = 0 paints row 9 alone, k = 1 rows 8 and 9, k = 2 rows 7 to
    // 9. Their differing row counts let a test notice pasted levels that arrive in the wrong
    // order.
    LevelTiles tiles = BlankLevel();
    for (int row = 9 - k; row <= 9; ++row) {
      for (int column = 1; column <= InteriorColumns; ++column) {
        // Cells lie row by row, so a cell's index is its row times GridColumns plus its column.
        // Columns start at 1, which leaves column 0 as BlankLevel made it.
        tiles[GridColumns * row + column] = PaintedColour;
      }
    }
    levels.push_back(tiles);
  }
  return levels;
}

// Both ends are included: Levels(3, 7) gives 3, 4, 5, 6, 7. The last must not lie more than one
// below the first, because a negative count would turn into a huge size in the cast.
std::vector<int> Levels(int first, int last) {
  std::vector<int> levels(static_cast<std::size_t>(last - first + 1));
  std::iota(levels.begin(), levels.end(), first);
  return levels;
}

class SelectionTest : public EditorTest {
 public:
  // Goes through a real file and the window's own OpenFile, so the document starts as it does for
  // a user. A failed ASSERT here only leaves this method; the calling test runs on.
  void OpenPack(int levelCount) {
    const std::filesystem::path path = dir / "PACK.8xp";
    ASSERT_EQ(WriteVar(path, "PACK.8xp", EncodeLevelPack(NumberedPack(levelCount))), std::nullopt);
    window->OpenFile(QString::fromStdString(path.string()));
    ASSERT_EQ(levels().LastLevelIndex(), levelCount - 1);
  }
  PackDocument& Document() { return window->Document(); }
  QAction* Action(const char* name) { return Find<QAction>(name); }
  LevelOverview* Overview() { return Find<LevelOverview>("levelOverview"); }

  // A drag in the overview with the mouse: a press on a selected level's thumbnail, then moves to
  // the gap before the level at position gap (or after the last level), and a release there.
  void Drag(int from, int gap) {
    LevelOverview* view = Overview();
    QApplication::processEvents();  // the overview lays its thumbnails out
    // Scrolls first and measures afterwards, because visualRect answers in viewport coordinates
    // and a rectangle taken before the scroll could be out of date.
    const auto centre = [&](int level) {
      view->scrollTo(view->model()->index(level, 0));
      return view->visualRect(view->model()->index(level, 0)).center();
    };
    // Gaps are numbered by the level behind them, so a pack of 10 levels has gaps 0 to 10, and gap
    // 10 has no level whose left edge could be aimed at.
    const int count = Document().LevelCount();
    QPoint to;
    const QPoint start = centre(from);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, start);
    if (gap < count) {
      // Four pixels inside the left edge of the level at the gap, so that the pointer is clearly
      // on that level's near side. The other branch mirrors this at the right edge of the last
      // level.
      to = view->visualRect(view->model()->index(gap, 0)).topLeft() + QPoint(4, 20);
    } else {
      to = view->visualRect(view->model()->index(count - 1, 0)).topRight() + QPoint(-4, 20);
    }
    // Moves as a mouse makes them, the first past the distance that starts a drag.
    QTest::mouseMove(view->viewport(), start + QPoint(QApplication::startDragDistance() + 1, 0));
    QTest::mouseMove(view->viewport(), to);
    // The gap can only be read while the button is down. After the release it must be back at -1,
    // which stands for no drop in progress.
    EXPECT_EQ(view->DropGap(), gap);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_EQ(view->DropGap(), -1);
  }

  // The window shows the pack as it is, once the overview has caught up, as it does before it is
  // next painted.
  void ExpectInStep() {
    QApplication::processEvents();
    const int current = levels().CurrentLevel();
    EXPECT_EQ(scroller->maximum(), levels().LastLevelIndex());
    EXPECT_EQ(scroller->value(), current);
    // Levels count from 0 in the code and from 1 on screen: current level 5 with a last index of 9
    // reads "Level 6 of 10".
    EXPECT_EQ(Find<QLabel>("statusLevel")->text(),
              QStringLiteral("Level %1 of %2").arg(current + 1).arg(levels().LastLevelIndex() + 1));
    ExpectCellsShowCurrentLevel();
    // The overview shows the document's selection and current level.
    std::vector<int> shown;
    for (const QModelIndex& index : Overview()->selectionModel()->selectedIndexes()) {
      shown.push_back(index.row());
    }
    // The selection model promises no order for its indexes, while the document lists its levels
    // in ascending order, so the rows are sorted before the two are compared.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, Document().SelectedLevels());
    EXPECT_EQ(Overview()->currentIndex().row(), current);
    const std::vector<int>& selected = Document().SelectedLevels();
    // The list is ascending, so its front and back are the lowest and highest selected levels. One
    // selected level at an edge is enough to disable that direction: {0, 3} cannot move earlier
    // although level 3 has room. The list must not be empty here, since front and back need an
    // element.
    EXPECT_EQ(Action("moveEarlierAction")->isEnabled(), selected.front() > 0);
    EXPECT_EQ(Action("moveLaterAction")->isEnabled(), selected.back() < levels().LastLevelIndex());
  }

  // A member of the fixture and not of the harness, so it stays where it is when a test swaps a
  // fresh harness in.
  TempDir dir;
};

TEST_F(SelectionTest, TheSelectionIsTheCurrentLevelAloneAfterPlainNavigation) {
  OpenPack(8);
  EXPECT_EQ(Document().SelectedLevels(), (std::vector<int>{0}));
  Document().SetSelection({5, 2, 7, 2, 40}, 5);  // any order, duplicates and no-levels dropped
  EXPECT_EQ(Document().SelectedLevels(), (std::vector<int>{2, 5, 7}));
  EXPECT_EQ(levels().CurrentLevel(), 5);
  Document().SetSelection({1}, 3);  // the current level is always selected
  EXPECT_EQ(Document().SelectedLevels(), (std::vector<int>{1, 3}));
  ExpectInStep();

  // Each way is a function that runs only after the loop has set up the selection again. The last
  // one matters most: it clicks the level that is already current, so no change of level happens
  // that could collapse the selection, and the click itself has to do it.
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"ScrollBar", [&] { scroller->setValue(6); }},
      {"AltRight", [&] { Action("nextLevelAction")->trigger(); }},
      {"ClickInTheOverview",
       [&] {
         QApplication::processEvents();
         const QRect cell = Overview()->visualRect(Overview()->model()->index(4, 0));
         QTest::mouseClick(Overview()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
       }},
      {"GoToLevel",
       [&] {
         dialogs->levelAnswers.push_back(2);
         Action("goToLevelAction")->trigger();
       }},
      {"ClickOnTheCurrentLevel",
       [&] {
         const QRect cell =
             Overview()->visualRect(Overview()->model()->index(levels().CurrentLevel(), 0));
         QTest::mouseClick(Overview()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
       }},
  };
  for (const auto& [name, navigate] : ways) {
    SCOPED_TRACE(name);
    // Starts every way from six selected levels with level 3 current. Without this, the second way
    // would begin with the single level left by the first and prove nothing.
    Document().SetSelection({0, 1, 2, 3, 4, 5}, 3);
    navigate();
    // Compared with whatever level is now current, not with a fixed number, so this checks the
    // collapse of the selection and not where each way leads.
    EXPECT_EQ(Document().SelectedLevels(), std::vector<int>{levels().CurrentLevel()});
    ExpectInStep();
  }
  // Neither selecting nor navigating is an edit, so after all these ways the undo stack is still
  // empty.
  EXPECT_EQ(window->Document().UndoStack().count(), 0);
}

// Each operation on a selection of levels: the change (as the level set's own operations make it),
// the current level and selection afterwards, the step's name; its undo gives back the levels, the
// current level and the selection of before, and its redo those of after. A refusal changes
// nothing and adds no step.
TEST_F(SelectionTest, EachOperationOnASelectionIsOneStepOrARefusal) {
  // One row of the table below. A row whose expect is nullptr stands for a refusal or a plain
  // copy: the loop then requires an unchanged pack and an empty undo stack, and never reads
  // undoText.
  struct Case {
    const char* name;
    int levelCount;
    // Must be ascending and free of duplicates, because the loop compares it directly with the
    // list the document gives back.
    std::vector<int> selection;
    int current;
    // What the user does.
    std::function<void(SelectionTest&)> act;
    // The change on a copy of the pack; nullptr: no change and no step.
    std::function<void(LevelSet&)> expect;
    int currentAfter;
    std::vector<int> selectionAfter;
    const char* undoText;
    // Every dialog message the act may cause, in order; an empty list means that none may appear.
    std::vector<Message> messages;
    // Without a value the loop puts a marker text on the clipboard. Without a copied value it
    // expects the text set before to be still there, so every row also checks that the clipboard
    // is left alone.
    std::optional<std::string> clipboard;  // set before
    std::optional<std::string> copied{};   // expected on the clipboard after a copy
  };
  // Looks the action up when the row runs, not when the table is built. Each row gets its own
  // window, so an action found here would belong to an earlier one.
  const auto trigger = [](const char* name) {
    return [name](SelectionTest& t) { t.Action(name)->trigger(); };
  };
  const auto drag = [](int from, int gap) {
    return [from, gap](SelectionTest& t) { t.Drag(from, gap); };
  };
  // Positions are those before the removal. The current level afterwards is the first survivor
  // behind the old one: deleting {0, 4, 9} with 4 current makes old level 5 current, now at
  // position 3. With none behind it, as after deleting {8, 9} of 10, it is the new last level, 7.
  const auto removeLevels = [](std::vector<int> positions) {
    return [positions](LevelSet& l) { ASSERT_TRUE(l.RemoveLevels(positions)); };
  };
  // The copies go in together behind the last selected level: {1, 8} gives new levels 9 and 10.
  // The first copy becomes current, whichever selected level was current before.
  const auto insertCopies = [](int at, std::vector<int> of) {
    return [at, of](LevelSet& l) {
      // All copies are taken before anything is inserted, so the positions still mean the original
      // levels.
      std::vector<LevelTiles> copies;
      for (const int level : of) copies.push_back(l.Level(level));
      ASSERT_TRUE(l.InsertLevels(at, copies));
    };
  };
  // The order names, for each position from first on, the old position of the level that goes
  // there. Moving {2, 5, 6} later is {3, 2, 4, 7, 5, 6} from position 2: old 2 lands at 3, old 5
  // at 6 and old 6 at 7, each group trading places with the level behind it.
  const auto reorder = [](int first, std::vector<int> order) {
    return [first, order](LevelSet& l) { ASSERT_TRUE(l.ReorderLevels(first, order)); };
  };
  // The first pasted level replaces only the interior of the current one, so pasting three levels
  // adds just two. That is why a paste of three still works in a pack of 249.
  const auto paste = [](int current, int count) {
    return [current, count](LevelSet& l) {
      const std::vector<LevelTiles> pasted = ClipboardLevels(count);
      l.SetLevel(current, WithInterior(l.Level(current), pasted[0]));
      ASSERT_TRUE(l.InsertLevels(current + 1, std::span(pasted).subspan(1)));
    };
  };
  // Leaves the current level as it is and inserts every pasted level behind it, so even a single
  // one needs room in the pack.
  const auto pasteAsNew = [](int current, int count) {
    return [current, count](LevelSet& l) {
      ASSERT_TRUE(l.InsertLevels(current + 1, ClipboardLevels(count)));
    };
  };
  const std::string three = LevelsToText(ClipboardLevels(3));
  const std::string one = LevelsToText(ClipboardLevels(1));
  // The rows with 249 to 251 levels pin the limit at 251: 249 + 2 is accepted, while 250 + 2 and
  // 251 + 1 are refused. At 250 one more level would fit, yet nothing is added, since an operation
  // is done whole or not at all. Drop gaps count the levels before the move, so {0, 3} dropped at
  // gap 10 of 10 ends at 8 and 9.
  const Case cases[] = {
      {"DeleteARun",
       10,
       Levels(3, 7),
       5,
       trigger("deleteLevelAction"),
       removeLevels(Levels(3, 7)),
       3,
       {3},
       "Undo Delete Levels",
       {},
       {}},
      {"DeleteScattered",
       10,
       {0, 4, 9},
       4,
       trigger("deleteLevelAction"),
       removeLevels({0, 4, 9}),
       3,
       {3},
       "Undo Delete Levels",
       {},
       {}},
      {"DeleteTheLastLevels",
       10,
       {8, 9},
       9,
       trigger("deleteLevelAction"),
       removeLevels({8, 9}),
       7,
       {7},
       "Undo Delete Levels",
       {},
       {}},
      {"DeleteEveryLevel",
       4,
       Levels(0, 3),
       1,
       trigger("deleteLevelAction"),
       nullptr,
       1,
       Levels(0, 3),
       "",
       {DeleteRefused},
       {}},
      {"DeleteButtonOnARun",
       10,
       Levels(1, 2),
       1,
       [](SelectionTest& t) { t.remove->click(); },
       removeLevels(Levels(1, 2)),
       1,
       {1},
       "Undo Delete Levels",
       {},
       {}},
      {"DuplicateARun",
       10,
       Levels(2, 4),
       3,
       trigger("duplicateLevelAction"),
       insertCopies(5, Levels(2, 4)),
       5,
       Levels(5, 7),
       "Undo Duplicate Levels",
       {},
       {}},
      {"DuplicateScattered",
       10,
       {1, 8},
       8,
       trigger("duplicateLevelAction"),
       insertCopies(9, {1, 8}),
       9,
       {9, 10},
       "Undo Duplicate Levels",
       {},
       {}},
      {"DuplicateUpToTheLimit",
       249,
       {0, 248},
       0,
       trigger("duplicateLevelAction"),
       insertCopies(249, {0, 248}),
       249,
       {249, 250},
       "Undo Duplicate Levels",
       {},
       {}},
      {"DuplicatePastTheLimit",
       250,
       {0, 1},
       0,
       trigger("duplicateLevelAction"),
       nullptr,
       0,
       {0, 1},
       "",
       {AddRefused},
       {}},
      {"CopyScattered",
       10,
       {1, 5},
       5,
       trigger("copyLevelAction"),
       nullptr,
       5,
       {1, 5},
       "",
       {},
       one,
       LevelsToText(std::vector<LevelTiles>{NumberedPack(10).Level(1), NumberedPack(10).Level(5)})},
      {"MoveARunEarlier",
       10,
       Levels(3, 5),
       4,
       trigger("moveEarlierAction"),
       reorder(2, {3, 4, 5, 2}),
       3,
       Levels(2, 4),
       "Undo Move Levels Earlier",
       {},
       {}},
      {"MoveScatteredLater",
       10,
       {2, 5, 6},
       2,
       trigger("moveLaterAction"),
       reorder(2, {3, 2, 4, 7, 5, 6}),
       3,
       {3, 6, 7},
       "Undo Move Levels Later",
       {},
       {}},
      {"MoveEarlierFromTheFirstLevel",
       10,
       {0, 3},
       3,
       trigger("moveEarlierAction"),
       nullptr,
       3,
       {0, 3},
       "",
       {},
       {}},
      {"MoveLaterFromTheLastLevel",
       10,
       {5, 9},
       5,
       trigger("moveLaterAction"),
       nullptr,
       5,
       {5, 9},
       "",
       {},
       {}},
      {"DragARunToTheFront",
       10,
       Levels(4, 6),
       5,
       drag(5, 1),
       reorder(1, {4, 5, 6, 1, 2, 3}),
       1,
       Levels(1, 3),
       "Undo Move Levels",
       {},
       {}},
      {"DragScatteredToTheEnd",
       10,
       {0, 3},
       3,
       drag(0, 10),
       reorder(0, {1, 2, 4, 5, 6, 7, 8, 9, 0, 3}),
       8,
       {8, 9},
       "Undo Move Levels",
       {},
       {}},
      {"DragOneLevelBehindAnother",
       10,
       {0},
       0,
       drag(0, 3),
       reorder(0, {1, 2, 0}),
       2,
       {2},
       "Undo Move Level",
       {},
       {}},
      {"DragBetweenTheSelectedLevels",
       10,
       Levels(4, 5),
       4,
       drag(4, 5),
       nullptr,
       4,
       Levels(4, 5),
       "",
       {},
       {}},
      {"DragJustBehindItself", 10, {2}, 2, drag(2, 3), nullptr, 2, {2}, "", {}, {}},
      {"PasteSeveral",
       10,
       {3},
       3,
       trigger("pasteLevelAction"),
       paste(3, 3),
       3,
       Levels(3, 5),
       "Undo Paste Levels",
       {},
       three},
      {"PasteSeveralWithSeveralSelected",
       10,
       {2, 5},
       5,
       trigger("pasteLevelAction"),
       paste(5, 3),
       5,
       Levels(5, 7),
       "Undo Paste Levels",
       {},
       three},
      {"PasteUpToTheLimit",
       249,
       {248},
       248,
       trigger("pasteLevelAction"),
       paste(248, 3),
       248,
       Levels(248, 250),
       "Undo Paste Levels",
       {},
       three},
      {"PastePastTheLimit",
       250,
       {0},
       0,
       trigger("pasteLevelAction"),
       nullptr,
       0,
       {0},
       "",
       {AddRefused},
       three},
      {"PasteAsNewOne",
       10,
       {2, 6},
       6,
       trigger("pasteAsNewLevelsAction"),
       pasteAsNew(6, 1),
       7,
       {7},
       "Undo Paste as New Level",
       {},
       one},
      {"PasteAsNewSeveral",
       10,
       {9},
       9,
       trigger("pasteAsNewLevelsAction"),
       pasteAsNew(9, 3),
       10,
       Levels(10, 12),
       "Undo Paste as New Levels",
       {},
       three},
      {"PasteAsNewPastTheLimit",
       251,
       {0},
       0,
       trigger("pasteAsNewLevelsAction"),
       nullptr,
       0,
       {0},
       "",
       {AddRefused},
       one},
      {"PasteAsNewOfNoLevel",
       10,
       {0},
       0,
       trigger("pasteAsNewLevelsAction"),
       nullptr,
       0,
       {0},
       "",
       {{"The clipboard holds no level. The text has 1 line; a level has 9.",
         "Quilvo Level Editor"}},
       "not a level"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorHarness fresh;  // each case on a window of its own
    // Swaps only the harness part of this fixture, so window, dialogs and scroller now belong to
    // the new window. The previous harness sits in fresh and is destroyed at the end of this pass.
    std::swap(static_cast<EditorHarness&>(*this), fresh);
    OpenPack(c.levelCount);
    Document().SetSelection(c.selection, c.current);
    // Stops the test if the row's starting selection was not taken over, since the results below
    // would then mean nothing.
    ASSERT_EQ(Document().SelectedLevels(), c.selection);
    const std::string clipboard = c.clipboard.value_or("what was there");
    QGuiApplication::clipboard()->setText(QString::fromStdString(clipboard));
    const PackState before = StateOf(levels());
    // A separate copy, taken before the act. The expected change is made on it with the level
    // set's own operations, and the two packs are compared afterwards.
    LevelSet expected = levels();
    if (c.expect) c.expect(expected);
    expected.SetCurrentLevel(c.currentAfter);  // checked on its own below

    c.act(*this);
    EXPECT_EQ(dialogs->messages, c.messages);
    EXPECT_EQ(levels().CurrentLevel(), c.currentAfter);
    EXPECT_EQ(Document().SelectedLevels(), c.selectionAfter);
    ExpectInStep();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.copied.value_or(clipboard));
    if (!c.expect) {
      EXPECT_EQ(StateOf(levels()), before);
      EXPECT_EQ(Document().UndoStack().count(), 0);
      continue;
    }
    // Kept for the redo check below, which must reach this very state again.
    const PackState after = StateOf(levels());
    ASSERT_EQ(after, StateOf(expected));
    EXPECT_EQ(Document().UndoStack().count(), 1);
    EXPECT_EQ(PlainText(Action("undoAction")->text()), c.undoText);

    scroller->setValue(0);  // wherever the user goes, undo and redo give back their levels
    Action("undoAction")->trigger();
    EXPECT_EQ(StateOf(levels()), before);
    EXPECT_EQ(levels().CurrentLevel(), c.current);
    EXPECT_EQ(Document().SelectedLevels(), c.selection);
    ExpectInStep();
    // Goes to the other end before the redo. Navigation collapses the selection, so the redo has
    // to bring back its own selection and current level and cannot rely on those the undo left.
    scroller->setValue(levels().LastLevelIndex());
    Action("redoAction")->trigger();
    EXPECT_EQ(StateOf(levels()), after);
    EXPECT_EQ(levels().CurrentLevel(), c.currentAfter);
    EXPECT_EQ(Document().SelectedLevels(), c.selectionAfter);
    ExpectInStep();
  }
}

TEST_F(SelectionTest, TheItemsSayWhenTheyActOnSeveralLevels) {
  OpenPack(6);
  const std::vector<std::pair<const char*, const char*>> items = {
      {"deleteLevelAction", "Delete Level"},
      {"duplicateLevelAction", "Duplicate Level"},
      {"copyLevelAction", "Copy Level"},
      {"moveEarlierAction", "Move Level Earlier"},
      {"moveLaterAction", "Move Level Later"}};
  // The plural comes from replacing the word in the single form: "Move Level Earlier" becomes
  // "Move Levels Earlier". Every text in the list must therefore contain "Level" and not already
  // "Levels".
  const auto expectTexts = [&](bool several) {
    for (const auto& [name, text] : items) {
      QString expected = QString::fromLatin1(text);
      if (several) expected.replace(QStringLiteral("Level"), QStringLiteral("Levels"));
      EXPECT_EQ(PlainText(Action(name)->text()), expected) << name;
    }
  };
  expectTexts(false);
  Document().SetSelection({1, 2}, 2);
  expectTexts(true);
  // Deleting both selected levels leaves a single one selected, so the texts return to the
  // singular. The undo restores the selection {1, 2}, and the plural has to come back with it.
  Action("deleteLevelAction")->trigger();
  expectTexts(false);
  Action("undoAction")->trigger();
  expectTexts(true);
}

}  // namespace
}  // namespace quilvo::testing
