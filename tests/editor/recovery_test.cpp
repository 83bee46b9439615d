// The recovery copy: its form, when it is written and removed, two editors at once, and the
// question at start-up about a copy that an editor no longer running left.
#include <QAction>
#include <QStatusBar>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>

#include <filesystem>
#include <functional>
#include <iostream>
#include <mutex>

#include "editor/files/recovery_keeper.h"
#include "editor/files/recovery_store.h"
#include "editor_fixture.h"
#include "formats/pack_file.h"
#include "formats/recovery_file.h"
#include "language.h"
#include "pack_state.h"
#include "temp_dir.h"

namespace quilvo::testing {
namespace {

namespace fs = std::filesystem;

// Runs editor windows and bare recovery stores against real files in the default recovery folder,
// then checks what lands there and what the user is asked. The fixture empties that folder before
// each of its tests; helpers plant copies as if left behind, set their times and read back what an
// editor wrote. A change is made through the window and its copy appears some time later, so tests
// poll the folder instead of looking once. Further editors are extra harnesses in the same
// process, and a start is played by calling OfferRecovery, which asks its questions through
// scripted dialogs.
QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }
fs::path P(const QString& path) { return fs::path(path.toStdString()); }

// Three levels, a caption outside ASCII and level 2 shown.
LevelSet SomePack() {
  LevelSet levels;
  levels.SetCaption("Caf\xC3\xA9 levels");
  levels.SetLastLevelIndex(2);
  // The tile differs from level to level, InteriorTile(0), InteriorTile(10) and InteriorTile(20),
  // so a copy that mixed levels up would not compare equal.
  for (int j = 0; j <= 2; ++j) levels.SetTile(j, InteriorTile(10 * j), PaintedColour);
  levels.SetCurrentLevel(2);
  return levels;
}

// The pack's levels in use and caption, as a file keeps them.
void ExpectSamePack(const LevelSet& actual, const LevelSet& expected) {
  // The level shown is not compared here; tests that care about it check CurrentLevel themselves.
  EXPECT_EQ(actual.Caption(), expected.Caption());
  // A failed ASSERT leaves only this helper, not the calling test; it keeps the loop from asking
  // for levels the actual pack may not use.
  ASSERT_EQ(actual.LastLevelIndex(), expected.LastLevelIndex());
  for (int j = 0; j <= expected.LastLevelIndex(); ++j) {
    EXPECT_EQ(actual.Level(j), expected.Level(j)) << "level " << j;
  }
}

// Encodes a snapshot for planting. One that cannot be encoded fails the test and gives an empty
// array, so the empty optional is never dereferenced. The type is written quilvo::Bytes because
// this function's own name hides it here.
QByteArray Bytes(const RecoverySnapshot& snapshot) {
  const std::optional<quilvo::Bytes> bytes = RecoveryCopyBytes(snapshot);
  EXPECT_TRUE(bytes.has_value());
  return bytes ? QByteArray(reinterpret_cast<const char*>(bytes->data()),
                            static_cast<qsizetype>(bytes->size()))
               : QByteArray();
}

// The copy goes through the one safe replacement: a write that takes nothing is a full disk, and
// a folder that cannot be synced is told, each once per write.
TEST(RecoveryStoreWrites, ReportAWriteOfNothingAndAFailedSyncOfTheFolder) {
  struct Case {
    const char* name;
    ReplaceSeams seams;
    const char* said;
  };
  ReplaceSeams nothingWritten;
  // Returns 0 and leaves errno alone, so the "No space left on device" text expected below has to
  // come from the writing code's own handling of a write that makes no progress.
  nothingWritten.write = [](int, const std::uint8_t*, std::size_t) -> long { return 0; };
  ReplaceSeams syncFails;
  // Only the folder's sync fails; the other seams keep their defaults, so the report must come
  // from that last step and not from the write.
  syncFails.syncFolder = [](int) {
    errno = EIO;
    return -1;
  };
  const Case cases[] = {
      {"a write of no bytes", nothingWritten, "(No space left on device)"},
      {"a failed sync of the folder", syncFails, "syncing its folder to disk failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir dir;
    // The mutex and the list are declared before the store and so outlive it: its thread may still
    // report while the store is being destroyed.
    std::mutex mutex;
    std::vector<FileError> reports;
    {
      // The store lives in its own scope. Its end joins the store's thread, so the list can be
      // read without the lock afterwards, and a second report for the same write would be in it by
      // then.
      RecoveryStore store(
          Q(dir / "recovery"),
          [&](const FileError& error) {
            const std::lock_guard lock(mutex);
            reports.push_back(error);
          },
          c.seams);
      store.Write(std::make_shared<const RecoverySnapshot>(RecoverySnapshot{SomePack(), {}}));
      // Waits up to 500 times 10 ms, 5 seconds, for the first report. The lock is let go before
      // each sleep, or the reporting thread could not add anything.
      for (int wait = 0; wait < 500; ++wait) {
        {
          const std::lock_guard lock(mutex);
          if (!reports.empty()) break;
        }
        QTest::qSleep(10);
      }
    }
    // Exactly one report: none would make the next line index an empty list, and two would mean
    // one failed write was told twice.
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_TRUE(reports[0].has_value());
    EXPECT_NE(reports[0]->find(c.said), std::string::npos) << *reports[0];
  }
}

// Gives each test an empty recovery folder, a window from the base fixture and a separate
// temporary folder for pack files. The base is constructed first, so the window already exists
// when the recovery folder is removed, and the folder has to be made again by whoever writes to it
// first.
class RecoveryTest : public EditorTest {
 protected:
  RecoveryTest() : folder_(P(RecoveryStore::DefaultFolder())) {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    window->activateWindow();
  }

  // The recovery folder's files of a kind, by name.
  std::vector<fs::path> Files(const std::string& suffix = ".recovery") const {
    // The order is whatever the directory gives, so front() is only meaningful where one file is
    // expected. Names are matched by their end: "x.recovery.set-aside" and "x.lock" do not count
    // as copies.
    std::vector<fs::path> files;
    std::error_code ignored;
    // With an error code, a folder that does not exist gives an empty list instead of an
    // exception; before the first copy that is the usual state.
    for (const auto& entry : fs::directory_iterator(folder_, ignored)) {
      const std::string name = entry.path().filename().string();
      if (name.size() >= suffix.size() && name.ends_with(suffix)) files.push_back(entry.path());
    }
    return files;
  }
  // Waits for the exact count, so it serves for copies appearing and for copies going. qWaitFor
  // keeps the event loop running meanwhile, which the window's timers need in order to fire.
  bool WaitForCopies(std::size_t count, int ms) {
    return QTest::qWaitFor([&] { return Files().size() == count; }, ms);
  }
  RecoveryReading ReadCopy(const fs::path& path) const {
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    return ReadRecoveryCopy(bytes);
  }
  // The copy that an editor no longer running would leave: no lock held, written at the time.
  fs::path LeaveCopy(const std::string& id, const RecoverySnapshot& snapshot,
                     const QDateTime& written = QDateTime::currentDateTime()) const {
    // The copy may be planted before any editor has made the folder.
    fs::create_directories(folder_);
    const fs::path path = folder_ / (id + ".recovery");
    const QByteArray bytes = Bytes(snapshot);
    WriteBytes(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    // Set after the bytes are written, since writing would move the time to now. The recovery
    // question takes its time, and the order of several copies, from this.
    SetModified(path, written);
    return path;
  }
  void ReleaseTile(int tile) { Release(TileX(tile), TileY(tile)); }
  static void SetModified(const fs::path& path, const QDateTime& when) {
    // Access and modification time both get the value, cut to whole seconds; times that must sort
    // apart therefore need at least a second between them.
    const timespec times[2] = {{when.toSecsSinceEpoch(), 0}, {when.toSecsSinceEpoch(), 0}};
    EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }

  const fs::path folder_;
  TempDir dir;
};

TEST_F(RecoveryTest, ACopyOfTheExactPackIsWrittenWithin3SecondsOfTheLastChange) {
  ASSERT_EQ(WritePackFile(dir / "LEVELS1.8xp", "LEVELS1.8xp", SomePack()), std::nullopt);
  window->OpenFile(Q(dir / "LEVELS1.8xp"));
  // Off level 0 before painting, so the copy has to carry both the level shown and paint on a
  // level other than the first.
  scroller->setValue(1);
  PressTile(30);
  ReleaseTile(30);
  // Started after the release, because a stroke in progress does not get a copy; the three seconds
  // run from the finished change.
  QElapsedTimer sinceChange;
  sinceChange.start();
  ASSERT_TRUE(WaitForCopies(1, 3000));
  EXPECT_LE(sinceChange.elapsed(), 3000);
  const fs::path copy = Files().front();
  struct stat status = {};
  ASSERT_EQ(stat(copy.c_str(), &status), 0);
  // The mask takes in the set-id and sticky bits as well as the permissions: the copy must be
  // readable and writable by its owner and nothing more.
  EXPECT_EQ(status.st_mode & 07777, 0600u);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"LEVELS1.8xp"});  // nothing beside the file
  RecoveryReading reading = ReadCopy(copy);
  ASSERT_EQ(reading.outcome, RecoveryReading::Outcome::Read);
  EXPECT_EQ(reading.snapshot.originalPath, (dir / "LEVELS1.8xp").string());
  EXPECT_EQ(reading.snapshot.levels.CurrentLevel(), 1);
  ExpectSamePack(reading.snapshot.levels, levels());

  // A later change replaces it, as one file.
  TypeCaption("Later");
  sinceChange.restart();
  // Polls the same path as before, so the later copy must keep the name of the one it replaces.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return ReadCopy(copy).snapshot.levels.Caption() == "Later"; }, 3000));
  EXPECT_LE(sinceChange.elapsed(), 3000);
  EXPECT_EQ(Files().size(), 1u);
  EXPECT_TRUE(Files(".tmp").empty());

  // Steady editing, a change every half second, does not put the copy off.
  QElapsedTimer run;
  run.start();
  // Stays -1 if no copy of the run is ever seen, which the first check after the loop catches.
  qint64 copied = -1;
  // If each change restarted the delay, no copy would appear during these four seconds of typing.
  for (int n = 0; run.elapsed() < 4000; ++n) {
    TypeCaption(QStringLiteral("Run %1").arg(n));
    // Waits until a fixed mark and not for a fixed time, so slow steps do not add up: with n = 2
    // and 1040 ms gone it waits 460 ms, to 1500. The maximum keeps a late step from giving a
    // negative wait.
    QTest::qWait(static_cast<int>(std::max<qint64>(0, 500 * (n + 1) - run.elapsed())));
    // The copy still says "Later" until the run's first write, so only a caption beginning with
    // "Run" counts.
    if (copied < 0 && ReadCopy(copy).snapshot.levels.Caption().starts_with("Run")) {
      copied = run.elapsed();
    }
  }
  EXPECT_GE(copied, 0);
  // The copy is looked at only about every 500 ms; the 100 ms over three seconds lets the look at
  // the 3000 mark still count.
  EXPECT_LE(copied, 3100);
}

TEST_F(RecoveryTest, NoCopyIsTakenInTheMiddleOfAStroke) {
  PressTile(30);
  Move(TileX(31), TileY(31));
  // The button stays down for a second longer than the write delay, so a keeper that ignored the
  // stroke would have written by now.
  QTest::qWait(RecoveryKeeper::WriteDelayMs + 1000);
  EXPECT_TRUE(Files().empty());
  ReleaseTile(31);
  // Allows one second, not the usual three: the delay has already passed during the stroke, and
  // the copy is due once it ends.
  ASSERT_TRUE(WaitForCopies(1, 1000));
  ExpectSamePack(ReadCopy(Files().front()).snapshot.levels, levels());
  EXPECT_EQ(ReadCopy(Files().front()).snapshot.levels.GetTile(0, 31), PaintedColour);
}

// A clean save, Discard at the question, Quit and undoing back to the saved pack each remove it.
TEST_F(RecoveryTest, TheCopyGoesOnceNothingIsUnsaved) {
  // The order matters, since the rounds share one window. Save As comes first and gives the pack a
  // file, so that Save needs no dialog answer; New comes before Undo, so that a single undo
  // returns to an unmodified pack; Destroyed comes last, as no window is left after it.
  enum class Way { SaveAs, Save, NewDiscarding, UndoToSaved, CloseDiscarding, Destroyed };
  for (const Way way : {Way::SaveAs, Way::Save, Way::NewDiscarding, Way::UndoToSaved,
                        Way::CloseDiscarding, Way::Destroyed}) {
    SCOPED_TRACE(static_cast<int>(way));
    PressTile(30);
    ReleaseTile(30);
    // Each round must first see a copy, or its removal below would prove nothing.
    ASSERT_TRUE(WaitForCopies(1, 3000));
    switch (way) {
      case Way::SaveAs:
        dialogs->saveAnswers.push_back({Q(dir / "SAVED.8xp"), "SAVED.8xp"});
        Find<QAction>("saveAsAction")->trigger();
        break;
      case Way::Save:
        Find<QAction>("f_Save")->trigger();
        break;
      case Way::NewDiscarding:
        dialogs->questionAnswers.push_back(SaveChangesAnswer::Discard);
        Find<QAction>("newAction")->trigger();
        break;
      case Way::UndoToSaved:
        window->Document().UndoStack().undo();
        break;
      case Way::CloseDiscarding:
        dialogs->questionAnswers.push_back(SaveChangesAnswer::Discard);
        ASSERT_TRUE(window->close());
        break;
      case Way::Destroyed:  // the window, then the pack it edited
        window.reset();
        edited.reset();
        break;
    }
    EXPECT_TRUE(WaitForCopies(0, 1000));
    // Closing hides the window without destroying it; it is shown again so the last round can
    // paint in it.
    if (way == Way::CloseDiscarding) window->show();
  }
  EXPECT_TRUE(Files(".lock").empty());  // the last editor gone, its lock with it
  EXPECT_TRUE(Files(".tmp").empty());
}

TEST_F(RecoveryTest, TwoEditorsEachKeepTheirOwnCopyAndNeitherTakesTheOthers) {
  // Another window in the same process, with its own store and lock.
  EditorHarness second;
  PressTile(30);
  ReleaseTile(30);
  second.PressTile(41);
  second.Release(TileX(41), TileY(41));
  ASSERT_TRUE(WaitForCopies(2, 3000));
  EXPECT_EQ(Files(".lock").size(), 2u);

  // A third editor starting now finds both running: it asks nothing and takes nothing.
  EditorHarness third;
  third.window->OfferRecovery();
  EXPECT_TRUE(third.dialogs->recoveryQuestions.empty());
  EXPECT_EQ(Files().size(), 2u);

  std::vector<std::string> tiles;
  for (const fs::path& copy : Files()) {
    // Binding the reference to a member of the returned reading keeps the whole temporary alive
    // until the end of the loop body.
    const LevelSet& pack = ReadCopy(copy).snapshot.levels;
    tiles.push_back(pack.GetTile(0, 30) == PaintedColour ? "first" : "second");
  }
  // The directory's order is not fixed, so the names are sorted before comparing.
  std::sort(tiles.begin(), tiles.end());
  EXPECT_EQ(tiles, (std::vector<std::string>{"first", "second"}));

  second.dialogs->questionAnswers.push_back(SaveChangesAnswer::Discard);
  ASSERT_TRUE(second.window->close());
  ASSERT_TRUE(WaitForCopies(1, 1000));
  // The remaining copy is the first editor's: closing the second removed its own and no other.
  EXPECT_EQ(ReadCopy(Files().front()).snapshot.levels.GetTile(0, 30), PaintedColour);
}

// A left copy is held while it is asked about: another editor starting meanwhile does not see it.
TEST_F(RecoveryTest, ALeftCopyIsHeldByTheEditorThatTookIt) {
  LeaveCopy("00000000000000a1", {SomePack(), {}});
  RecoveryStore first(RecoveryStore::DefaultFolder(), {});
  // Both stores live in one process, so the hold must also work between two stores of the same
  // process. POSIX record locks, which belong to the process, would not be enough by themselves.
  RecoveryStore second(RecoveryStore::DefaultFolder(), {});
  LeftCopies taken = first.TakeLeftCopies();
  ASSERT_EQ(taken.copies.size(), 1u);
  EXPECT_TRUE(second.TakeLeftCopies().copies.empty());
  // Destroying the taken entry gives up the hold but leaves the file, so the second store can now
  // take it.
  taken.copies.clear();  // let go: Not Now
  EXPECT_EQ(second.TakeLeftCopies().copies.size(), 1u);
}

TEST_F(RecoveryTest, RecoverOpensTheCopyAsTheOriginalFileModifiedAndSaveWritesThatFile) {
  const LevelSet saved;  // what the file held before the editor that was killed painted
  ASSERT_EQ(WritePackFile(dir / "LEVELS1.8xp", "LEVELS1.8xp", saved), std::nullopt);
  const QDateTime written(QDate::currentDate(), QTime(14, 32));
  // One minute older than the copy, 14:31 against 14:32. A file newer than the copy would make the
  // Save below ask before replacing it.
  SetModified(dir / "LEVELS1.8xp", written.addSecs(-60));
  LeaveCopy("00000000000000b2", {SomePack(), (dir / "LEVELS1.8xp").string()}, written);
  dialogs->recoveryAnswers.push_back(RecoveryAnswer::Recover);

  window->OfferRecovery();

  EXPECT_EQ(dialogs->recoveryQuestions,
            std::vector<QString>{"Recover the unsaved changes to " + Q(dir / "LEVELS1.8xp") +
                                 " from 14:32?"});
  ExpectSamePack(levels(), SomePack());
  EXPECT_EQ(levels().CurrentLevel(), 2);
  ExpectCellsShowCurrentLevel();
  EXPECT_EQ(caption->text().toStdString(), SomePack().Caption());
  EXPECT_EQ(window->windowTitle(), "LEVELS1.8xp[*] \u2014 Quilvo Level Editor");
  EXPECT_TRUE(window->isWindowModified());
  // Modified with nothing to undo: the recovered pack starts a fresh history, so undoing cannot
  // lead back to a state that counts as saved.
  EXPECT_FALSE(window->Document().UndoStack().canUndo());

  // The copy is this editor's own now: the next copy takes its place.
  PressTile(61);
  ReleaseTile(61);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        // The count is tested first, so front() is not called on an empty list. It must be exactly
        // one: a new copy beside the recovered one would be offered again later.
        return Files().size() == 1 &&
               ReadCopy(Files().front()).snapshot.levels.GetTile(2, 61) == PaintedColour;
      },
      3000));

  Find<QAction>("f_Save")->trigger();
  // Recovery kept the original path, so Save writes there directly, with no dialog and no
  // question.
  EXPECT_EQ(dialogs->saveDialogs, 0);
  EXPECT_TRUE(dialogs->replaceQuestions.empty());
  EXPECT_FALSE(window->isWindowModified());
  PackReading reading;
  LevelSet read;
  LoadedVariable variable;
  reading = ReadPackFile(dir / "LEVELS1.8xp", "LEVELS1.8xp", read, variable);
  ASSERT_EQ(reading.outcome, PackReading::Outcome::Read);
  ExpectSamePack(read, levels());
  EXPECT_TRUE(WaitForCopies(0, 1000));
}

