/*
 * Drives the shown editor window through its buttons, menu actions and shortcuts, then checks the
 * levels in memory, the controls, what the fake dialogs recorded and the files on disk. An answer
 * has to be queued before the action that opens its dialog, because the action runs to its end
 * inside the call. An empty queue acts as a cancel, except that the question about unsaved changes
 * is then answered Discard. The dialogs' records add up during a test, so a count includes earlier
 * steps unless the list was cleared or a fresh harness was made. Test packs mark their levels with
 * different painted tiles, which is how a test tells which level is shown.
 */
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QStatusBar>
#include <QTest>

#include "editor_fixture.h"
#include "formats/file_damage.h"
#include "formats/level_pack.h"
#include "formats/level_picture.h"
#include "formats/pack_file.h"
#include "formats/variable_file.h"
#include "pack_state.h"
#include "temp_dir.h"

namespace quilvo::testing {
namespace {

using Message = FakeDialogs::Message;

// The expected messages are compared whole, text and title, so a change of wording in the editor
// has to be made here too. AddRefused also serves the import that would pass the limit.
const Message AddRefused{"You cannot add any more levels to this set.", "Quilvo"};
const Message DeleteRefused{"You cannot delete the last level in this set.", "Quilvo"};
const Message InvalidFile{"Invalid File! Please only open Quilvo level files.", "Error in file"};
const Message NameTooLong{"Please enter a filename of 8 characters or less!",
                          "Quilvo Level Editor"};

// A pack file whose level j has only tile 21 + (j % 100) painted.
void WritePack(const std::filesystem::path& path, const std::string& caption, int lastLevelIndex) {
  // The painted tile identifies the level: level 0 has tile 21, level 3 has tile 24, and level 100
  // has tile 21 again. An ASSERT that fails here leaves only this function, so the calling test
  // still goes on.
  LevelSet levels;
  levels.SetLastLevelIndex(lastLevelIndex);
  for (int j = 0; j <= lastLevelIndex; ++j) levels.SetTile(j, 21 + j % 100, PaintedColour);
  levels.SetCaption(caption);
  ASSERT_EQ(WriteVar(path, "PACK.8xp", EncodeLevelPack(levels)), std::nullopt);
}

// The title is the file name alone and the path is the whole path, the two parts a file dialog's
// answer has here.
FileChoice Choice(const std::filesystem::path& path) {
  return {QString::fromStdString(path.string()), QString::fromStdString(path.filename().string())};
}

// Adds short forms of the user's actions and of the checks that recur. ExpectScroller and
// ExpectShownLevelOfPack look at both the control and the pack behind it, so a view that lags
// behind the pack fails.
class FileAndButtonsTest : public EditorTest {
 protected:
  // If the pack has unsaved changes and no answer is queued for that question, the fake discards
  // them and the opening goes on.
  void Open(const std::filesystem::path& path) {
    dialogs->openAnswers.push_back(Choice(path));
    Find<QAction>("f_Open")->trigger();
  }
  // File > Save As, the dialog answered with the path.
  void SaveAs(const std::filesystem::path& path, const QString& title) {
    // Path and title are given apart, so that a test can let them differ, as with the path L.8xp
    // and the title L123.8xp.
    dialogs->saveAnswers.push_back({QString::fromStdString(path.string()), title});
    Find<QAction>("saveAsAction")->trigger();
  }
  void ClickAdd(int times = 1) {
    for (int i = 0; i < times; ++i) QTest::mouseClick(add, Qt::LeftButton);
  }
  void ClickDelete() { QTest::mouseClick(remove, Qt::LeftButton); }
  // Level with each level's own tile painted, as WritePack makes them.
  void ExpectShownLevelOfPack(int j) {
    // The whole list is compared, so a second painted tile fails as well as a wrong one.
    EXPECT_EQ(PaintedTiles(), (std::vector<int>{21 + j % 100}));
    ExpectCellsShowCurrentLevel();
  }
  // The scroller runs from 0 to the last level index, and its value is the current level. For four
  // levels with the second shown, the arguments are 3 and 1.
  void ExpectScroller(int maximum, int value) {
    EXPECT_EQ(scroller->maximum(), maximum);
    EXPECT_EQ(scroller->value(), value);
    EXPECT_EQ(levels().LastLevelIndex(), maximum);
    EXPECT_EQ(levels().CurrentLevel(), value);
  }

