// The Level menu: each item one step that undoes and redoes exactly, at the ends of the pack and at
// its limits, with the display, the scroll bar and the status bar in step; the level's text on the
// clipboard.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>

#include <functional>
#include <optional>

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

// Both fields are compared exactly with the recorded dialog. The second is "Quilvo" here, while
// the paste test further down expects "Quilvo Level Editor" there, so the two are not
// interchangeable.
const Message AddRefused{"You cannot add any more levels to this set.", "Quilvo"};
const Message DeleteRefused{"You cannot delete the last level in this set.", "Quilvo"};

// A level whose text is known: the first row and the left column painted.
const std::string SampleText =
    "##################\n"
    "#.................\n"
    "#.................\n"
    "#.................\n"
    "#.................\n"
    "#.................\n"
    "#.................\n"
    "#.................\n"
    "#.................\n";

// The tiles that SampleText spells out, built without the text reader so that the paste tests
// compare against something independent of it. The two must be changed together.
LevelTiles SampleLevel() {
  LevelTiles tiles = BlankLevel();
  for (int k = 0; k < InteriorTileCount; ++k) {
    // k counts the interior row by row, 18 tiles to a row: k = 0 to 17 is the first row, and k =
    // 18, 36 and so on each start a later one. That paints 18 + 8 = 26 tiles and leaves the ring
    // blank.
    if (k < InteriorColumns || k % InteriorColumns == 0) tiles[InteriorTile(k)] = PaintedColour;
  }
  return tiles;
}

class LevelMenuTest : public EditorTest {
 public:
  // Opens a numbered pack of so many levels and shows one of them.
  void OpenPack(int levelCount, int current) {
    // The pack goes through a real file and OpenFile, so a test starts with an empty undo stack.
    // An ASSERT that fails in here leaves only this helper, and the calling test still runs on.
    const std::filesystem::path path = dir / "PACK.8xp";
    ASSERT_EQ(WriteVar(path, "PACK.8xp", EncodeLevelPack(NumberedPack(levelCount))), std::nullopt);
    window->OpenFile(QString::fromStdString(path.string()));
    ASSERT_EQ(levels().LastLevelIndex(), levelCount - 1);
    // Moving the scroll bar is how the level is chosen. It adds no undo step, which the later
    // counts of exactly 0 or 1 rely on.
    scroller->setValue(current);
    ASSERT_EQ(levels().CurrentLevel(), current);
  }
  QAction* Action(const char* name) { return Find<QAction>(name); }
  QUndoStack& Stack() { return window->Document().UndoStack(); }
  // The clipboard belongs to the application and not to a window, so its content outlives a case.
  // A case that pastes has to set it first.
  static void SetClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  }
  QString StatusLevel() { return Find<QLabel>("statusLevel")->text(); }
  QString StatusSize() { return Find<QLabel>("statusSize")->text(); }

  // The window shows the pack as it is: scroll bar, cells, caption, status bar and greyed items.
  void ExpectDisplayInStep() {
    // Every expectation comes from the level set, and the widgets are held against it. Indexes
    // start at 0 but the status bar counts from 1: current 2 and last 6 must read "Level 3 of 7".
    const int current = levels().CurrentLevel();
    const int last = levels().LastLevelIndex();
    EXPECT_EQ(scroller->maximum(), last);
    EXPECT_EQ(scroller->value(), current);
    EXPECT_EQ(caption->text().toStdString(), levels().Caption());
    EXPECT_EQ(StatusLevel(), QStringLiteral("Level %1 of %2").arg(current + 1).arg(last + 1));
    // In a pack of one level current and last are both 0, so both moves are greyed.
    EXPECT_EQ(Action("moveEarlierAction")->isEnabled(), current > 0);
    EXPECT_EQ(Action("moveLaterAction")->isEnabled(), current < last);
    ExpectCellsShowCurrentLevel();
  }

  // Lies outside the EditorHarness part that the table test swaps, so it stays for the whole test
  // and each OpenPack there writes over the same PACK.8xp.
  TempDir dir;
};

