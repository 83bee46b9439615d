// The pack's file changed by another program: reloaded at once when nothing here is unsaved, told
// once otherwise, while the window is active, and never for the editor's own saves. A reload is
// one step that Undo takes back.
#include <QAction>
#include <QStatusBar>
#include <QTest>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "editor/files/file_watch.h"
#include "editor_fixture.h"
#include "formats/level_pack.h"
#include "formats/pack_file.h"
#include "numbered_pack.h"
#include "temp_dir.h"

namespace quilvo::testing {
namespace {

namespace fs = std::filesystem;

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

// A pack of so many numbered levels (numbered_pack.h) with the caption.
std::vector<std::uint8_t> PackBytes(const std::string& caption, int levelCount = 1) {
  LevelSet levels = NumberedPack(levelCount);
  levels.SetCaption(caption);
  const TempDir scratch;
  EXPECT_EQ(WritePackFile(scratch / "LEVELS1.8xp", "LEVELS1.8xp", levels), std::nullopt);
  return ReadBytes(scratch / "LEVELS1.8xp");
}

using Told = FakeDialogs::Told;

// Another program that replaces the file with its own each time a save renames a new file in,
// after a pause: as soon as it learns of the rename, or later.
class Racer {
 public:
  Racer(const fs::path& file, std::chrono::microseconds pause, std::vector<std::uint8_t> bytes)
      : file_(file), pause_(pause), bytes_(std::move(bytes)) {
    notify_ = inotify_init1(IN_CLOEXEC);
    EXPECT_GE(inotify_add_watch(notify_, file.parent_path().c_str(), IN_MOVED_TO), 0);
    thread_ = std::thread([this] { Run(); });
  }
  ~Racer() {
    stop_ = true;
    thread_.join();
    close(notify_);
  }
  Racer(const Racer&) = delete;
  Racer& operator=(const Racer&) = delete;

  // Waits until the racer has replaced the file count times; false after 5 s.
  bool WaitForReplacements(int count) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (replaced_ < count) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
  }

 private:
  void Run() {
    bool ownRename = false;
    alignas(inotify_event) char buffer[4096];
    while (!stop_) {
      pollfd ready{notify_, POLLIN, 0};
      if (poll(&ready, 1, 20) <= 0) continue;
      const ssize_t got = read(notify_, buffer, sizeof buffer);
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        if (event->len == 0 || file_.filename() != event->name) continue;
        if (std::exchange(ownRename, false)) continue;
        std::this_thread::sleep_for(pause_);
        WriteBytes(file_.parent_path() / "racer.tmp", bytes_);
        std::rename((file_.parent_path() / "racer.tmp").c_str(), file_.c_str());
        ownRename = true;
        ++replaced_;
      }
    }
  }

  const fs::path file_;
  const std::chrono::microseconds pause_;
  const std::vector<std::uint8_t> bytes_;
  int notify_ = -1;
  std::atomic<bool> stop_ = false;
  std::atomic<int> replaced_ = 0;
  std::thread thread_;
};

const Told ChangedUnderChanges{
    "LEVELS1.8xp was changed by another program. Reload it? Reloading discards the unsaved "
    "changes made here.",
    OutsideChange::ChangedUnderUnsavedChanges};
const Told Removed{
    "LEVELS1.8xp was deleted or moved away by another program. The pack stays open here; Save "
    "writes the file again.",
    OutsideChange::Removed};