TEST_F(RecoveryTest, TheQuestionIsAskedInTheUsersLanguage) {
  const QDateTime written(QDate::currentDate(), QTime(14, 32));
  LeaveCopy("00000000000000d4", {SomePack(), (dir / "LEVELS1.8xp").string()}, written);
  // A minute older and without an original path, so it is asked second, at 14:31, with the wording
  // for a new level pack.
  LeaveCopy("00000000000000d5", {SomePack(), {}}, written.addSecs(-60));
  const QString file = Q(dir / "LEVELS1.8xp");
  const struct {
    const char* language;
    std::vector<QString> questions;
  } cases[] = {
      {"de",
       {"Die nicht gespeicherten Änderungen an " + file + " von 14:32 wiederherstellen?",
        "Die nicht gespeicherten Änderungen an einem neuen Levelpaket von 14:31 "
        "wiederherstellen?"}},
      {"fr",
       {"Récupérer les modifications non enregistrées de " + file + ", de 14:32 ?",
        "Récupérer les modifications non enregistrées d’un nouveau pack de niveaux, de 14:31 ?"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    // Declared before the editor, so it is constructed before the window and destroyed after it.
    const InLanguage language(c.language);
    EditorHarness editor;
    editor.window->OfferRecovery();  // Not Now to both: they wait for the next language
    EXPECT_EQ(editor.dialogs->recoveryQuestions, c.questions);
  }
}

TEST_F(RecoveryTest, NotNowKeepsTheCopyForTheNextStartAndDiscardRemovesIt) {
  // A copy from an earlier day is shown with its date; the tests with today's copies expect the
  // hour and minute alone.
  const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
  const fs::path copy = LeaveCopy("00000000000000c3", {SomePack(), {}}, yesterday);
  const std::vector<std::uint8_t> bytes = ReadBytes(copy);
  const QString question =
      QStringLiteral("Recover the unsaved changes to a new level pack from %1?")
          .arg(yesterday.toString(QStringLiteral("yyyy-MM-dd HH:mm")));

  dialogs->recoveryAnswers.push_back(RecoveryAnswer::NotNow);
  window->OfferRecovery();
  EXPECT_EQ(dialogs->recoveryQuestions, std::vector<QString>{question});
  // Not Now leaves the window's pack equal to a new, untouched one.
  EXPECT_EQ(StateOf(levels()), StateOf(LevelSet()));
  EXPECT_FALSE(window->isWindowModified());
  EXPECT_EQ(ReadBytes(copy), bytes);

  // The first window is still open, yet this editor gets the same question: Not Now neither kept a
  // hold on the copy nor changed its time.
  EditorHarness next;
  next.dialogs->recoveryAnswers.push_back(RecoveryAnswer::Discard);
  next.window->OfferRecovery();
  EXPECT_EQ(next.dialogs->recoveryQuestions, std::vector<QString>{question});
  EXPECT_FALSE(fs::exists(copy));
  // Two editors are still running here, so one that has no copy of its own leaves no lock file in
  // the folder.
  EXPECT_TRUE(Files(".lock").empty());

  EditorHarness last;
  last.window->OfferRecovery();
  EXPECT_TRUE(last.dialogs->recoveryQuestions.empty());
}

TEST_F(RecoveryTest, ADamagedOrForeignCopyIsSetAsideWithANoteAndNeverLoaded) {
  QByteArray damaged = Bytes({SomePack(), "/p/LEVELS1.8xp"});
  // Cuts off the last five bytes: the start of the file is still intact, so the reader has to
  // notice that the end is missing.
  damaged.chop(5);
  fs::create_directories(folder_);
  const fs::path copy = folder_ / "00000000000000d4.recovery";
  WriteBytes(copy, std::vector<std::uint8_t>(damaged.begin(), damaged.end()));

  window->OfferRecovery();

  EXPECT_TRUE(dialogs->recoveryQuestions.empty());
  EXPECT_EQ(StateOf(levels()), StateOf(LevelSet()));
  EXPECT_FALSE(fs::exists(copy));
  const fs::path aside = folder_ / "00000000000000d4.recovery.set-aside";
  // Setting aside only renames: the damaged bytes are kept whole under a name that no longer ends
  // in ".recovery", so later starts pass over it.
  EXPECT_EQ(ReadBytes(aside), std::vector<std::uint8_t>(damaged.begin(), damaged.end()));
  EXPECT_EQ(window->statusBar()->currentMessage(),
            "A recovery copy that could not be read was set aside as " + Q(aside));

  // Another's file, and a second damaged copy: both set aside, one note naming the folder.
  WriteBytes(folder_ / "notes.recovery", {'h', 'i', '\n'});
  // The same name as before, whose set-aside name is already taken; the second gets "-2" and does
  // not overwrite the first.
  WriteBytes(copy, std::vector<std::uint8_t>(damaged.begin(), damaged.end()));
  EditorHarness next;
  next.window->OfferRecovery();
  EXPECT_TRUE(next.dialogs->recoveryQuestions.empty());
  EXPECT_TRUE(fs::exists(folder_ / "notes.recovery.set-aside"));
  EXPECT_TRUE(fs::exists(folder_ / "00000000000000d4.recovery.set-aside-2"));
  EXPECT_EQ(next.window->statusBar()->currentMessage(),
            "2 recovery copies that could not be read were set aside in " +
                RecoveryStore::DefaultFolder());
  EXPECT_TRUE(Files().empty());
  EXPECT_TRUE(Files(".lock").empty());
}

TEST_F(RecoveryTest, OfTwoLeftCopiesTheNewestIsAskedFirstAndTheOtherWaitsAfterARecover) {
  LevelSet older;
  older.SetCaption("Older");
  LeaveCopy("00000000000000e5", {older, {}}, QDateTime::currentDateTime().addSecs(-60));
  // Takes the default time, now, and so is a minute newer than the other, although it is planted
  // second.
  LeaveCopy("00000000000000e6", {SomePack(), (dir / "NEWER.8xp").string()});
  dialogs->recoveryAnswers.push_back(RecoveryAnswer::Recover);
  window->OfferRecovery();
  // One question only: once a copy has been recovered into the window, the older one is not asked
  // about in this start.
  ASSERT_EQ(dialogs->recoveryQuestions.size(), 1u);
  EXPECT_TRUE(dialogs->recoveryQuestions[0].contains("NEWER.8xp"));
  EXPECT_EQ(levels().Caption(), SomePack().Caption());

  // The first editor still runs and holds the copy it recovered, so this one is offered only the
  // older.
  EditorHarness next;
  next.dialogs->recoveryAnswers.push_back(RecoveryAnswer::Recover);
  next.window->OfferRecovery();
  ASSERT_EQ(next.dialogs->recoveryQuestions.size(), 1u);
  EXPECT_TRUE(next.dialogs->recoveryQuestions[0].contains("a new level pack"));
  EXPECT_EQ(next.levels().Caption(), "Older");
}

// A copy that cannot be written is told once, however often it fails, and tried again.
TEST_F(RecoveryTest, AFailingWriteIsToldOnceAndTriedAgain) {
  fs::create_directories(folder_.parent_path());
  // Creating the folder fails for as long as this file has its name; removing it later is all that
  // is needed for writing to work again.
  WriteBytes(folder_, {'x'});  // a file where the folder should be
  PressTile(30);
  ReleaseTile(30);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs->warnings.empty(); }, 3000));
  EXPECT_EQ(dialogs->warnings[0].title, "Quilvo Level Editor");
  EXPECT_TRUE(dialogs->warnings[0].text.contains(RecoveryStore::DefaultFolder()))
      << dialogs->warnings[0].text.toStdString();
  PressTile(31);
  ReleaseTile(31);
  // Long enough for the second change's write to be tried and to fail as well, so the single
  // warning is not merely an early look.
  QTest::qWait(RecoveryKeeper::WriteDelayMs + 500);
  EXPECT_EQ(dialogs->warnings.size(), 1u);

  fs::remove(folder_);
  // No further change is made, so only the retry can bring this copy. It carries tile 31, painted
  // after the first failure: the retry writes the latest pack, not the first one that failed.
  ASSERT_TRUE(WaitForCopies(1, RecoveryKeeper::RetryDelayMs + 1000));
  EXPECT_EQ(ReadCopy(Files().front()).snapshot.levels.GetTile(0, 31), PaintedColour);
  EXPECT_EQ(dialogs->warnings.size(), 1u);
}

