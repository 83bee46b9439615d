// The pack's file changed by another program: told once, while the window is active, and never
// for the editor's own saves.
#include <QAction>
#include <QTest>

#include <cstdio>
#include <filesystem>

#include "editor/file_watch.h"
#include "editor_fixture.h"
#include "formats/level_pack.h"
#include "formats/pack_file.h"
#include "temp_dir.h"

namespace quilvo::testing {
namespace {

namespace fs = std::filesystem;

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

std::vector<std::uint8_t> PackBytes(const std::string& caption) {
  LevelSet levels;
  levels.SetCaption(caption);
  const TempDir scratch;
  EXPECT_EQ(WritePackFile(scratch / "LEVELS1.8xp", "LEVELS1.8xp", levels), std::nullopt);
  return ReadBytes(scratch / "LEVELS1.8xp");
}

using Told = FakeDialogs::Told;

const Told Changed{"LEVELS1.8xp was changed by another program. Reload it?",
                   OutsideChange::Changed};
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
  void Rewrite(const std::string& text) { WriteBytes(path_, PackBytes(text)); }
  // What another editor's safe save does: a new file renamed over it.
  void Replace(const std::string& text) {
    WriteBytes(dir / "other.tmp", PackBytes(text));
    ASSERT_EQ(std::rename((dir / "other.tmp").c_str(), path_.c_str()), 0);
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

TEST_F(FileWatchTest, AnOutsideRewriteIsToldOnceAndReloadShowsIt) {
  dialogs->outsideChangeAnswers.push_back(OutsideChangeAnswer::Reload);
  Rewrite("Second");
  ASSERT_TRUE(WaitUntilTold(1));
  EXPECT_EQ(dialogs->outsideChanges[0], Changed);
  EXPECT_EQ(caption->text(), "Second");
  EXPECT_FALSE(window->isWindowModified());
  Settle();
  EXPECT_EQ(dialogs->outsideChanges.size(), 1u);

  // A later change is told again; Keep leaves the pack and marks it modified.
  Rewrite("Third");
  ASSERT_TRUE(WaitUntilTold(2));
  EXPECT_EQ(caption->text(), "Second");
  EXPECT_TRUE(window->isWindowModified());
  EXPECT_EQ(window->windowTitle(), "LEVELS1.8xp[*] \u2014 Quilvo Level Editor");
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
  EXPECT_TRUE(WaitUntilTold(2));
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
  EXPECT_TRUE(WaitUntilTold(2));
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
  ASSERT_TRUE(WaitUntilTold(1));
  EXPECT_TRUE(dialogs->outsideChanges[0].text.startsWith("MOVED.8xp was changed"));
}

TEST_F(FileWatchTest, AChangeIsToldOnceTheWindowIsActiveAndNotInAStroke) {
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  Rewrite("Second");
  Settle();
  EXPECT_TRUE(dialogs->outsideChanges.empty());
  window->activateWindow();
  ASSERT_TRUE(WaitUntilTold(1));

  PressTile(30);  // held
  Rewrite("Third");
  Settle();
  EXPECT_EQ(dialogs->outsideChanges.size(), 1u);
  Release(TileX(30), TileY(30));
  ASSERT_TRUE(WaitUntilTold(2));
  EXPECT_EQ(dialogs->outsideChanges[1], ChangedUnderChanges);
}

}  // namespace
}  // namespace quilvo::testing