class FileWatchTest : public EditorTest {
 protected:
  FileWatchTest() {
    WriteBytes(path_, PackBytes("First"));
    window->OpenFile(Q(path_));
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // What a build script does: the file rewritten where it is.
  void Rewrite(const std::string& text, int levelCount = 1) {
    WriteBytes(path_, PackBytes(text, levelCount));
  }
  // What another editor's safe save does: a new file renamed over it.
  void Replace(const std::string& text) {
    WriteBytes(dir / "other.tmp", PackBytes(text));
    ASSERT_EQ(std::rename((dir / "other.tmp").c_str(), path_.c_str()), 0);
  }
  // Reloaded, without a question, as the status bar says.
  bool WaitUntilReloaded(const char* text) {
    const std::size_t told = dialogs->outsideChanges.size();
    const QString note = QStringLiteral("%1 was reloaded: another program changed it")
                             .arg(window->Document().FileName());
    const bool reloaded = QTest::qWaitFor(
        [&] { return window->statusBar()->currentMessage() == note && caption->text() == text; },
        3000);
    EXPECT_EQ(dialogs->outsideChanges.size(), told);
    EXPECT_FALSE(window->isWindowModified());
    window->statusBar()->clearMessage();
    return reloaded;
  }
  bool WaitUntilTold(std::size_t count) {
    return QTest::qWaitFor([&] { return dialogs->outsideChanges.size() >= count; }, 3000) &&
           dialogs->outsideChanges.size() == count;
  }
  // Long enough for any event to have settled and been told.
  static void Settle() { QTest::qWait(3 * FileWatch::SettleMs); }
  void Save() { Find<QAction>("f_Save")->trigger(); }
  void ClickTile(int tile) {
    PressTile(tile);
    Release(TileX(tile), TileY(tile));
  }

  TempDir dir;
  const fs::path path_ = dir / "LEVELS1.8xp";
};

// What git checkout does to a pack with nothing unsaved: the file rewritten, reloaded at once. The
// level shown stays shown, the last one when the file is now shorter, and so do the selected
// levels still there, the zoom and the tool; Undo gives back the pack as it was, which its file no
// longer is.
TEST_F(FileWatchTest, AnOutsideRewriteWithNothingUnsavedIsReloadedAsOneStep) {
  struct Case {
    int levelsBefore, current;
    std::vector<int> selected;
    int levelsAfter;
    std::vector<int> selectedAfter;
  };
  const Case cases[] = {{5, 2, {1, 2, 4}, 5, {1, 2, 4}},  // the same length
                        {5, 3, {3, 4}, 2, {1}},           // shorter: the last level
                        {3, 1, {1, 2}, 8, {1, 2}}};       // longer
  Find<QAction>("zoomInAction")->trigger();
  Find<QAction>("lineAction")->trigger();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.levelsBefore << " levels to " << c.levelsAfter);
    WriteBytes(path_, PackBytes("Before", c.levelsBefore));
    window->OpenFile(Q(path_));
    window->Document().SetSelection(c.selected, c.current);
    const LevelSet before = levels();
    Rewrite("After", c.levelsAfter);
    ASSERT_TRUE(WaitUntilReloaded("After"));
    EXPECT_EQ(window->Document().LevelCount(), c.levelsAfter);
    EXPECT_EQ(window->Document().CurrentLevel(), std::min(c.current, c.levelsAfter - 1));
    EXPECT_EQ(window->Document().SelectedLevels(), c.selectedAfter);
    EXPECT_EQ(scroller->value(), window->Document().CurrentLevel());
    EXPECT_EQ(window->Zoom(), ZoomOfPercent(150));
    EXPECT_TRUE(Find<QAction>("lineAction")->isChecked());
    EXPECT_EQ(PlainText(Find<QAction>("undoAction")->text()), "Undo Reload");

    Find<QAction>("undoAction")->trigger();
    EXPECT_EQ(caption->text(), "Before");
    EXPECT_EQ(window->Document().LevelCount(), c.levelsBefore);
    for (int j = 0; j < c.levelsBefore; ++j) EXPECT_EQ(levels().Level(j), before.Level(j)) << j;
    EXPECT_EQ(window->Document().CurrentLevel(), c.current);
    EXPECT_TRUE(window->isWindowModified());
    Find<QAction>("redoAction")->trigger();
    EXPECT_EQ(caption->text(), "After");
    EXPECT_FALSE(window->isWindowModified());
  }
}

TEST_F(FileWatchTest, AFileRewrittenAsItWasLeavesNothingToUndo) {
  Rewrite("First");
  ASSERT_TRUE(WaitUntilReloaded("First"));
  EXPECT_FALSE(Find<QAction>("undoAction")->isEnabled());
}