TEST_F(RecoveryTest, RecoverThenSaveAsksFirstWhenTheFileWasWrittenAfterTheCopy) {
  ASSERT_EQ(WritePackFile(dir / "LEVELS1.8xp", "LEVELS1.8xp", LevelSet()), std::nullopt);
  const std::vector<std::uint8_t> newer = ReadBytes(dir / "LEVELS1.8xp");
  // Two hours older than the file just written, the opposite of the earlier recovery test, so Save
  // has newer contents to ask about.
  LeaveCopy("00000000000000b3", {SomePack(), (dir / "LEVELS1.8xp").string()},
            QDateTime::currentDateTime().addSecs(-7200));
  dialogs->recoveryAnswers.push_back(RecoveryAnswer::Recover);
  window->OfferRecovery();
  ASSERT_EQ(levels().Caption(), SomePack().Caption());

  Find<QAction>("f_Save")->trigger();  // Cancel, the default answer
  EXPECT_EQ(dialogs->replaceQuestions.size(), 1u);
  EXPECT_EQ(ReadBytes(dir / "LEVELS1.8xp"), newer);
  EXPECT_TRUE(window->isWindowModified());
  // Gives the watch on the file time to speak up, so an empty list means it stayed quiet.
  QTest::qWait(500);
  EXPECT_TRUE(dialogs->outsideChanges.empty());  // asked at Save, not told at once
}