TEST_F(LevelMenuTest, ComesRightAfterEditWithItsItemsAndShortcuts) {
  QMenu* menu = Find<QMenu>("levelMenu");
  EXPECT_EQ(menu->title(), "&Level");
  const QList<QAction*> bar = window->menuBar()->actions();
  const qsizetype edit = bar.indexOf(Find<QMenu>("editMenu")->menuAction());
  // indexOf gives -1 for a menu that is not on the bar. This check and the next stop the test
  // before bar[edit + 1] could read the wrong entry or one past the end.
  ASSERT_GE(edit, 0);
  ASSERT_LT(edit + 1, bar.size());
  EXPECT_EQ(bar[edit + 1], menu->menuAction());

  struct Item {
    const char* name;  // nullptr: a separator
    const char* text;
    const char* shortcut;
  };
  // The whole menu in order, separators included, so an item added, moved or dropped needs its row
  // here. The & marks are part of the compared text, and an empty shortcut means that the action
  // must have none.
  const Item items[] = {{"addLevelAction", "&Add Level", "Ins"},
                        {"deleteLevelAction", "&Delete Level", ""},
                        {"duplicateLevelAction", "D&uplicate Level", "Ctrl+D"},
                        {nullptr, "", ""},
                        {"moveEarlierAction", "Move Level &Earlier", "Ctrl+Shift+PgUp"},
                        {"moveLaterAction", "Move Level La&ter", "Ctrl+Shift+PgDown"},
                        {nullptr, "", ""},
                        {"clearLevelAction", "&Clear Level", ""},
                        {"invertLevelAction", "&Invert Level", ""},
                        {nullptr, "", ""},
                        {"copyLevelAction", "C&opy Level", "Ctrl+Shift+C"},
                        {"pasteLevelAction", "&Paste Level", "Ctrl+Shift+V"},
                        {"pasteAsNewLevelsAction", "Paste as &New Levels", "Ctrl+Alt+V"},
                        {"importLevelsAction", "I&mport Levels\u2026", ""},
                        {nullptr, "", ""},
                        {"shiftUpAction", "&Shift Up", "Alt+Shift+Up"},
                        {"shiftDownAction", "Shift Do&wn", "Alt+Shift+Down"},
                        {"shiftLeftAction", "Shift &Left", "Alt+Shift+Left"},
                        {"shiftRightAction", "Shift &Right", "Alt+Shift+Right"},
                        {nullptr, "", ""},
                        {"mirrorLeftToRightAction", "Mirror Le&ft to Right", "Shift+H"},
                        {"mirrorTopToBottomAction", "Mirror Top to &Bottom", "Shift+V"},
                        {"rotateHalfTurnAction", "Rotate &Half a Turn", "Shift+T"}};
  const QList<QAction*> actions = menu->actions();
  // Has to stop the test on a mismatch, because the loop runs over the actions and uses the same
  // index into items.
  ASSERT_EQ(actions.size(), std::size(items));
  for (qsizetype i = 0; i < actions.size(); ++i) {
    const Item& item = items[i];
    if (!item.name) {
      EXPECT_TRUE(actions[i]->isSeparator()) << i;
      continue;
    }
    EXPECT_EQ(actions[i], Action(item.name));
    EXPECT_EQ(actions[i]->text(), item.text);
    EXPECT_EQ(actions[i]->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut)));
  }
}