// With unsaved changes the question stays: Reload is a step too, Keep leaves the pack modified.
TEST_F(FileWatchTest, AnOutsideRewriteUnderUnsavedChangesAsksAndReloadIsOneStep) {
  ClickTile(30);
  dialogs->outsideChangeAnswers.push_back(OutsideChangeAnswer::Reload);
  Rewrite("Second");
  ASSERT_TRUE(WaitUntilTold(1));
  EXPECT_EQ(dialogs->outsideChanges[0], ChangedUnderChanges);
  EXPECT_EQ(caption->text(), "Second");
  EXPECT_EQ(levels().GetTile(0, 30), BlankColour);
  EXPECT_FALSE(window->isWindowModified());
  Find<QAction>("undoAction")->trigger();
  EXPECT_EQ(caption->text(), "First");
  EXPECT_EQ(levels().GetTile(0, 30), PaintedColour);
  EXPECT_TRUE(window->isWindowModified());

  // A later change is told again; Keep leaves the pack and marks it modified.
  Rewrite("Third");
  ASSERT_TRUE(WaitUntilTold(2));
  EXPECT_EQ(caption->text(), "First");
  Find<QAction>("redoAction")->trigger();
  EXPECT_EQ(caption->text(), "Second");
  EXPECT_TRUE(window->isWindowModified());
  EXPECT_EQ(window->windowTitle(), "LEVELS1.8xp[*] \u2014 Quilvo Level Editor");
}

// A file that can no longer be read is said so, and the pack stays, modified.
TEST_F(FileWatchTest, AFileThatCannotBeReadAgainLeavesThePackModified) {
  WriteBytes(path_, {'n', 'o', 't'});
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs->messages.empty(); }, 3000));
  EXPECT_EQ(dialogs->messages[0].text, "Invalid File! Please only open Quilvo level files.");
  EXPECT_EQ(caption->text(), "First");
  EXPECT_TRUE(window->isWindowModified());
}

TEST_F(FileWatchTest, KeepingUnsavedChangesMakesTheNextSaveAskBeforeReplacingTheNewerFile) {
  ClickTile(30);
  Replace("Other");
  ASSERT_TRUE(WaitUntilTold(1));
  EXPECT_EQ(dialogs->outsideChanges[0], ChangedUnderChanges);
  EXPECT_EQ(levels().GetTile(0, 30), PaintedColour);
  EXPECT_EQ(caption->text(), "First");
  EXPECT_TRUE(window->isWindowModified());

  // Leaving the window and coming back tells nothing again.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  Settle();
  EXPECT_EQ(dialogs->outsideChanges.size(), 1u);

  const std::vector<std::uint8_t> newer = ReadBytes(path_);
  dialogs->replaceAnswers = {ReplaceAnswer::Cancel, ReplaceAnswer::SaveAs, ReplaceAnswer::Replace};
  Save();
  EXPECT_EQ(dialogs->replaceQuestions,
            std::vector<QString>{"LEVELS1.8xp was changed by another program since it was "
                                 "opened or saved here. Replace it with this pack?"});
  EXPECT_EQ(ReadBytes(path_), newer);
  EXPECT_TRUE(window->isWindowModified());
  Save();  // Save As instead, cancelled in its dialog
  EXPECT_EQ(dialogs->saveDialogs, 1);
  EXPECT_EQ(ReadBytes(path_), newer);
  Save();
  EXPECT_EQ(dialogs->replaceQuestions.size(), 3u);
  EXPECT_FALSE(window->isWindowModified());
  EXPECT_NE(ReadBytes(path_), newer);
  Settle();
  EXPECT_EQ(dialogs->outsideChanges.size(), 1u);  // the save was the editor's own
  Save();
  EXPECT_EQ(dialogs->replaceQuestions.size(), 3u);

  // The watch is on the file that replaced the first one.
  Rewrite("Again");
  EXPECT_TRUE(WaitUntilReloaded("Again"));
}