// What others may have put in the folder: the editor never hangs, never writes into another file
// and never offers, sets aside or removes what is not the user's own.
TEST_F(RecoveryTest, AHostileFolderIsNotUsedAndHostileEntriesAreLeftAlone) {
  // Only root may give a file to another user, so the cases that do so are skipped for anyone
  // else.
  const bool root = geteuid() == 0;
  struct Case {
    const char* name;
    bool needsRoot;
    std::function<void(const fs::path& folder, const fs::path& copy)> plant;
    const char* note;  // in the status bar at start, or empty
    bool copyOffered;
  };
  const Case cases[] = {
      {"a folder open to all", false,
       [](const fs::path& folder, const fs::path&) { fs::permissions(folder, fs::perms::all); },
       "Other users may change the folder", false},
      {"a folder of another user", true,
       [](const fs::path& folder, const fs::path&) {
         ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
       },
       "belongs to another user", false},
      {"a copy of another user", true,
       [](const fs::path&, const fs::path& copy) {
         ASSERT_EQ(chown(copy.c_str(), 65534, 65534), 0);
       },
       "", false},
      {"a FIFO as the copy's lock", false,
       [](const fs::path&, const fs::path& copy) {
         // Opening a FIFO for reading blocks until a writer comes, unless it is opened
         // non-blocking. None comes here, so a plain open would hang the test.
         ASSERT_EQ(mkfifo(fs::path(copy).replace_extension(".lock").c_str(), 0600), 0);
       },
       "", false},
      {"a FIFO as a copy", false,
       [](const fs::path& folder, const fs::path&) {
         // Planted under a second name beside the ordinary copy, which must still be offered: one
         // odd entry does not spoil the rest of the folder.
         ASSERT_EQ(mkfifo((folder / "00000000000000f2.recovery").c_str(), 0600), 0);
       },
       "", true},
      {"a folder open to others to read", false,
       [](const fs::path& folder, const fs::path&) { fs::permissions(folder, fs::perms(0755)); },
       "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && !root) {
      std::cout << "skipped, needs root to give files to another user: " << c.name << '\n';
      continue;
    }
    std::error_code ignored;
    // Each case starts from a new folder, so permissions and owners changed by the case before do
    // not carry over.
    fs::remove_all(folder_, ignored);
    const fs::path copy = LeaveCopy("00000000000000f1", {SomePack(), {}});
    c.plant(folder_, copy);
    const auto entries = [this] {
      std::vector<std::string> names;
      for (const auto& entry : fs::directory_iterator(folder_)) {
        names.push_back(entry.path().filename().string());
      }
      std::sort(names.begin(), names.end());
      return names;
    };
    // Listed after planting and before the editor starts, so a difference later is the editor's
    // doing.
    const std::vector<std::string> before = entries();
    EditorHarness editor;
    editor.window->OfferRecovery();
    EXPECT_EQ(editor.dialogs->recoveryQuestions.size(), c.copyOffered ? 1u : 0u);
    EXPECT_TRUE(editor.window->statusBar()->currentMessage().contains(QString::fromUtf8(c.note)))
        << editor.window->statusBar()->currentMessage().toStdString();
    // Where nothing is offered, no entry may be added, removed or renamed, not even by a lock or a
    // set-aside name.
    if (!c.copyOffered) {
      EXPECT_EQ(entries(), before);
    }
    if (std::string(c.note).empty()) {
      // A folder that is used ends with access for its owner alone; the one planted as 0755 comes
      // back as 0700.
      EXPECT_EQ(fs::status(folder_).permissions() & fs::perms::all, fs::perms::owner_all);
    }
  }
}