// Each item at the first and the last level and at the limits of the pack: the change it makes
// (by the level set's own operation), or its refusal, and the undo and redo of the change.
TEST_F(LevelMenuTest, EachItemIsOneStepAtTheEndsAndLimitsOrARefusalThatAddsNone) {
  struct Case {
    const char* name;
    int levelCount;
    int current;
    const char* action;
    // Makes the expected change on a copy of the pack; nullptr: no change and no step.
    std::function<void(LevelSet&)> expect;
    // Read only where a change is expected; the cases without one leave the loop body before it.
    const char* undoText;
    // The exact list of dialogs, checked in every case: an empty one means that none may appear.
    std::vector<Message> messages;
    std::optional<std::string> clipboard;
  };
  // The expected copy goes in right after the level shown: from index 6 of 7 levels it lands at
  // index 7.
  const auto duplicate = [](LevelSet& l) {
    ASSERT_TRUE(l.InsertLevels(l.CurrentLevel() + 1, {&l.Level(l.CurrentLevel()), 1}));
  };
  const auto move = [](int by) {
    return [by](LevelSet& l) {
      // Either direction is the same swap of two neighbours, named by the lower index. Level 0
      // moved by 1 gives first 0 and order {1, 0}; level 6 moved by -1 gives first 5 and order {6,
      // 5}.
      const int first = std::min(l.CurrentLevel(), l.CurrentLevel() + by);
      const int order[] = {first + 1, first};
      ASSERT_TRUE(l.ReorderLevels(first, order));
    };
  };
  const auto replace = [](std::function<LevelTiles(const LevelTiles&)> f) {
    // f is captured by value because the parameter is gone by the time the table's function runs.
    return [f](LevelSet& l) { l.SetLevel(l.CurrentLevel(), f(l.Level(l.CurrentLevel()))); };
  };
  // Replacing the whole level is right only because these packs come from files, whose rings are
  // blank. Paste itself keeps the ring, as the last test shows.
  const auto pasted = replace([](const LevelTiles&) { return SampleLevel(); });
  // Duplicate still works at 250 levels and is refused at 251, though packs of 256 open, move and
  // invert. Clearing a blank level or pasting the tiles already there must leave no step, so those
  // rows have no expected change and no message either.
  const Case cases[] = {
      {"DuplicateFirst", 7, 0, "duplicateLevelAction", duplicate, "Undo Duplicate Level", {}, {}},
      {"DuplicateLast", 7, 6, "duplicateLevelAction", duplicate, "Undo Duplicate Level", {}, {}},
      {"DuplicateAt250Levels",
       250,
       249,
       "duplicateLevelAction",
       duplicate,
       "Undo Duplicate Level",
       {},
       {}},
      {"DuplicateAt251Levels", 251, 3, "duplicateLevelAction", nullptr, "", {AddRefused}, {}},
      {"DuplicateAt256Levels", 256, 255, "duplicateLevelAction", nullptr, "", {AddRefused}, {}},
      {"MoveFirstLater", 7, 0, "moveLaterAction", move(1), "Undo Move Level Later", {}, {}},
      {"MoveLastEarlier", 7, 6, "moveEarlierAction", move(-1), "Undo Move Level Earlier", {}, {}},
      {"MoveFirstEarlier", 7, 0, "moveEarlierAction", nullptr, "", {}, {}},
      {"MoveLastLater", 7, 6, "moveLaterAction", nullptr, "", {}, {}},
      {"MoveIntoSlot255", 256, 254, "moveLaterAction", move(1), "Undo Move Level Later", {}, {}},
      {"MoveOutOfSlot255",
       256,
       255,
       "moveEarlierAction",
       move(-1),
       "Undo Move Level Earlier",
       {},
       {}},
      {"MoveTheOnlyLevel", 1, 0, "moveLaterAction", nullptr, "", {}, {}},
      {"ClearPainted", 7, 6, "clearLevelAction", replace(ClearedLevel), "Undo Clear Level", {}, {}},
      {"ClearBlank", 7, 0, "clearLevelAction", nullptr, "", {}, {}},
      {"InvertFirst",
       7,
       0,
       "invertLevelAction",
       replace(InvertedLevel),
       "Undo Invert Level",
       {},
       {}},
      {"InvertSlot255",
       256,
       255,
       "invertLevelAction",
       replace(InvertedLevel),
       "Undo Invert Level",
       {},
       {}},
      {"PasteFirst", 7, 0, "pasteLevelAction", pasted, "Undo Paste Level", {}, SampleText},
      {"PasteSlot255", 256, 255, "pasteLevelAction", pasted, "Undo Paste Level", {}, SampleText},
      {"PasteTheSameLevel",
       7,
       3,
       "pasteLevelAction",
       nullptr,
       "",
       {},
       LevelToText(NumberedPack(7).Level(3))},
      {"AddLast",
       7,
       6,
       "addLevelAction",
       [](LevelSet& l) { ASSERT_TRUE(l.AddLevel()); },
       "Undo Add Level",
       {},
       {}},
      {"AddAt256Levels", 256, 0, "addLevelAction", nullptr, "", {AddRefused}, {}},
      {"DeleteSlot255",
       256,
       255,
       "deleteLevelAction",
       [](LevelSet& l) { ASSERT_TRUE(l.DeleteLevel()); },
       "Undo Delete Level",
       {},
       {}},
      {"DeleteTheOnlyLevel", 1, 0, "deleteLevelAction", nullptr, "", {DeleteRefused}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorHarness fresh;  // each case on a window of its own
    // Only the EditorHarness part changes places, so the fixture's helpers now act on the new
    // window with its empty undo stack. The previous window goes away with fresh at the end of the
    // round.
    std::swap(static_cast<EditorHarness&>(*this), fresh);
    OpenPack(c.levelCount, c.current);
    if (c.clipboard) SetClipboard(*c.clipboard);
    const PackState before = StateOf(levels());
    // A copy, so the expected change is made beside the window's pack and not in it.
    LevelSet expected = levels();
    if (c.expect) c.expect(expected);

    // Triggering a greyed action does nothing in Qt, so the moves past either end give neither a
    // change nor a message.
    Action(c.action)->trigger();
    EXPECT_EQ(dialogs->messages, c.messages);
    ExpectDisplayInStep();
    if (!c.expect) {
      EXPECT_EQ(StateOf(levels()), before);
      EXPECT_EQ(Stack().count(), 0);
      continue;
    }
    const PackState after = StateOf(levels());
    ASSERT_EQ(after, StateOf(expected));
    // Without a real difference the undo and redo checks below would pass even if neither did
    // anything.
    ASSERT_NE(after, before);
    EXPECT_EQ(Stack().count(), 1);
    EXPECT_EQ(PlainText(Action("undoAction")->text()), c.undoText);

    Action("undoAction")->trigger();
    EXPECT_EQ(StateOf(levels()), before);
    ExpectDisplayInStep();
    Action("redoAction")->trigger();
    EXPECT_EQ(StateOf(levels()), after);
    ExpectDisplayInStep();
  }
}

TEST_F(LevelMenuTest, TheStatusBarFollowsTheCommandsAndTheirUndo) {
  // The pack's file is 104 bytes and 21 a level, with the default caption.
  OpenPack(7, 2);
  const auto expect = [&](const char* level, const char* size) {
    EXPECT_EQ(StatusLevel(), level);
    EXPECT_EQ(StatusSize(), size);
  };
  // 104 + 7 × 21 = 251; eight levels give 272 and six give 230.
  expect("Level 3 of 7", "251 bytes");
  Action("duplicateLevelAction")->trigger();
  // The copy is the level shown afterwards, so the number goes up along with the count.
  expect("Level 4 of 8", "272 bytes");
  Action("undoAction")->trigger();
  expect("Level 3 of 7", "251 bytes");
  Action("moveLaterAction")->trigger();
  // The display follows the moved level, while the size stays as it was because no level came or
  // went.
  expect("Level 4 of 7", "251 bytes");
  Action("moveEarlierAction")->trigger();
  Action("moveEarlierAction")->trigger();
  expect("Level 2 of 7", "251 bytes");
  // Takes back just the second of the two moves, from level 2 to level 3, since each move is a
  // step of its own.
  Action("undoAction")->trigger();
  expect("Level 3 of 7", "251 bytes");
  Action("deleteLevelAction")->trigger();
  // The level after the deleted one takes its place, so the number stays 3 while the count drops.
  expect("Level 3 of 6", "230 bytes");
  Action("undoAction")->trigger();
  expect("Level 3 of 7", "251 bytes");
}

TEST_F(LevelMenuTest, MovingIsGreyedAtTheEndsWhicheverWayTheLevelChanged) {
  OpenPack(3, 0);
  const auto expect = [&](bool earlier, bool later) {
    EXPECT_EQ(Action("moveEarlierAction")->isEnabled(), earlier);
    EXPECT_EQ(Action("moveLaterAction")->isEnabled(), later);
  };
  expect(false, true);
  scroller->setValue(1);  // the scroll bar
  expect(true, true);
  Action("moveLaterAction")->trigger();  // to the end, where the level stays shown
  expect(true, false);
  Action("undoAction")->trigger();  // back with it
  expect(true, true);
  // From the middle one of three levels, adding shows index 2 of four, which still has a neighbour
  // on both sides.
  Action("addLevelAction")->trigger();
  expect(true, true);
  Action("lastLevelAction")->trigger();
  expect(true, false);
  Action("newAction")->trigger();  // one level: neither way
  expect(false, false);
}

TEST_F(LevelMenuTest, CopyPutsTheLevelOnTheClipboardAsTextAndIsNoStep) {
  OpenPack(3, 1);
  // ReplacePack sets the tiles without an undo step, so the count and the modified mark checked at
  // the end can only come from the copy.
  ReplacePack([](LevelSet& pack) { pack.SetLevel(1, SampleLevel()); });
  Action("copyLevelAction")->trigger();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  // Plain text must be the sole format offered.
  EXPECT_EQ(data->formats(), QStringList{"text/plain"});
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), SampleText);
  EXPECT_EQ(Stack().count(), 0);
  EXPECT_FALSE(window->isWindowModified());
}