TEST_F(FileWatchTest, AnOutsideDeleteIsToldAndSaveWritesTheFileAgain) {
  fs::remove(path_);
  ASSERT_TRUE(WaitUntilTold(1));
  EXPECT_EQ(dialogs->outsideChanges[0], Removed);
  EXPECT_TRUE(window->isWindowModified());
  EXPECT_EQ(caption->text(), "First");
  Save();
  EXPECT_TRUE(dialogs->replaceQuestions.empty());
  EXPECT_EQ(dialogs->saveDialogs, 0);
  EXPECT_EQ(ReadBytes(path_), PackBytes("First"));
  EXPECT_FALSE(window->isWindowModified());

  Rewrite("Back");
  EXPECT_TRUE(WaitUntilReloaded("Back"));
}

TEST_F(FileWatchTest, TheEditorsOwnSavesRaiseNoQuestion) {
  ClickTile(30);
  Save();
  ClickTile(31);
  dialogs->saveAnswers.push_back({Q(path_), "LEVELS1.8xp"});
  Find<QAction>("saveAsAction")->trigger();
  const fs::path moved = dir / "MOVED.8xp";
  dialogs->saveAnswers.push_back({Q(moved), "MOVED.8xp"});
  Find<QAction>("saveAsAction")->trigger();
  Settle();
  EXPECT_TRUE(dialogs->outsideChanges.empty());
  EXPECT_TRUE(dialogs->replaceQuestions.empty());

  // The watch went with Save As: the former file is no longer the pack's.
  Rewrite("Not watched");
  Settle();
  EXPECT_TRUE(dialogs->outsideChanges.empty());
  WriteBytes(moved, PackBytes("Watched"));
  EXPECT_TRUE(WaitUntilReloaded("Watched"));
}

TEST_F(FileWatchTest, AChangeIsToldOnceTheWindowIsActiveAndNotInAStroke) {
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  Rewrite("Second");
  Settle();
  EXPECT_EQ(caption->text(), "First");
  window->activateWindow();
  ASSERT_TRUE(WaitUntilReloaded("Second"));

  PressTile(30);  // held
  Rewrite("Third");
  Settle();
  EXPECT_TRUE(dialogs->outsideChanges.empty());
  Release(TileX(30), TileY(30));
  ASSERT_TRUE(WaitUntilTold(1));
  EXPECT_EQ(dialogs->outsideChanges[0], ChangedUnderChanges);
}

// Their file, not the save's, is what the editor then shows; Undo gives back the pack saved.
TEST_F(FileWatchTest, AFileReplacedAtAnyMomentAfterTheSaveIsReloadedAsAnotherProgramsChange) {
  for (const auto pause : {std::chrono::microseconds(0), std::chrono::microseconds(1000)}) {
    SCOPED_TRACE(pause.count());
    WriteBytes(path_, PackBytes("First"));
    window->OpenFile(Q(path_));
    dialogs->outsideChanges.clear();
    dialogs->replaceQuestions.clear();
    ClickTile(30);
    const std::vector<std::uint8_t> theirs = PackBytes("Theirs");
    {
      const Racer racer(path_, pause, theirs);
      Save();
      ASSERT_TRUE(racer.WaitForReplacements(1));
    }
    EXPECT_EQ(ReadBytes(path_), theirs);
    ASSERT_TRUE(WaitUntilReloaded("Theirs"));
    Find<QAction>("undoAction")->trigger();
    EXPECT_EQ(caption->text(), "First");
    EXPECT_EQ(levels().GetTile(0, 30), PaintedColour);
    EXPECT_TRUE(window->isWindowModified());
  }
}

TEST_F(FileWatchTest, EveryOneOf200SavesRacedRightAfterTheRenameAsksBeforeTheNext) {
  dialogs->replaceAnswers.assign(200, ReplaceAnswer::Replace);
  const Racer racer(path_, std::chrono::microseconds(0), PackBytes("Theirs"));
  for (int save = 1; save <= 200; ++save) {
    Save();
    ASSERT_TRUE(racer.WaitForReplacements(save)) << save;
  }
  Save();
  EXPECT_EQ(dialogs->replaceQuestions.size(), 200u);
}

}  // namespace
}  // namespace quilvo::testing
