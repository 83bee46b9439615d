// Undo and redo of every kind of change, the modified mark, and the question before unsaved work
// is lost.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QWheelEvent>

#include <functional>

#include "editor/document/commands/paint_tiles_command.h"
#include "editor_fixture.h"
#include "formats/level_pack.h"
#include "formats/variable_file.h"
#include "pack_state.h"
#include "temp_dir.h"

namespace quilvo::testing {
namespace {

// Drives the editor through its real widgets and menu actions, then compares the pack with
// snapshots taken before and after each change. Input goes in by mouse, keyboard or action, and
// the results are read from the undo stack, the level set and the display. A test that needs a
// clean window swaps a new harness into its own base part, and the replaced window lives on in the
// local until that scope ends. Dialogs answer from queues, so an answer has to be pushed before
// the action that asks for it. The last test works on a document alone, without a window.
class UndoTest : public EditorTest {
 public:
  QAction* Action(const char* name) { return Find<QAction>(name); }
  // Goes through the menu action rather than the stack, so a disabled action makes this do
  // nothing, as it would for the user.
  void Undo() { Action("undoAction")->trigger(); }
  void Redo() { Action("redoAction")->trigger(); }
  QUndoStack& Stack() { return window->Document().UndoStack(); }
  void ClickAdd(int times = 1) {
    for (int i = 0; i < times; ++i) QTest::mouseClick(add, Qt::LeftButton);
  }
  // Levels each with one tile of its own painted (21 + level), as steps of their own.
  void MakeLevels(int count) {
    // A new pack already has level 0, so only later levels are added. MakeLevels(4) therefore
    // makes 3 add steps and 4 strokes, with tiles 21, 22, 23 and 24 painted on levels 0 to 3.
    for (int level = 0; level < count; ++level) {
      if (level > 0) ClickAdd();
      PressTile(21 + level % 100);
      Release(TileX(21), TileY(21));
    }
  }
  // The display shows the pack as it is: scroll bar, cells and caption box.
  void ExpectDisplayInStep() {
    // Both the scroll bar and the level index count from 0, so a pack of one level has a maximum
    // of 0.
    EXPECT_EQ(scroller->maximum(), levels().LastLevelIndex());
    EXPECT_EQ(scroller->value(), levels().CurrentLevel());
    EXPECT_EQ(caption->text().toStdString(), levels().Caption());
    ExpectCellsShowCurrentLevel();
  }