TEST_F(RecoveryTest, FilesPlantedAtTheCopysNamesAreNeverWrittenIntoNorWaitedFor) {
  PressTile(30);
  ReleaseTile(30);
  ASSERT_TRUE(WaitForCopies(1, 3000));
  // The running editor's own id, read from its copy's name, so that the planted files lie exactly
  // where its next write might go.
  const std::string id = Files().front().stem().string();
  const fs::path victim = dir / "victim.8xp";
  WriteBytes(victim, {1, 2, 3});
  // A hard link shares the victim's contents: opening this name and writing into it would change
  // the victim, while making a new file under another name does not.
  fs::create_hard_link(victim, folder_ / (id + ".tmp"));
  ASSERT_EQ(mkfifo((folder_ / ("." + id + ".recovery.0000000000000000.tmp")).c_str(), 0600), 0);

  PressTile(31);
  ReleaseTile(31);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return ReadCopy(Files().front()).snapshot.levels.GetTile(0, 31) == PaintedColour; },
      3000));
  EXPECT_EQ(ReadBytes(victim), (std::vector<std::uint8_t>{1, 2, 3}));

  // A FIFO in the copy's own place is refused at once: told, and the editor still closes.
  fs::remove(Files().front());
  // Planted after the first copy was written, so the editor meets it in the middle of its run and
  // not at start.
  ASSERT_EQ(mkfifo((folder_ / (id + ".recovery")).c_str(), 0600), 0);
  PressTile(32);
  ReleaseTile(32);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs->warnings.empty(); }, 3000));
  EXPECT_TRUE(dialogs->warnings[0].text.contains("not an ordinary file"))
      << dialogs->warnings[0].text.toStdString();
  window.reset();  // joins the store's thread: it must not be stuck
  EXPECT_EQ(ReadBytes(victim), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(RecoveryTest, AnEditorGoneWithoutACopyLeavesNoLockNorTemporaryFileBehind) {
  fs::create_directories(folder_);
  const std::string id = "00000000000000a9";
  const std::vector<std::string> left = {id + ".lock", id + ".tmp",
                                         "." + id + ".recovery.0123456789abcdef.tmp"};
  for (const std::string& name : left) WriteBytes(folder_ / name, {'x'});
  // Only the lock is made two minutes old. The temporary files keep the current time and must
  // still go along with it.
  SetModified(folder_ / (id + ".lock"), QDateTime::currentDateTime().addSecs(-120));
  // Not the replacement's own name, nor a file: both stay.
  const fs::path other = folder_ / ("." + id + ".recovery.notes.tmp");
  const fs::path fifo = folder_ / ("." + id + ".recovery.fedcba9876543210.tmp");
  WriteBytes(other, {'y'});
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

  // No copy is there to ask about; the clearing up is part of the same start-up step.
  window->OfferRecovery();
  for (const std::string& name : left) EXPECT_FALSE(fs::exists(folder_ / name)) << name;
  EXPECT_TRUE(fs::exists(other));
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(RecoveryTest, ThousandsOfLeftCopiesAskAboutTheNewestFiveAndNoteTheRest) {
  constexpr int Copies = 3000;
  fs::create_directories(folder_);
  LevelSet pack;
  // Encoded once and written 3000 times, as only the names and times need to differ.
  const QByteArray bytes = Bytes({pack, {}});
  const QDateTime now = QDateTime::currentDateTime();
  for (int i = 0; i < Copies; ++i) {
    // The index as 16 hexadecimal digits, padded with zeros: 10 gives "000000000000000a" and 2999
    // gives "0000000000000bb7".
    const fs::path path =
        folder_ / QStringLiteral("%1.recovery").arg(i, 16, 16, QLatin1Char('0')).toStdString();
    WriteBytes(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    // One second apart, from 3000 seconds ago for the first to one second ago for the last, so the
    // newest is known and no two times are equal.
    SetModified(path, now.addSecs(i - Copies));
  }
  const auto descriptors = [] {
    // Counts the process's open descriptors through Linux's /proc. The listing's own descriptor is
    // counted both times and cancels out.
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
  };
  const auto openBefore = descriptors();
  QElapsedTimer timer;
  timer.start();
  window->OfferRecovery();
  EXPECT_LT(timer.elapsed(), 1000);
  // Each question gets the default Not Now, so the asking runs on to its limit of five; 3000 less
  // 5 gives the 2995 in the note.
  EXPECT_EQ(dialogs->recoveryQuestions.size(), 5u);
  EXPECT_EQ(dialogs->recoveryQuestions[0], "Recover the unsaved changes to a new level pack from " +
                                               now.addSecs(-1).toString(QStringLiteral("HH:mm")) +
                                               "?");
  EXPECT_EQ(window->statusBar()->currentMessage(), "2995 older recovery copies are kept in " +
                                                       RecoveryStore::DefaultFolder() +
                                                       " for a later start");
  // Leaves room for two more descriptors, far fewer than one per copy, so the copies cannot all
  // have been left open.
  EXPECT_LE(descriptors(), openBefore + 2);
  // Neither the five asked about nor the rest were removed.
  EXPECT_EQ(Files().size(), std::size_t{Copies});
}

}  // namespace
}  // namespace quilvo::testing