TEST_F(LevelMenuTest, CopyThenPasteGivesAnotherLevelTheSameTiles) {
  OpenPack(7, 5);
  // Copied by value before anything is pasted, so the comparison does not follow later changes to
  // the pack.
  const LevelTiles copied = levels().Level(5);
  Action("copyLevelAction")->trigger();
  scroller->setValue(2);
  Action("pasteLevelAction")->trigger();
  EXPECT_EQ(levels().Level(2), copied);
  EXPECT_EQ(levels().CurrentLevel(), 2);
  ExpectDisplayInStep();
  EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(LevelMenuTest, PasteOfTextThatIsNoLevelSaysWhatIsWrongAndChangesNothing) {
  const std::string line = "#.#.#.#.#.#.#.#.#.\n";
  std::string eight;
  for (int k = 0; k < 8; ++k) eight += line;
  struct Case {
    const char* name;
    std::string text;
    const char* sentence;
  };
  // The last two cases have nine lines, so that the fault is found within a line and not in the
  // count: eight good lines and a short ninth, or a first line whose first character is replaced
  // and eight good ones after it.
  const Case cases[] = {
      {"Empty", "", "The text has 0 lines; a level has 9."},
      {"EightLines", eight, "The text has 8 lines; a level has 9."},
      {"AShortLine", eight + "#.#.\n", "Line 9: expected 18 characters of # and ., found 4."},
      {"ALetter", "x" + line.substr(1) + eight,
       "Line 1: expected 18 characters of # and ., found \u201Cx\u201D at column 1."},
  };
  OpenPack(3, 1);
  const PackState before = StateOf(levels());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one window here, so the messages of the case before have to go first.
    dialogs->messages.clear();
    SetClipboard(c.text);
    Action("pasteLevelAction")->trigger();
    EXPECT_EQ(dialogs->messages,
              (std::vector<Message>{
                  {QStringLiteral("The clipboard holds no level. ") + QString::fromUtf8(c.sentence),
                   "Quilvo Level Editor"}}));
    EXPECT_EQ(StateOf(levels()), before);
    EXPECT_EQ(Stack().count(), 0);
    ExpectDisplayInStep();
  }

  // An image and no text at all.
  dialogs->messages.clear();
  auto* image = new QMimeData;
  image->setData("image/png", QByteArray("\x89PNG", 4));
  // The clipboard takes ownership of the object, so the test must not delete it.
  QGuiApplication::clipboard()->setMimeData(image);
  Action("pasteLevelAction")->trigger();
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(dialogs->messages[0].text,
            "The clipboard holds no level. The text has 0 lines; a level has 9.");
  EXPECT_EQ(StateOf(levels()), before);
}