  TempDir dir;
};

TEST_F(FileAndButtonsTest, AddInsertsABlankLevelAfterTheCurrentOne) {
  // Paints the first level, so that an empty list of painted tiles after Add shows that the new
  // level is on view and not the old one.
  PressTile(30);
  ClickAdd();
  ExpectScroller(1, 1);
  EXPECT_TRUE(PaintedTiles().empty());
  ExpectCellsShowCurrentLevel();
  EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(FileAndButtonsTest, AddStopsAt251Levels) {
  // The window starts with one level, so 249 clicks make 250 levels with last index 249. The next
  // click makes the 251st, index 250, still without a message.
  ClickAdd(249);
  ExpectScroller(249, 249);
  ClickAdd();
  ExpectScroller(250, 250);
  EXPECT_TRUE(dialogs->messages.empty());

  // Away from the end, so that a refused Add that moved to another level would be noticed.
  scroller->setValue(7);
  ClickAdd();
  EXPECT_EQ(dialogs->messages, (std::vector<Message>{AddRefused}));
  ExpectScroller(250, 7);
}

TEST_F(FileAndButtonsTest, AddIsRefusedOnALoadedPackOfMoreThan251Levels) {
  // These are last indexes, so the packs have 252 and 256 levels: opening takes more levels than
  // Add will make.
  for (const int last : {251, 255}) {
    SCOPED_TRACE(last);
    WritePack(dir / "big.8xp", "Big", last);
    Open(dir / "big.8xp");
    ExpectScroller(last, 0);
    // Both rounds share one set of dialogs, so a message from the first round would otherwise
    // count in the second.
    dialogs->messages.clear();
    ClickAdd();
    EXPECT_EQ(dialogs->messages, (std::vector<Message>{AddRefused}));
    ExpectScroller(last, 0);
    ExpectShownLevelOfPack(0);
  }
}

TEST_F(FileAndButtonsTest, DeleteRemovesTheCurrentLevel) {
  struct Case {
    int current;
    int expectedValue;
    int shownLevelOfPack;  // which level of the four-level pack is shown afterwards
  };
  // Deleting the last level, index 3, moves the view back to level 2. Deleting level 1 keeps the
  // index at 1, where the former level 2 now stands; deleting level 0 brings up the former level 1
  // in the same way.
  for (const Case c : {Case{3, 2, 2}, Case{1, 1, 2}, Case{0, 0, 1}}) {
    SCOPED_TRACE(c.current);
    // Each round needs the four levels again. The deletion before it left an unsaved change, which
    // the unanswered question discards on opening.
    WritePack(dir / "four.8xp", "Four", 3);
    Open(dir / "four.8xp");
    scroller->setValue(c.current);
    ClickDelete();
    ExpectScroller(2, c.expectedValue);
    ExpectShownLevelOfPack(c.shownLevelOfPack);
  }
  EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(FileAndButtonsTest, DeleteIsRefusedForTheOnlyLevel) {
  // The painted tile shows afterwards that a refused Delete does not blank the level either.
  PressTile(30);
  ClickDelete();
  EXPECT_EQ(dialogs->messages, (std::vector<Message>{DeleteRefused}));
  ExpectScroller(0, 0);
  EXPECT_EQ(PaintedTiles(), (std::vector<int>{30}));
}

TEST_F(FileAndButtonsTest, OpenShowsTheFirstLevelOfThePack) {
  // Eight levels with index 5 shown, which is past the end of the pack to be opened. The scroller
  // has to shrink to 2 and go back to 0.
  ClickAdd(7);
  scroller->setValue(5);
  WritePack(dir / "three.8xp", "Three levels", 2);
  Open(dir / "three.8xp");
  ExpectScroller(2, 0);
  ExpectShownLevelOfPack(0);
  EXPECT_EQ(caption->text(), "Three levels");
  EXPECT_EQ(dialogs->filters, (std::vector<QString>{"Level packs (*.8xp *.txt *.tmx)"}));
  EXPECT_TRUE(dialogs->messages.empty());
  scroller->setValue(2);
  ExpectShownLevelOfPack(2);
}

TEST_F(FileAndButtonsTest, OpenChangesNothingWhenItFailsOrIsCancelled) {
  // Sets up a last index, a current level, a painted tile and a caption that differ from those of
  // a new pack. Each case has to leave all four as they are.
  ClickAdd(3);
  scroller->setValue(2);
  PressTile(61);
  TypeCaption("Mine");
  // A file that can be read but holds no pack, as against the missing file and the folder, which
  // cannot be read at all.
  testing::WriteBytes(dir / "other.8xp", std::vector<std::uint8_t>(200, 0x41));

  struct Case {
    const char* name;
    std::optional<std::filesystem::path> path;  // empty: cancelled
    // Three kinds of expectation: no value means no message, an empty Message means one message
    // that names the path, and a filled one has to match exactly.
    std::optional<Message> message;
  };
  const std::filesystem::path missing = dir / "missing.8xp";
  const Case cases[] = {
      {"NoLevelPack", dir / "other.8xp", InvalidFile},
      {"Cancelled", std::nullopt, std::nullopt},
      {"Missing", missing, Message{}},
      {"Folder", dir.path(), Message{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs->messages.clear();
    // An answer with an empty path is turned into a cancel by FakeDialogs.
    dialogs->openAnswers.push_back(c.path ? Choice(*c.path) : FileChoice{});
    Find<QAction>("f_Open")->trigger();
    if (!c.message) {
      EXPECT_TRUE(dialogs->messages.empty());
    } else if (!c.message->text.isEmpty()) {
      EXPECT_EQ(dialogs->messages, (std::vector<Message>{*c.message}));
    } else {
      ASSERT_EQ(dialogs->messages.size(), 1u);
      EXPECT_EQ(dialogs->messages[0].title, "Quilvo Level Editor");
      EXPECT_TRUE(dialogs->messages[0].text.contains(QString::fromStdString(c.path->string())));
    }
    ExpectScroller(3, 2);
    EXPECT_EQ(PaintedTiles(), (std::vector<int>{61}));
    EXPECT_EQ(caption->text(), "Mine");
  }
}

TEST_F(FileAndButtonsTest, SaveAsWalksEveryLevelAndLeavesTheLastOneShown) {
  for (int level = 0; level < 4; ++level) {
    // The first level is there from the start, so only three are added. Level j gets tile 21 + j,
    // the same marking as in WritePack.
    if (level > 0) ClickAdd();
    PressTile(21 + level);
  }
  // Starting at 1 makes the whole walk visible: valueChanged is sent only when the value changes,
  // so a walk that began on level 0 would not report its first step.
  scroller->setValue(1);
  TypeCaption("Saved \u00e9");
  std::vector<int> shown;
  // Connected after the scroller was set, so that the list holds only the steps of the save.
  QObject::connect(scroller, &QScrollBar::valueChanged, [&](int value) { shown.push_back(value); });

  SaveAs(dir / "LEVELS.8xp", "LEVELS.8xp");

  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3}));
  ExpectScroller(3, 3);
  ExpectShownLevelOfPack(3);
  EXPECT_TRUE(dialogs->messages.empty());
  EXPECT_EQ(dialogs->filters, (std::vector<QString>{"Level packs (*.8xp *.txt *.tmx)"}));

  // Read back with the format functions and not through the window, so that the check does not
  // rest on the editor's own opening.
  LoadedVariable variable;
  ASSERT_EQ(ReadVar(dir / "LEVELS.8xp", variable), std::nullopt);
  EXPECT_EQ(variable.IVarName, "LEVELS");
  LevelSet loaded;
  ASSERT_TRUE(DecodeLevelPack(variable.LoadedData(), loaded));
  // The typed character U+00E9 is stored as UTF-8, the two bytes C3 A9.
  EXPECT_EQ(loaded.Caption(), "Saved \xC3\xA9");
  EXPECT_EQ(loaded.LastLevelIndex(), 3);
  for (int j = 0; j < 4; ++j) EXPECT_EQ(loaded.Level(j), levels().Level(j)) << j;
}

TEST_F(FileAndButtonsTest, SaveAsAsksAgainWhileTheFileTitleIsLongerThan12Characters) {
  struct Case {
    QString title;
    int dialogs;
    std::string name;  // empty: nothing written
  };
  // ABCDEFGH.8xp has exactly 12 characters, 8 for the name and 4 for the extension, and passes.
  // LEVELSABC.8xp has 13 and is asked about again. Small letters become capitals in the stored
  // name, as lev2a shows.
  const Case cases[] = {
      {"LEVELS.8xp", 1, "LEVELS"},
      {"ABCDEFGH.8xp", 1, "ABCDEFGH"},
      {"LEVELSABC.8xp", 2, ""},  // the second dialog is cancelled
      {"lev2a.8xp", 1, "LEV2A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title.toStdString());
    // A harness for each case, so that the number of dialogs starts at zero and the pack has no
    // file yet. The fixture's own window takes no part.
    EditorHarness fresh;
    const auto path = dir / c.title.toStdString();
    fresh.dialogs->saveAnswers.push_back({QString::fromStdString(path.string()), c.title});
    fresh.window->findChild<QAction*>("saveAsAction")->trigger();
    EXPECT_EQ(fresh.dialogs->saveDialogs, c.dialogs);
    EXPECT_EQ(fresh.dialogs->messages,
              c.dialogs == 2 ? std::vector<Message>{NameTooLong} : std::vector<Message>{});
    LoadedVariable variable;
    // ReadVar returns a value when it fails, so a value is expected exactly where no name is. The
    // name in the variable then stays empty.
    EXPECT_EQ(ReadVar(path, variable).has_value(), c.name.empty());
    EXPECT_EQ(variable.IVarName, c.name);
  }
}

TEST_F(FileAndButtonsTest, SaveAsWritesWhereTheSecondDialogSaysAfterATitleTooLong) {
  // Three levels with the middle one shown: a finished walk ends at 2 and a save that never began
  // leaves 1, so the two halves of this test can be told apart.
  ClickAdd(2);
  scroller->setValue(1);
  dialogs->saveAnswers.push_back(Choice(dir / "LEVELSABC.8xp"));
  dialogs->saveAnswers.push_back(Choice(dir / "SECOND.8xp"));
  Find<QAction>("saveAsAction")->trigger();
  EXPECT_EQ(dialogs->messages, (std::vector<Message>{NameTooLong}));
  EXPECT_FALSE(std::filesystem::exists(dir / "LEVELSABC.8xp"));
  LoadedVariable variable;
  ASSERT_EQ(ReadVar(dir / "SECOND.8xp", variable), std::nullopt);
  EXPECT_EQ(variable.IVarName, "SECOND");
  ExpectScroller(2, 2);

  // A title too long, then a cancel: nothing is walked, nothing written.
  scroller->setValue(1);
  dialogs->messages.clear();
  // Only one answer is queued, so the dialog that comes back after the message finds none and is
  // cancelled.
  dialogs->saveAnswers.push_back(Choice(dir / "LEVELSABC.8xp"));
  Find<QAction>("saveAsAction")->trigger();
  EXPECT_EQ(dialogs->messages, (std::vector<Message>{NameTooLong}));
  ExpectScroller(2, 1);
  // The one entry is SECOND.8xp from the first half.
  EXPECT_EQ(dir.Entries().size(), 1u);
}

TEST_F(FileAndButtonsTest, SaveAsSaysWhyItCouldNotWriteAndKeepsTheFormerFile) {
  ClickAdd(2);
  scroller->setValue(0);
  // The folder already holds an L.8xp with three known bytes, so a failed save that had emptied or
  // replaced it would show at the end.
  dir.ReadOnlyFolder("locked", "L.8xp", {1, 2, 3});
  struct Case {
    const char* name;
    std::filesystem::path path;
    QString title;
  };
  const Case cases[] = {
      {"ReadOnlyFolder", dir / "locked" / "L.8xp", "L.8xp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs->messages.clear();
    {
      // A superuser can write in a read-only folder, so the save runs while this object lives. The
      // braces end its life before the checks.
      AsOrdinaryUser user;
      SaveAs(c.path, c.title);
    }
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "Quilvo Level Editor");
    EXPECT_TRUE(dialogs->messages[0].text.contains(QString::fromStdString(c.path.string())))
        << dialogs->messages[0].text.toStdString();
    // The levels are walked before the writing fails, so the last level is shown even though
    // nothing was saved. A refused name, by contrast, stops the save before the walk.
    ExpectScroller(2, 2);
  }
  EXPECT_EQ(testing::ReadBytes(dir / "locked" / "L.8xp"), (std::vector<std::uint8_t>{1, 2, 3}));
}

// Only a name that a TI-83 Plus can hold is saved; any other brings the rule, and the dialog comes
// back with the name that was typed.
TEST_F(FileAndButtonsTest, SaveAsTakesOnlyNamesACalculatorCanHold) {
  struct Case {
    QString title;
    std::string name;  // empty: refused
  };
  // The refused names include one that starts with a digit, one with a space and one with an
  // accented letter. The extension need not be .8xp: LEVELS1.bin gives LEVELS1.
  const Case cases[] = {
      {"LEVELS1.8xp", "LEVELS1"},
      {"lev2a.8xp", "LEV2A"},
      {"A.8xp", "A"},
      {"1LEVEL.8xp", ""},
      {"MY PACK.8xp", ""},
      {"LEVELS1.bin", "LEVELS1"},
      {"CAF\u00c9.8xp", ""},
      {"abc", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title.toStdString());
    EditorHarness fresh;
    fresh.window->show();
    // A second level, with the first one shown, gives a walk somewhere to go: it would end at 1,
    // so a value of 0 afterwards proves that there was none.
    QTest::mouseClick(fresh.add, Qt::LeftButton);
    fresh.scroller->setValue(0);
    const QString path = QString::fromStdString((dir / c.title.toStdString()).string());
    fresh.dialogs->saveAnswers.push_back({path, c.title});
    fresh.window->findChild<QAction*>("saveAsAction")->trigger();
    LoadedVariable variable;
    const bool written = !ReadVar(dir / c.title.toStdString(), variable).has_value();
    EXPECT_EQ(written, !c.name.empty());
    if (written) {
      EXPECT_EQ(variable.IVarName, c.name);
      EXPECT_TRUE(fresh.dialogs->messages.empty());
      continue;
    }
    // The expected text comes from ProgramNameRule itself, so this test checks that the rule is
    // shown for this title and leaves its wording free.
    const Message rule{QString::fromStdString(ProgramNameRule(c.title.toStdString())),
                       "Quilvo Level Editor"};
    EXPECT_EQ(fresh.dialogs->messages, std::vector<Message>{rule});
    // The first proposal is empty because a new pack has no file. The second is the refused path,
    // and as no further answer is queued, that dialog is cancelled and the asking ends.
    EXPECT_EQ(fresh.dialogs->proposals, (std::vector<QString>{QString(), path}));
    EXPECT_EQ(fresh.scroller->value(), 0);  // refused before any level was walked
  }
}

TEST_F(FileAndButtonsTest, OpenWarnsOnceAboutADamagedFileAndShowsWhatItRead) {
  struct Case {
    const char* name;
    std::size_t cut;  // bytes cut off the end
    bool flipChecksum;
    bool warned;
  };
  // Both kinds of damage leave the three levels readable, so the pack opens with a warning and
  // without an error message. The sound file guards against a warning that always comes.
  const Case cases[] = {
      {"Sound", 0, false, false},
      {"ChecksumWrong", 0, true, true},
      {"Truncated", 30, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorHarness fresh;
    const std::filesystem::path path = dir / (std::string(c.name) + ".8xp");
    WritePack(path, "Damaged", 2);
    std::vector<std::uint8_t> bytes = testing::ReadBytes(path);
    // One bit of the file's last byte is enough to make the stored checksum disagree with the
    // data.
    if (c.flipChecksum) bytes.back() ^= 0x01;
    bytes.resize(bytes.size() - c.cut);
    testing::WriteBytes(path, bytes);
    fresh.dialogs->openAnswers.push_back(Choice(path));
    fresh.window->findChild<QAction*>("f_Open")->trigger();
    EXPECT_EQ(fresh.levels().LastLevelIndex(), 2);  // read all the same
    EXPECT_TRUE(fresh.dialogs->messages.empty());
    ASSERT_EQ(fresh.dialogs->warnings.size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_EQ(fresh.dialogs->warnings[0].title, "Quilvo Level Editor");
      LoadedVariable variable;
      // The expected warning is worked out from the damaged file itself, read a second time, so
      // the window has to pass on exactly what DamageWarning says for that file and title.
      ASSERT_EQ(ReadVar(path, variable), std::nullopt);
      EXPECT_EQ(fresh.dialogs->warnings[0].text.toStdString(),
                *DamageWarning(variable, path.filename().string()));
    }
  }
}

TEST_F(FileAndButtonsTest, OpenOfANamedPipeReturnsAtOnceWithAMessage) {
  const std::filesystem::path fifo = dir / "pipe.8xp";
  // A fifo with no writer: opening one for reading normally waits until somebody opens it for
  // writing.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  PressTile(30);
  dialogs->questionAnswers.push_back(SaveChangesAnswer::Discard);
  Open(fifo);  // would block for good without a writer if it were opened as a file
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_TRUE(dialogs->messages[0].text.contains("is not a regular file"));
  EXPECT_TRUE(dialogs->messages[0].text.contains(QString::fromStdString(fifo.string())));
  // Although the answer was Discard, the painted tile is still there: the old pack is given up
  // only once another has been read.
  EXPECT_EQ(levels().GetTile(0, 30), PaintedColour);
}

TEST_F(FileAndButtonsTest, SaveAsReplacesALongerFileAndCancelWritesNothing) {
  // Far longer than the pack that replaces it, so that bytes left over after the new end would
  // show in the size.
  testing::WriteBytes(dir / "L.8xp", std::vector<std::uint8_t>(9000, 0xEE));
  SaveAs(dir / "L.8xp", "L123.8xp");
  // 125 bytes, the size of a pack of one level. The same sum is checked again after the cancelled
  // save, when the pack in memory has two levels and a file written by mistake would be longer.
  EXPECT_EQ(testing::ReadBytes(dir / "L.8xp").size(), 76u + 32u + 17u);

  ClickAdd();
  scroller->setValue(0);
  Find<QAction>("saveAsAction")->trigger();  // no answer: cancelled
  ExpectScroller(1, 0);
  EXPECT_EQ(testing::ReadBytes(dir / "L.8xp").size(), 76u + 32u + 17u);
  EXPECT_EQ(dir.Entries().size(), 1u);
}

TEST_F(FileAndButtonsTest, ShortcutsDoWhatTheMenuItemsDo) {
  window->activateWindow();
  // Qt runs a window's shortcuts only while that window is active, so the rest of the test is
  // pointless if this fails.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  WritePack(dir / "three.8xp", "Three", 2);
  dialogs->openAnswers.push_back(Choice(dir / "three.8xp"));
  // The keys go to the caption box, which handles typing and editing keys itself, so this also
  // shows that the shortcuts get past a text field.
  QTest::keyClick(caption, Qt::Key_O, Qt::ControlModifier);
  ExpectScroller(2, 0);
  EXPECT_EQ(caption->text(), "Three");

  dialogs->saveAnswers.push_back(Choice(dir / "COPY.8xp"));
  QTest::keyClick(caption, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  ExpectScroller(2, 2);
  EXPECT_TRUE(std::filesystem::exists(dir / "COPY.8xp"));

  // Ctrl+S writes the pack's own file at once, no dialog, no walk.
  scroller->setValue(1);
  PressTile(30);
  QTest::keyClick(caption, Qt::Key_S, Qt::ControlModifier);
  // Still 1, from the Save As above: the list of answers is empty, and a dialog opened by Ctrl+S
  // would have raised the count.
  EXPECT_EQ(dialogs->saveDialogs, 1);
  ExpectScroller(2, 1);
  EXPECT_FALSE(window->isWindowModified());
  EXPECT_EQ(caption->text(), "Three");  // the shortcuts typed nothing
}

// The text form goes through the same dialogs: any name ending in .txt, no program-name rule, and
// a calculator's file turned into text and back is the same file under the same name.
TEST_F(FileAndButtonsTest, SaveAsAndOpenTakeThePackAsTextToo) {
  LevelSet pack;
  pack.SetLastLevelIndex(2);
  for (int j = 0; j <= 2; ++j) pack.SetTile(j, 21 + j, PaintedColour);
  // An accented letter, a backslash and a control character are hard cases for a text form, which
  // has to bring each of them back unchanged.
  pack.SetCaption("Caf\xC3\xA9 \\ tab\x01");
  ASSERT_EQ(WriteVar(dir / "LEVELS1.8xp", "LEVELS1.8xp", EncodeLevelPack(pack)), std::nullopt);
  const Bytes original = ReadBytes(dir / "LEVELS1.8xp");
  Open(dir / "LEVELS1.8xp");
  SaveAs(dir / "levels of the first world.txt", "levels of the first world.txt");
  EXPECT_TRUE(dialogs->messages.empty());
  const Bytes text = ReadBytes(dir / "levels of the first world.txt");
  // The first line is 20 characters long with its line break. The comparison needs a file of at
  // least that length.
  EXPECT_EQ(std::string(text.begin(), text.begin() + 20), "Quilvo level pack 1\n");

  Open(dir / "levels of the first world.txt");
  EXPECT_TRUE(dialogs->messages.empty());
  EXPECT_EQ(levels().Caption(), "Caf\xC3\xA9 \\ tab\x01");
  EXPECT_EQ(levels().LastLevelIndex(), 2);
  ExpectShownLevelOfPack(0);
  SaveAs(dir / "LEVELS1.8xp", "LEVELS1.8xp");
  // Equal byte for byte, which covers the levels, the caption and the stored program name in one
  // check.
  EXPECT_EQ(ReadBytes(dir / "LEVELS1.8xp"), original);

  // Ctrl+S writes a text pack as text.
  Open(dir / "levels of the first world.txt");
  PressTile(30);
  Find<QAction>("f_Save")->trigger();
  // The two dialogs are those of the Save As calls above; f_Save opened none, as the pack already
  // had a file.
  EXPECT_EQ(dialogs->saveDialogs, 2);
  Open(dir / "levels of the first world.txt");
  EXPECT_EQ(levels().GetTile(0, 30), PaintedColour);
}

TEST_F(FileAndButtonsTest, OpenOfAMalformedTextSaysOnWhichLineAndChangesNothing) {
  testing::WriteBytes(dir / "broken.txt",
                      Bytes{'Q', 'u', 'i', 'l', 'v', 'o', ' ', 'p', 'a', 'c', 'k', '\n'});
  PressTile(30);
  Open(dir / "broken.txt");
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(dialogs->messages[0].title, "Error in file");
  EXPECT_TRUE(dialogs->messages[0].text.startsWith("broken.txt is not a level pack: line 1: "))
      << dialogs->messages[0].text.toStdString();
  EXPECT_EQ(PaintedTiles(), (std::vector<int>{30}));
  // No file name stands in the title, so the failed opening did not become the pack's file.
  EXPECT_EQ(window->windowTitle(), "Quilvo Level Editor[*]");
}

// File > Export writes the level shown, or the whole pack, as a PNG picture of the size asked for,
// offered beside the pack's file.
TEST_F(FileAndButtonsTest, ExportWritesTheLevelOrThePackAsAPicture) {
  WritePack(dir / "PACK.8xp", "Pictures", 8);  // nine levels
  Open(dir / "PACK.8xp");
  // Levels count from 0 inside and from 1 in names for the user, so index 2 is offered as
  // PACK-level-3.png.
  scroller->setValue(2);
  struct Case {
    const char* action;
    int tileSize;
    const char* proposed;
    int width, height;
  };
  // A level is 20 tiles wide and 11 high, so at one pixel a tile the picture is 20 by 11. The
  // expected size of the whole pack, nine levels at 8 pixels a tile, is taken from SheetSize.
  const Case cases[] = {
      {"exportLevelAction", 1, "PACK-level-3.png", 20, 11},
      {"exportPackAction", 8, "PACK.png", SheetSize(9, 8).width, SheetSize(9, 8).height},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    // Emptied in each round, as the checks below expect exactly one proposal.
    dialogs->proposals.clear();
    dialogs->tileSizeAnswers.push_back(c.tileSize);
    const std::filesystem::path picture = dir / "picture.png";
    dialogs->exportAnswers.push_back(Choice(picture));
    Find<QAction>(c.action)->trigger();
    // The size offered first is 8 and the largest is 32. The second round is offered 8 again
    // although the first was answered with 1.
    EXPECT_EQ(dialogs->tileSizeQuestions.back(), (std::pair<int, int>{8, 32}));
    ASSERT_EQ(dialogs->proposals.size(), 1u);
    EXPECT_EQ(dialogs->proposals[0], QString::fromStdString((dir / c.proposed).string()));
    const QImage image(QString::fromStdString(picture.string()));
    EXPECT_EQ(image.size(), QSize(c.width, c.height));
    // The status bar says where it went.
    EXPECT_EQ(window->statusBar()->currentMessage(),
              "The picture was saved as " + QString::fromStdString(picture.string()));
  }
  // One pixel a tile: the level shown, its painted tile red, its ring navy.
  dialogs->tileSizeAnswers.push_back(1);
  dialogs->exportAnswers.push_back(Choice(dir / "one.png"));
  Find<QAction>("exportLevelAction")->trigger();
  const QImage one(QString::fromStdString((dir / "one.png").string()));
  // Level 2 of the pack has tile 23 painted, which is column 23 % 20 = 3 and row 23 / 20 = 1.
  EXPECT_EQ(one.pixelColor(23 % 20, 23 / 20), QColor(0xFF, 0x00, 0x00));
  EXPECT_EQ(one.pixelColor(0, 0), QColor(0x00, 0x00, 0x80));
  EXPECT_TRUE(dialogs->messages.empty());

  // A cancel at either question writes nothing.
  dialogs->tileSizeAnswers.push_back(std::nullopt);
  Find<QAction>("exportPackAction")->trigger();
  dialogs->tileSizeAnswers.push_back(8);
  Find<QAction>("exportPackAction")->trigger();  // no answer left: the file dialog is cancelled
  // PACK.png is the name offered for the whole pack, so this also catches an export that takes its
  // own proposal after a cancel.
  EXPECT_FALSE(std::filesystem::exists(dir / "PACK.png"));

  // A name of another form gets .png; the pack's own file, under any name, is never written.
  const std::vector<std::uint8_t> pack = ReadBytes(dir / "PACK.8xp");
  // The link already ends in .png, so its name is kept as it is, and only following it shows that
  // it leads to the pack's own file.
  std::filesystem::create_symlink(dir / "PACK.8xp", dir / "link.png");
  // One size and one path for each of the two exports below, taken in this order.
  dialogs->tileSizeAnswers = {8, 8};
  dialogs->exportAnswers = {Choice(dir / "PACK.8xp"), Choice(dir / "link.png")};
  Find<QAction>("exportPackAction")->trigger();
  // The ending is added and not exchanged: PACK.8xp becomes PACK.8xp.png, which leaves the pack
  // itself alone.
  EXPECT_TRUE(QImage(QString::fromStdString((dir / "PACK.8xp.png").string())).width() > 0);
  Find<QAction>("exportPackAction")->trigger();
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_TRUE(dialogs->messages[0].text.contains("the level pack's own file"))
      << dialogs->messages[0].text.toStdString();
  EXPECT_EQ(ReadBytes(dir / "PACK.8xp"), pack);
}

// File > Export writes the pack as a Tiled map or a calculator's file beside its own, which stays
// the pack's file: nothing saved, nothing renamed. A calculator's file keeps Save As' name rules.
TEST_F(FileAndButtonsTest, ExportWritesAMapOrACalculatorFileAndThePackKeepsItsFile) {
  WritePack(dir / "levels.txt.8xp", "Exported", 2);
  LevelSet pack;
  LoadedVariable loaded;
  ASSERT_EQ(ReadPackFile(dir / "levels.txt.8xp", "x", pack, loaded).outcome,
            PackReading::Outcome::Read);
  // WritePackFile returns a value when it fails, so false means that the text was written.
  ASSERT_FALSE(WritePackFile(dir / "levels.txt", "levels.txt", pack));
  Open(dir / "levels.txt");
  PressTile(45);
  // Taken after tile 45 was painted and before anything is saved, so the exported files have to
  // hold the levels in memory and not those on disk.
  const PackState exported = StateOf(levels());

  // Three answers for two actions. The map export takes the first; the calculator export refuses
  // "my lvl.8xp", asks again and takes LEVELS2.
  dialogs->exportAnswers = {Choice(dir / "drawn"), Choice(dir / "my lvl.8xp"),
                            Choice(dir / "LEVELS2")};
  Find<QAction>("exportTiledMapAction")->trigger();
  Find<QAction>("exportCalculatorFileAction")->trigger();
  // The first two proposals are the pack's file with its ending exchanged. The third is the
  // refused path, offered again for correction.
  EXPECT_EQ(dialogs->proposals,
            (std::vector<QString>{QString::fromStdString((dir / "levels.tmx").string()),
                                  QString::fromStdString((dir / "levels.8xp").string()),
                                  QString::fromStdString((dir / "my lvl.8xp").string())}));
  EXPECT_EQ(dialogs->exportSuffixes, (std::vector<QString>{"tmx", "8xp", "8xp"}));
  EXPECT_EQ(dialogs->filters.back(), "Calculator files (*.8xp)");
  ASSERT_EQ(dialogs->messages.size(), 1u);  // the name of no program
  EXPECT_TRUE(dialogs->messages[0].text.contains("cannot be the name of a TI-83 Plus program"));
  EXPECT_EQ(
      window->statusBar()->currentMessage(),
      "The calculator file was saved as " + QString::fromStdString((dir / "LEVELS2.8xp").string()));
  // The names answered as "drawn" and "LEVELS2" had no ending, so finding these files also shows
  // that each export added its own.
  for (const char* name : {"drawn.tmx", "LEVELS2.8xp"}) {
    SCOPED_TRACE(name);
    LevelSet read;
    ASSERT_EQ(ReadPackFile(dir / name, name, read, loaded).outcome, PackReading::Outcome::Read);
    EXPECT_EQ(StateOf(read), exported);
  }
  // The loop reads LEVELS2.8xp last, so this is the program name from that file.
  EXPECT_EQ(loaded.IVarName, "LEVELS2");
  EXPECT_TRUE(std::filesystem::exists(dir / "drawn-tiles.png"));
  EXPECT_EQ(window->Document().FilePath(), QString::fromStdString((dir / "levels.txt").string()));
  EXPECT_TRUE(window->Document().IsModified());

  // The pack's own file is Save's to write.
  const std::vector<std::uint8_t> own = ReadBytes(dir / "levels.txt");
  std::filesystem::create_symlink(dir / "levels.txt", dir / "own.tmx");
  dialogs->exportAnswers = {Choice(dir / "own.tmx")};
  Find<QAction>("exportTiledMapAction")->trigger();
  // Two in all: the refused name from before and this refusal. The list was not cleared in
  // between.
  ASSERT_EQ(dialogs->messages.size(), 2u);
  EXPECT_TRUE(dialogs->messages[1].text.contains("the level pack's own file"));
  EXPECT_EQ(ReadBytes(dir / "levels.txt"), own);
}

// File > Also Save Calculator File, for a text pack only: each Save then writes the .8xp of the
// same name beside it, and the choice is kept for that file.
TEST_F(FileAndButtonsTest, AlsoSaveCalculatorFileKeepsAnEightXpBesideATextPack) {
  WritePack(dir / "PACK.8xp", "Beside", 1);
  QAction* also = Find<QAction>("alsoSaveCalculatorFileAction");
  // The item is for text packs, so it is off both for a pack without a file and for one kept in a
  // .8xp.
  EXPECT_FALSE(also->isEnabled());  // a new pack
  Open(dir / "PACK.8xp");
  EXPECT_FALSE(also->isEnabled());
  SaveAs(dir / "levels.txt", "levels.txt");
  ASSERT_TRUE(also->isEnabled());
  EXPECT_FALSE(also->isChecked());
  // Saving as text does not make a calculator file by itself; the item has to be chosen first.
  EXPECT_FALSE(std::filesystem::exists(dir / "levels.8xp"));

  also->trigger();
  EXPECT_TRUE(also->isChecked());
  PressTile(50);
  Find<QAction>("f_Save")->trigger();
  EXPECT_EQ(window->statusBar()->currentMessage(), "levels.txt and levels.8xp were saved");
  LevelSet read;
  LoadedVariable loaded;
  ASSERT_EQ(ReadPackFile(dir / "levels.8xp", "levels.8xp", read, loaded).outcome,
            PackReading::Outcome::Read);
  LevelSet saved = levels();
  // The walk left the last level current, while a pack just read stands at level 0. The states can
  // only be equal once this copy is set back.
  saved.SetCurrentLevel(0);  // Save As showed each level in turn
  EXPECT_EQ(StateOf(read), StateOf(saved));
  EXPECT_EQ(loaded.IVarName, "LEVELS");

  // Kept per file: another text pack starts with it off, this one finds it on again.
  SaveAs(dir / "other.txt", "other.txt");
  EXPECT_FALSE(also->isChecked());
  Open(dir / "levels.txt");
  EXPECT_TRUE(also->isChecked());
  // Turned off again. The painted tile below makes the next save a real one, and its message then
  // names the text file alone.
  also->trigger();
  PressTile(51);
  Find<QAction>("f_Save")->trigger();
  EXPECT_EQ(window->statusBar()->currentMessage(), "levels.txt was saved");

  // A text whose name gives no program name cannot have one.
  SaveAs(dir / "my lvl.txt", "my lvl.txt");
  // A checkable action checks itself when triggered, so the refusal has to take the check mark off
  // again as well as show the message.
  also->trigger();
  EXPECT_FALSE(also->isChecked());
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_TRUE(dialogs->messages[0].text.contains("cannot be the name of a TI-83 Plus program"));
}

// A Tiled map opens as a pack of its own, saved back as a map; what it held beyond a pack is named.
TEST_F(FileAndButtonsTest, ATiledMapOpensSaysWhatItLeftOutAndSavesAsAMap) {
  LevelSet levels2;
  levels2.SetLastLevelIndex(1);
  levels2.SetTile(1, 45, PaintedColour);
  ASSERT_FALSE(WritePackFile(dir / "map.tmx", "map.tmx", levels2));
  std::string map;
  {
    // The block closes the file before it is written again below.
    std::ifstream in(dir / "map.tmx");
    map.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The first match is the start of the first row of tile numbers. Six characters are replaced by
  // six, which turns a single tile from 1 to 2. If the text were not found, replace would throw
  // and the test would fail.
  map.replace(map.find("\n1,1,1"), 6, "\n2,1,1");  // a painted ring tile
  // The stream is a temporary, closed at the end of this statement, so the map is complete on disk
  // when it is opened.
  std::ofstream(dir / "map.tmx", std::ios::trunc) << map;
  Open(dir / "map.tmx");
  ASSERT_EQ(dialogs->warnings.size(), 1u);
  EXPECT_EQ(dialogs->warnings[0].text,
            "Not all of map.tmx was read, as a level pack cannot hold it. Left out: the painted "
            "tiles on the ring of level 1, which is always blank.");
  // Equal to the pack before the map was altered: the ring tile is dropped and nothing else is
  // lost.
  EXPECT_EQ(StateOf(levels()), StateOf(levels2));
  PressTile(60);
  Find<QAction>("f_Save")->trigger();
  LevelSet read;
  LoadedVariable loaded;
  ASSERT_EQ(ReadPackFile(dir / "map.tmx", "map.tmx", read, loaded).outcome,
            PackReading::Outcome::Read);
  EXPECT_EQ(StateOf(read), StateOf(levels()));
  // The file was written from the pack, which never took in the ring tile, so reading it again
  // leaves nothing out.
  EXPECT_FALSE(ReadPackFile(dir / "map.tmx", "map.tmx", read, loaded).leftOut);
}

// Level > Import Levels puts another pack's levels after the current one, as one step, within the
// limit of added levels; the caption stays this pack's.
TEST_F(FileAndButtonsTest, ImportPutsAnotherPacksLevelsAfterTheCurrentOne) {
  WritePack(dir / "MINE.8xp", "Mine", 2);  // levels with tiles 21, 22, 23
  LevelSet other;
  other.SetLastLevelIndex(1);
  other.SetTile(0, 102, PaintedColour);
  other.SetTile(1, 103, PaintedColour);
  other.SetCaption("Theirs");
  ASSERT_EQ(WritePackFile(dir / "theirs.txt", "theirs.txt", other), std::nullopt);
  Open(dir / "MINE.8xp");
  scroller->setValue(1);
  // Kept for the undo below, which has to bring back this state in one step for both levels.
  const PackState before = StateOf(levels());

  dialogs->openAnswers.push_back(Choice(dir / "theirs.txt"));
  Find<QAction>("importLevelsAction")->trigger();
  EXPECT_TRUE(dialogs->messages.empty());
  // Three levels and two imported ones make five, last index 4. The first imported level becomes
  // the current one and both are selected.
  EXPECT_EQ(levels().LastLevelIndex(), 4);
  EXPECT_EQ(levels().CurrentLevel(), 2);
  EXPECT_EQ(window->Document().SelectedLevels(), (std::vector<int>{2, 3}));
  // Pairs of level and painted tile. The level with tile 23 has moved from index 2 to 4 to make
  // room for the imported ones.
  for (const auto& [level, tile] : {std::pair{0, 21}, {1, 22}, {2, 102}, {3, 103}, {4, 23}}) {
    EXPECT_EQ(levels().GetTile(level, tile), PaintedColour) << level;
  }
  EXPECT_EQ(levels().Caption(), "Mine");
  EXPECT_EQ(PlainText(Find<QAction>("undoAction")->text()), "Undo Import Levels");
  ExpectCellsShowCurrentLevel();
  Find<QAction>("undoAction")->trigger();
  EXPECT_EQ(StateOf(levels()), before);

  // Two levels more than 251 are refused, as Add is, and change nothing; one fits.
  ClickAdd(247);
  // After the undo there were 3 levels, and 247 more make 250. Two further levels would give 252,
  // over the limit of 251, while one brings it to exactly 251, last index 250.
  ASSERT_EQ(levels().LastLevelIndex(), 249);
  const PackState full = StateOf(levels());
  dialogs->openAnswers.push_back(Choice(dir / "theirs.txt"));
  Find<QAction>("importLevelsAction")->trigger();
  EXPECT_EQ(dialogs->messages, (std::vector<Message>{AddRefused}));
  EXPECT_EQ(StateOf(levels()), full);
  // Cuts the other pack to one level, the largest import that still fits.
  other.SetLastLevelIndex(0);
  ASSERT_EQ(WritePackFile(dir / "ONE.8xp", "ONE.8xp", other), std::nullopt);
  dialogs->openAnswers.push_back(Choice(dir / "ONE.8xp"));
  Find<QAction>("importLevelsAction")->trigger();
  EXPECT_EQ(levels().LastLevelIndex(), 250);

  // A file that is no pack says so, as Open does.
  dialogs->messages.clear();
  dialogs->openAnswers.push_back(Choice(dir / "MINE.8xp.missing"));
  Find<QAction>("importLevelsAction")->trigger();
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(levels().LastLevelIndex(), 250);
}

}  // namespace
}  // namespace quilvo::testing