  // Belongs to the fixture and not to the harness, so files written here outlive a swap of the
  // window.
  TempDir dir;
};

TEST_F(UndoTest, EveryKindOfChangeIsOneStepThatUndoesAndRedoesExactly) {
  struct Case {
    const char* name;
    std::function<void(UndoTest&)> setUp;
    std::function<void(UndoTest&)> change;
    QString undoText;
  };
  // Five positions but four different tiles: 45 is touched at the start and again at the end.
  // Coming back over a tile within one stroke must not add a step or spoil the undo.
  const auto stroke = [](UndoTest& t) {
    t.PressTile(45);
    for (const int tile : {46, 47, 67, 45}) t.Move(TileX(tile), TileY(tile));
    t.Release(TileX(45), TileY(45));
  };
  // The returned function runs after this call has ended, so it holds the level by value. With
  // four levels, 0 is the first, 2 a middle one and 3 the last.
  const auto onLevel = [](int level) {
    return [level](UndoTest& t) {
      t.MakeLevels(4);
      t.scroller->setValue(level);
    };
  };
  // A case with nullptr as its setUp starts from the untouched pack. AddAt249 begins with 250
  // levels and makes the 251st, the last add that is accepted.
  const Case cases[] = {
      {"StrokeOfFourTiles", nullptr, stroke, "Undo Paint"},
      {"ClearingStroke", [](UndoTest& t) { t.MakeLevels(1); },
       [](UndoTest& t) {
         // MakeLevels(1) has painted tile 21, so this stroke starts on a painted tile instead of a
         // blank one. The button is never released, so the undo comes while the drag is still
         // open.
         t.PressTile(21);
         t.Move(TileX(22), TileY(22));
       },
       "Undo Paint"},
      {"AddAtStart", nullptr, [](UndoTest& t) { t.ClickAdd(); }, "Undo Add Level"},
      {"AddAt249", [](UndoTest& t) { t.ClickAdd(249); }, [](UndoTest& t) { t.ClickAdd(); },
       "Undo Add Level"},
      {"AddInTheMiddle", onLevel(1), [](UndoTest& t) { t.ClickAdd(); }, "Undo Add Level"},
      {"DeleteFirst", onLevel(0), [](UndoTest& t) { QTest::mouseClick(t.remove, Qt::LeftButton); },
       "Undo Delete Level"},
      {"DeleteMiddle", onLevel(2), [](UndoTest& t) { QTest::mouseClick(t.remove, Qt::LeftButton); },
       "Undo Delete Level"},
      {"DeleteLast", onLevel(3), [](UndoTest& t) { QTest::mouseClick(t.remove, Qt::LeftButton); },
       "Undo Delete Level"},
      {"CaptionTyping", nullptr, [](UndoTest& t) { t.TypeCaption("Castle \u00e9"); },
       "Undo Caption"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorHarness fresh;  // each case on a window of its own
    UndoTest& t = static_cast<UndoTest&>(*this);
    std::swap(static_cast<EditorHarness&>(t), fresh);
    if (c.setUp) c.setUp(t);
    // Counted after the set-up, so that the steps made there are not taken for the step under
    // test.
    const int steps = t.Stack().count();
    const PackState before = StateOf(t.levels());
    c.change(t);
    const PackState after = StateOf(t.levels());
    // If the change did nothing, the undo and redo checks below would pass without proving
    // anything.
    ASSERT_NE(after, before);
    EXPECT_EQ(t.Stack().count(), steps + 1);
    EXPECT_EQ(PlainText(t.Action("undoAction")->text()), c.undoText);

    t.Undo();
    EXPECT_EQ(StateOf(t.levels()), before);
    t.ExpectDisplayInStep();
    // Redo gives the same pack, current level included, wherever the user went meanwhile.
    t.scroller->setValue(0);
    t.Redo();
    EXPECT_EQ(StateOf(t.levels()), after);
    t.ExpectDisplayInStep();
  }
}

TEST_F(UndoTest, RefusedCommandsAndPressesThatChangeNothingAddNoStep) {
  // One level to begin with and 250 added make 251, the most a pack takes.
  ClickAdd(250);
  const int steps = Stack().count();
  ClickAdd();  // refused at 251 levels
  EXPECT_EQ(Stack().count(), steps);
  EXPECT_EQ(dialogs->messages.size(), 1u);

  // The refused delete needs a pack of a single level, so the full one is swapped out.
  EditorHarness fresh;
  std::swap(static_cast<EditorHarness&>(*this), fresh);
  QTest::mouseClick(remove, Qt::LeftButton);  // refused: the only level
  Press(10, 10);                              // off the tiles
  // The drag reaches a tile, but its press was off the tiles, so it must not start painting there.
  Move(TileX(30), TileY(30));
  EXPECT_EQ(Stack().count(), 0);
  EXPECT_FALSE(Action("undoAction")->isEnabled());
  EXPECT_FALSE(Action("redoAction")->isEnabled());
  EXPECT_EQ(PlainText(Action("undoAction")->text()), "Undo");
}

// A drag that the wheel carries onto another level paints a step on each level; undoing both gives
// back both levels.
TEST_F(UndoTest, AStrokeCarriedOntoAnotherLevelIsUndoneOnBoth) {
  ClickAdd();
  scroller->setValue(0);
  const int steps = Stack().count();
  PressTile(21);
  Move(TileX(22), TileY(22));
  const QPointF at(TileX(22) / TwipsPerPixel, TileY(22) / TwipsPerPixel);
  // One wheel notch towards the next level, sent with the left button held so that the drag goes
  // on through it. The position is in pixels, hence the division of the twips above.
  QWheelEvent notch(at, overlay->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::LeftButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(overlay, &notch);
  ASSERT_EQ(levels().CurrentLevel(), 1);
  Move(TileX(23), TileY(23));
  Release(TileX(23), TileY(23));
  // Level 1 has tile 22 as well as 23: the stroke goes on from where the pointer stood at the
  // notch, not just from the next tile it reaches.
  ASSERT_EQ(PaintedTiles(), (std::vector<int>{22, 23}));

  while (Stack().index() > steps) Undo();
  EXPECT_EQ(levels().Level(0), BlankLevel());
  EXPECT_EQ(levels().Level(1), BlankLevel());
}

// A character typed and deleted again is no change: no step, no mark.
TEST_F(UndoTest, TypingTheCaptionBackToWhatItWasLeavesNoStep) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  caption->setFocus();
  // Puts the cursor at the end with nothing selected, so X is appended and Backspace removes just
  // that X.
  caption->end(false);
  QTest::keyClick(caption, Qt::Key_X);
  ASSERT_TRUE(window->isWindowModified());
  QTest::keyClick(caption, Qt::Key_Backspace);
  // The count and not the index: a step that was merely undone would still be counted and could be
  // redone.
  EXPECT_EQ(Stack().count(), 0);
  EXPECT_FALSE(window->isWindowModified());
  EXPECT_FALSE(Action("undoAction")->isEnabled());
}

// Characters a pack cannot store are left out, so typing or pasting only those changes nothing:
// no step, no mark, and the redo history stays.
TEST_F(UndoTest, AnEditOfOnlyCharactersAPackCannotStoreAddsNoStep) {
  // Leaves one undone step behind. Pushing any new step would drop it from the stack, so canRedo()
  // below shows whether one was pushed.
  PressTile(30);
  Undo();
  ASSERT_TRUE(Stack().canRedo());
  caption->setFocus();
  caption->end(false);
  QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u20AC"));
  QApplication::sendEvent(caption, &euro);
  // U+0100 lies just above the 8-bit range. U+1F600 takes two QChars in a QString, and both halves
  // have to be left out.
  QGuiApplication::clipboard()->setText(QStringLiteral("\u0100") +
                                        QString::fromUcs4(U"\U0001F600", 1));
  caption->paste();
  EXPECT_EQ(caption->text(), "Quilvo Level File");
  EXPECT_EQ(Stack().index(), 0);
  EXPECT_TRUE(Stack().canRedo());
  EXPECT_FALSE(window->isWindowModified());
}

TEST_F(UndoTest, UndoShowsTheLevelTheStepTouched) {
  MakeLevels(3);
  scroller->setValue(1);
  // MakeLevels(3) painted only tiles 21 to 23, so tile 101 is blank before this stroke and must be
  // blank after the undo.
  PressTile(101);
  Release(TileX(101), TileY(101));
  scroller->setValue(0);  // moving between levels is no step
  Undo();
  EXPECT_EQ(levels().CurrentLevel(), 1);
  EXPECT_EQ(levels().GetTile(1, 101), BlankColour);
  ExpectDisplayInStep();
}

TEST_F(UndoTest, TypingIsOneStepUntilTheFocusLeavesOrAnotherStepComes) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  TypeCaption("Abc");
  EXPECT_EQ(Stack().count(), 1);
  add->setFocus();  // leaving the box ends the step
  TypeCaption("Def");
  EXPECT_EQ(Stack().count(), 2);
  PressTile(30);  // the focus stays in the box, but a stroke comes between
  caption->end(false);
  QTest::keyClick(caption, Qt::Key_G);
  // The four steps are Abc, Def, the stroke and G. The undos below take back G, then the stroke
  // and Def together, then Abc.
  EXPECT_EQ(Stack().count(), 4);
  Undo();
  EXPECT_EQ(caption->text(), "Def");
  Undo();
  Undo();
  EXPECT_EQ(caption->text(), "Abc");
  Undo();
  EXPECT_EQ(caption->text(), "Quilvo Level File");
  EXPECT_EQ(levels().Caption(), "Quilvo Level File");
}

TEST_F(UndoTest, TheKeysUndoThePackEvenFromTheCaptionBox) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  TypeCaption("Mine");
  PressTile(30);
  // Painting must leave the focus in the caption box, or the keys below would not test what they
  // are meant to.
  ASSERT_EQ(window->focusWidget(), caption);
  // A line edit has an undo of its own on this key. The newest step of the pack is the stroke, so
  // that must go while the typed caption stays.
  QTest::keyClick(caption, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(levels().GetTile(0, 30), BlankColour);
  EXPECT_EQ(caption->text(), "Mine");
  QTest::keyClick(caption, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(levels().GetTile(0, 30), PaintedColour);
  // Two presses: the first takes back the stroke again, the second the caption.
  QTest::keyClick(caption, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(caption, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(caption->text(), "Quilvo Level File");
  QTest::keyClick(caption, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(caption->text(), "Mine");
  // With nothing left to undo the key does not fall through to the box's own undo.
  QTest::keyClick(caption, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(caption, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(caption->text(), "Quilvo Level File");
}

TEST_F(UndoTest, TheTitleMarksUnsavedChangesThroughSaveUndoAndRedo) {
  EXPECT_FALSE(window->isWindowModified());
  PressTile(30);
  EXPECT_TRUE(window->isWindowModified());
  dialogs->saveAnswers.push_back(
      {QString::fromStdString((dir / "LEVELS1.8xp").string()), "LEVELS1.8xp"});
  Find<QAction>("f_Save")->trigger();
  // The [*] is Qt's placeholder for the modified mark. windowTitle() returns it whether or not the
  // mark is shown, so isWindowModified() is checked separately.
  EXPECT_EQ(window->windowTitle(), "LEVELS1.8xp[*] \u2014 Quilvo Level Editor");
  EXPECT_FALSE(window->isWindowModified());
  Undo();  // past the saved state
  EXPECT_TRUE(window->isWindowModified());
  // Returning to the step at which the pack was saved makes it unmodified again, since it matches
  // the file once more.
  Redo();
  EXPECT_FALSE(window->isWindowModified());
  PressTile(31);
  EXPECT_TRUE(window->isWindowModified());
}

TEST_F(UndoTest, OpenAndNewStartWithNothingToUndo) {
  PressTile(30);
  dialogs->saveAnswers.push_back({QString::fromStdString((dir / "PACK.8xp").string()), "PACK.8xp"});
  Find<QAction>("f_Save")->trigger();
  ClickAdd();
  dialogs->openAnswers.push_back({QString::fromStdString((dir / "PACK.8xp").string()), "PACK.8xp"});
  Find<QAction>("f_Open")->trigger();  // the changes are discarded when asked
  EXPECT_EQ(Stack().count(), 0);
  EXPECT_FALSE(window->isWindowModified());
  // The added level was never saved, so a last index of 0 instead of 1 shows that the file really
  // replaced the pack.
  EXPECT_EQ(levels().LastLevelIndex(), 0);
  EXPECT_EQ(window->windowTitle(), "PACK.8xp[*] \u2014 Quilvo Level Editor");

  PressTile(31);
  TypeCaption("New one");
  Find<QAction>("newAction")->trigger();
  EXPECT_EQ(Stack().count(), 0);
  EXPECT_EQ(StateOf(levels()), StateOf(LevelSet()));
  EXPECT_EQ(window->windowTitle(), "Quilvo Level Editor[*]");
  ExpectDisplayInStep();
}

// The question before unsaved work is lost, for each way of losing it and each answer.
TEST_F(UndoTest, AsksBeforeDiscardingAndDiscardsOnlyWhenAllowed) {
  enum class Way { Close, Open, New };
  // What becomes of the save that follows the answer Save; NotAsked goes with Cancel and Discard,
  // where no save dialog may appear.
  enum class SaveGoes { NotAsked, Written, Cancelled, Fails };
  struct Case {
    Way way;
    SaveChangesAnswer answer;
    SaveGoes save;
    bool discarded;
  };
  const Case cases[] = {
      {Way::Close, SaveChangesAnswer::Cancel, SaveGoes::NotAsked, false},
      {Way::Close, SaveChangesAnswer::Discard, SaveGoes::NotAsked, true},
      {Way::Close, SaveChangesAnswer::Save, SaveGoes::Written, true},
      {Way::Close, SaveChangesAnswer::Save, SaveGoes::Cancelled, false},
      {Way::Close, SaveChangesAnswer::Save, SaveGoes::Fails, false},
      {Way::Open, SaveChangesAnswer::Cancel, SaveGoes::NotAsked, false},
      {Way::Open, SaveChangesAnswer::Discard, SaveGoes::NotAsked, true},
      {Way::Open, SaveChangesAnswer::Save, SaveGoes::Written, true},
      {Way::Open, SaveChangesAnswer::Save, SaveGoes::Fails, false},
      {Way::New, SaveChangesAnswer::Cancel, SaveGoes::NotAsked, false},
      {Way::New, SaveChangesAnswer::Discard, SaveGoes::NotAsked, true},
      {Way::New, SaveChangesAnswer::Save, SaveGoes::Cancelled, false},
      {Way::New, SaveChangesAnswer::Save, SaveGoes::Written, true},
  };
  const std::filesystem::path other = dir / "OTHER.8xp";
  // A default pack, with tile 30 blank. The stroke on tile 30 in each round thus tells the old
  // pack from the opened one.
  LevelSet otherPack;
  ASSERT_EQ(WriteVar(other, "OTHER.8xp", EncodeLevelPack(otherPack)), std::nullopt);
  const std::filesystem::path locked =
      dir.ReadOnlyFolder("locked", "KEEP.8xp", std::vector<std::uint8_t>{1, 2, 3});
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "way " << static_cast<int>(c.way) << ", answer " << static_cast<int>(c.answer)
                 << ", save " << static_cast<int>(c.save));
    EditorHarness fresh;
    std::swap(static_cast<EditorHarness&>(*this), fresh);
    PressTile(30);
    // A new name each round, so that a file found at the target can only come from this round.
    const std::string name = "SAVED" + std::to_string(++round) + ".8xp";
    const std::filesystem::path target = c.save == SaveGoes::Fails ? locked / name : dir / name;
    dialogs->questionAnswers.push_back(c.answer);
    // For Cancelled nothing is queued: the save dialog still opens and is counted, but ends
    // without a file.
    if (c.save != SaveGoes::Cancelled && c.save != SaveGoes::NotAsked) {
      dialogs->saveAnswers.push_back(
          {QString::fromStdString(target.string()), QString::fromStdString(name)});
    }
    dialogs->openAnswers.push_back(
        {QString::fromStdString(other.string()), QStringLiteral("OTHER.8xp")});

    bool closed = false;
    const char* before = "";
    {
      AsOrdinaryUser user;  // so that the locked folder refuses even root
      switch (c.way) {
        case Way::Close:
          closed = window->close();
          before = "before closing?";
          break;
        case Way::Open:
          Find<QAction>("f_Open")->trigger();
          before = "before opening another file?";
          break;
        case Way::New:
          Find<QAction>("newAction")->trigger();
          before = "before starting a new pack?";
          break;
      }
    }
    EXPECT_EQ(dialogs->questions,
              (std::vector<QString>{QStringLiteral("Save changes to this level pack ") + before}));
    // A failed write counts one dialog as well, so the failure must not bring the dialog up a
    // second time.
    EXPECT_EQ(dialogs->saveDialogs, c.save == SaveGoes::NotAsked ? 0 : 1);
    EXPECT_EQ(std::filesystem::exists(target), c.save == SaveGoes::Written);
    const bool painted = levels().GetTile(0, 30) == PaintedColour;
    // Closing does not replace the pack, so tile 30 stays painted in either outcome and only the
    // result of close() tells them apart.
    if (c.way == Way::Close) {
      EXPECT_EQ(closed, c.discarded);
      EXPECT_TRUE(painted);
    } else {
      EXPECT_EQ(painted, !c.discarded);
    }
    if (!c.discarded) {
      // No row combines Written with a pack that is kept, so this always demands that the window
      // is still marked as modified.
      EXPECT_NE(c.save == SaveGoes::Written, window->isWindowModified());
    }
  }
}

TEST_F(UndoTest, NothingIsAskedWithoutUnsavedChangesAndTheQuestionNamesTheFile) {
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(dialogs->questions.empty());

  EditorHarness fresh;
  std::swap(static_cast<EditorHarness&>(*this), fresh);
  PressTile(30);
  dialogs->saveAnswers.push_back(
      {QString::fromStdString((dir / "LEVELS1.8xp").string()), "LEVELS1.8xp"});
  Find<QAction>("f_Save")->trigger();
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(dialogs->questions.empty());
  // The close above hid the window, so it is shown again before the next change. Quitting must
  // then ask the same question as closing, now with the file's name.
  window->show();
  PressTile(31);
  dialogs->questionAnswers.push_back(SaveChangesAnswer::Cancel);
  Find<QAction>("quitAction")->trigger();
  EXPECT_EQ(dialogs->questions,
            (std::vector<QString>{"Save changes to LEVELS1.8xp before closing?"}));
}

TEST_F(UndoTest, TheSaveDialogOffersTheFileAndTheNameTypedBeforeARefusal) {
  PressTile(30);
  const QString first = QString::fromStdString((dir / "LEVELS1.8xp").string());
  const QString tooLong = QString::fromStdString((dir / "MUCHTOOLONGNAME.8xp").string());
  dialogs->saveAnswers.push_back({first, "LEVELS1.8xp"});
  Find<QAction>("f_Save")->trigger();
  dialogs->saveAnswers.push_back({tooLong, "MUCHTOOLONGNAME.8xp"});
  Find<QAction>("saveAsAction")->trigger();  // refused, then cancelled
  // Two answers but three dialogs. The first has no file to offer, the second offers the saved
  // file, and the third offers the refused name, 15 characters where 8 are allowed, and is
  // cancelled because the queue is empty.
  EXPECT_EQ(dialogs->proposals, (std::vector<QString>{QString(), first, tooLong}));
}

// A stroke's step holds its tiles compactly; long strokes and colours that the editor never makes
// itself must come back all the same.
TEST(PaintTilesCommand, UndoesLongStrokesAndOddFormerColoursExactly) {
  PackDocument document;
  LevelSet start;
  start.SetTile(0, 21, 0x00123456);  // neither blank nor painted
  start.SetTile(0, 22, PaintedColour);
  document.ReplacePack(start, QString());
  // The reference follows the document through every push, while the copy below keeps the pack as
  // it was at the start.
  const LevelSet& levels = document.Levels();
  const LevelSet before = levels;
  // Painting 40 tiles in moves of a few each: one of them odd, one painted already.
  std::vector<int> tiles;
  for (int k = 0; k < 40; ++k) tiles.push_back(InteriorTile(k));
  // Moves of three tiles make 14 pushes for 40 tiles, the last with a single tile.
  for (std::size_t first = 0; first < tiles.size(); first += 3) {
    std::vector<int> changed;
    for (std::size_t i = first; i < std::min(first + 3, tiles.size()); ++i) {
      // Only tiles that really change go into the command, so the tile painted beforehand is left
      // out and must still be painted after the undo.
      if (levels.GetTile(0, tiles[i]) != PaintedColour) changed.push_back(tiles[i]);
    }
    // The stack owns the command and runs its redo() on push, so the next round already sees these
    // tiles painted. All 14 pushes must merge into one step.
    document.UndoStack().push(new PaintTilesCommand(document, 0, changed, PaintedColour, 7));
  }
  EXPECT_EQ(document.UndoStack().count(), 1);
  for (const int t : tiles) EXPECT_EQ(levels.GetTile(0, t), PaintedColour) << t;
  document.UndoStack().undo();
  // One undo has to bring back the whole stroke, including the former colour 0x00123456 on tile
  // 21, not a blank in its place.
  EXPECT_EQ(levels.Level(0), before.Level(0));
  document.UndoStack().redo();
  for (const int t : tiles) EXPECT_EQ(levels.GetTile(0, t), PaintedColour) << t;
}

}  // namespace
}  // namespace quilvo::testing