TEST_F(LevelMenuTest, PasteTakesTextFromOtherProgramsAndKeepsTheRing) {
  OpenPack(2, 1);
  // As a Windows editor saves it: line ends of two characters, no end after the last line.
  std::string windows;
  // Each step is 19 characters, the 18 of a row and its line end. substr takes the 18 alone, and
  // the two-character end is put on instead.
  for (std::size_t start = 0; start < SampleText.size(); start += InteriorColumns + 1) {
    windows += SampleText.substr(start, InteriorColumns) + "\r\n";
  }
  // Drops the last line end, leaving 9 × 20 - 2 = 178 characters.
  windows.resize(windows.size() - 2);
  // A ring tile that is not blank, which no file holds but the level set allows.
  ReplacePack([](LevelSet& pack) { pack.SetTile(1, 0, PaintedColour); });
  SetClipboard(windows);
  Action("pasteLevelAction")->trigger();
  LevelTiles expected = SampleLevel();
  // Tile 0 is in the ring, which the pasted text does not describe, so its paint has to survive
  // while the interior is replaced.
  expected[0] = PaintedColour;
  EXPECT_EQ(levels().Level(1), expected);
  EXPECT_TRUE(dialogs->messages.empty());
}

}  // namespace
}  // namespace quilvo::testing
