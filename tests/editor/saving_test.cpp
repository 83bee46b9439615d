// Quiet Save against Save As, and the recent files kept in the settings.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTextDocument>

#include <sys/stat.h>

#include <filesystem>

#include "editor/window/editor_settings.h"
#include "editor/window/recent_files.h"
#include "editor/window/recent_menu.h"
#include "editor_fixture.h"
#include "formats/level_pack.h"
#include "formats/variable_file.h"
#include "temp_dir.h"

namespace quilvo::testing {
namespace {

QString Q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

FileChoice Choice(const std::filesystem::path& path) {
  return {Q(path), QString::fromStdString(path.filename().string())};
}

// A pack of levels 0..last, level j with tile 21 + j painted.
void WritePack(const std::filesystem::path& path, int last) {
  LevelSet levels;
  levels.SetLastLevelIndex(last);
  for (int j = 0; j <= last; ++j) levels.SetTile(j, 21 + j, PaintedColour);
  ASSERT_EQ(WriteVar(path, "PACK.8xp", EncodeLevelPack(levels)), std::nullopt);
}

class SavingTest : public EditorTest {
 protected:
  SavingTest() { RecentFiles().Clear(); }

  void Open(const std::filesystem::path& path) {
    dialogs->openAnswers.push_back(Choice(path));
    Find<QAction>("f_Open")->trigger();
  }
  void Save() { Find<QAction>("f_Save")->trigger(); }
  void SaveAs(const std::filesystem::path& path) {
    dialogs->saveAnswers.push_back(Choice(path));
    Find<QAction>("saveAsAction")->trigger();
  }
  // The Open Recent menu as it shows: its items' texts, numbered, a missing file's with "
  // (missing)".
  std::vector<QString> RecentItems() {
    auto* menu = Find<RecentMenu>("recentMenu");
    emit menu->aboutToShow();
    std::vector<QString> items;
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      items.push_back(PlainText(action->text()) + (RecentMenu::ShownMissing(action)
                                                       ? QStringLiteral(" (missing)")
                                                       : QString()));
    }
    return items;
  }
  QAction* RecentItem(const QString& text) {
    for (QAction* action : Find<RecentMenu>("recentMenu")->actions()) {
      // By its file name, after its number.
      if (PlainText(action->text()).section(QLatin1Char(' '), 1) == text) return action;
    }
    ADD_FAILURE() << "no recent item " << text.toStdString();
    return nullptr;
  }

  TempDir dir;
};

TEST_F(SavingTest, SaveWritesThePacksFileAtOnceKeepingTheLevelShown) {
  WritePack(dir / "LEVELS1.8xp", 3);
  Open(dir / "LEVELS1.8xp");
  scroller->setValue(2);
  PressTile(30);
  TypeCaption("Saved quietly");
  ASSERT_TRUE(window->isWindowModified());
  std::vector<int> shown;
  QObject::connect(scroller, &QScrollBar::valueChanged, [&](int value) { shown.push_back(value); });

  Save();

  EXPECT_EQ(dialogs->saveDialogs, 0);
  EXPECT_TRUE(dialogs->messages.empty());
  EXPECT_TRUE(dialogs->replaceQuestions.empty());
  EXPECT_TRUE(shown.empty());  // no walk
  EXPECT_EQ(levels().CurrentLevel(), 2);
  EXPECT_EQ(scroller->value(), 2);
  ExpectCellsShowCurrentLevel();
  EXPECT_FALSE(window->isWindowModified());
  EXPECT_EQ(window->windowTitle(), "LEVELS1.8xp[*] \u2014 Quilvo Level Editor");
  // Noted, and so announced to a screen reader (before Qt 6.8, as a status-bar label's name).
  EXPECT_EQ(window->statusBar()->currentMessage(), "LEVELS1.8xp was saved");
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  EXPECT_EQ(Find<QLabel>("statusNote")->accessibleName(), "LEVELS1.8xp was saved");
#endif

  // The same bytes as Save As writes for the same pack and name, which walks to the last level.
  const std::vector<std::uint8_t> quiet = ReadBytes(dir / "LEVELS1.8xp");
  TempDir other;
  SaveAs(other / "LEVELS1.8xp");
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(levels().CurrentLevel(), 3);
  EXPECT_EQ(ReadBytes(other / "LEVELS1.8xp"), quiet);
  LevelSet read;
  LoadedVariable variable;
  ASSERT_EQ(ReadVar(dir / "LEVELS1.8xp", variable), std::nullopt);
  ASSERT_TRUE(DecodeLevelPack(variable.LoadedData(), read));
  EXPECT_EQ(read.Caption(), "Saved quietly");
  EXPECT_EQ(read.GetTile(2, 30), PaintedColour);
  EXPECT_EQ(variable.IVarName, "LEVELS1");
  // Save As gave the pack its new file: Save writes there from now on.
  EXPECT_EQ(window->windowTitle(), "LEVELS1.8xp[*] \u2014 Quilvo Level Editor");
  EXPECT_EQ(window->Document().FilePath(), Q(other / "LEVELS1.8xp"));
}

// Without a file, or with one whose name the dialog would refuse, Save is Save As: the dialog,
// the rule and the walk.
TEST_F(SavingTest, SaveActsAsSaveAsWhenThePackHasNoFileANameCanBeGivenTo) {
  QTest::mouseClick(add, Qt::LeftButton);
  QTest::mouseClick(add, Qt::LeftButton);
  scroller->setValue(0);
  dialogs->saveAnswers.push_back(Choice(dir / "NEW.8xp"));
  Save();
  EXPECT_EQ(dialogs->saveDialogs, 1);
  EXPECT_EQ(dialogs->proposals, (std::vector<QString>{QString()}));
  EXPECT_EQ(levels().CurrentLevel(), 2);
  EXPECT_TRUE(std::filesystem::exists(dir / "NEW.8xp"));

  for (const char* name : {"my pack.8xp", "LONGERNAME.8xp"}) {
    SCOPED_TRACE(name);
    WritePack(dir / name, 1);
    Open(dir / name);
    const std::vector<std::uint8_t> before = ReadBytes(dir / name);
    dialogs->proposals.clear();
    Save();  // the dialog, cancelled
    EXPECT_EQ(dialogs->proposals, (std::vector<QString>{Q(dir / name)}));
    EXPECT_EQ(ReadBytes(dir / name), before);
  }
}

TEST_F(SavingTest, SaveSaysWhyItCouldNotWriteAndTheChangesStayUnsaved) {
  const std::filesystem::path locked = dir.ReadOnlyFolder("locked", "L.8xp", {});
  WritePack(locked / "L.8xp", 0);
  Open(locked / "L.8xp");
  PressTile(30);
  {
    AsOrdinaryUser user;
    Save();
  }
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(dialogs->messages[0].title, "Quilvo Level Editor");
  EXPECT_TRUE(dialogs->messages[0].text.contains(Q(locked / "L.8xp")));
  EXPECT_TRUE(window->isWindowModified());
  EXPECT_EQ(dialogs->saveDialogs, 0);
}

TEST_F(SavingTest, OpenRecentListsTheFilesOpenedAndSavedNewestFirst) {
  WritePack(dir / "A.8xp", 0);
  WritePack(dir / "B.8xp", 0);
  Open(dir / "A.8xp");
  Open(dir / "B.8xp");
  SaveAs(dir / "C.8xp");
  Open(dir / "A.8xp");  // again: moves to the top, once
  EXPECT_EQ(RecentItems(), (std::vector<QString>{"1 A.8xp", "2 C.8xp", "3 B.8xp", "Clear Menu"}));
  EXPECT_EQ(RecentItem("A.8xp")->toolTip(), Q(dir.path()));
  EXPECT_TRUE(Find<QMenu>("recentMenu")->toolTipsVisible());

  // Kept for the next start, and by every editor: a new window has the same list.
  EditorHarness next;
  emit next.Find<QMenu>("recentMenu")->aboutToShow();
  EXPECT_EQ(next.Find<QMenu>("recentMenu")->actions().size(), 5);  // 3 files, separator, Clear

  // At most ten, the oldest going first.
  RecentFiles recent;
  for (int i = 0; i < 12; ++i) recent.Add(Q(dir / ("F" + std::to_string(i) + ".8xp")));
  const QStringList files = recent.Files();
  ASSERT_EQ(files.size(), RecentFiles::MaxFiles);
  EXPECT_EQ(files.front(), Q(dir / "F11.8xp"));
  EXPECT_EQ(files.back(), Q(dir / "F2.8xp"));

  // A folder whose name looks like markup shows its name, not the markup.
  const std::filesystem::path odd = dir / "<h1><font color=red>EVIL</font></h1>";
  std::filesystem::create_directories(odd);
  WritePack(odd / "A.8xp", 0);
  Open(odd / "A.8xp");
  RecentItems();
  QTextDocument shown;
  shown.setHtml(RecentItem("A.8xp")->toolTip());
  EXPECT_EQ(shown.toPlainText(), Q(odd));

  // An & in a name is shown as it is.
  RecentFiles().Clear();
  WritePack(dir / "R&D.8xp", 0);
  Open(dir / "R&D.8xp");
  EXPECT_EQ(RecentItems(), (std::vector<QString>{"1 R&D.8xp", "Clear Menu"}));
}

TEST_F(SavingTest, ARecentFileGoneIsGreyedAndChoosingItSaysSoAndTakesItOff) {
  WritePack(dir / "GONE.8xp", 0);
  WritePack(dir / "HERE.8xp", 2);
  Open(dir / "GONE.8xp");
  Open(dir / "HERE.8xp");
  std::filesystem::remove(dir / "GONE.8xp");
  PressTile(30);
  EXPECT_EQ(RecentItems(),
            (std::vector<QString>{"1 HERE.8xp", "2 GONE.8xp (missing)", "Clear Menu"}));

  // Asked first, whatever the menu showed: a file that came back meanwhile is not opened over
  // unsaved changes when the question is cancelled.
  QAction* gone = RecentItem("GONE.8xp");
  WriteBytes(dir / "GONE.8xp", ReadBytes(dir / "HERE.8xp"));
  dialogs->questionAnswers.push_back(SaveChangesAnswer::Cancel);
  gone->trigger();
  EXPECT_EQ(dialogs->questions,
            (std::vector<QString>{"Save changes to HERE.8xp before opening another file?"}));
  EXPECT_EQ(levels().GetTile(0, 30), PaintedColour);
  EXPECT_TRUE(window->isWindowModified());
  std::filesystem::remove(dir / "GONE.8xp");

  // Still gone once asked: the message Open gives for a missing file, and the pack as it was.
  EditorHarness other;
  other.dialogs->openAnswers.push_back(Choice(dir / "GONE.8xp"));
  other.Find<QAction>("f_Open")->trigger();
  ASSERT_EQ(other.dialogs->messages.size(), 1u);
  RecentItem("GONE.8xp")->trigger();
  EXPECT_EQ(dialogs->messages, other.dialogs->messages);
  EXPECT_EQ(dialogs->questions.size(), 2u);
  EXPECT_EQ(levels().GetTile(0, 30), PaintedColour);
  EXPECT_EQ(RecentItems(), (std::vector<QString>{"1 HERE.8xp", "Clear Menu"}));

  // A file that is there opens as File > Open does, asking first about unsaved changes.
  dialogs->questions.clear();
  dialogs->questionAnswers.push_back(SaveChangesAnswer::Discard);
  scroller->setValue(1);
  RecentItem("HERE.8xp")->trigger();
  EXPECT_EQ(dialogs->questions,
            (std::vector<QString>{"Save changes to HERE.8xp before opening another file?"}));
  EXPECT_EQ(levels().CurrentLevel(), 0);
  EXPECT_FALSE(window->isWindowModified());

  // Clear Menu leaves it greyed alone.
  RecentItems();
  Find<QAction>("clearRecentAction")->trigger();
  EXPECT_EQ(RecentItems(), (std::vector<QString>{"Clear Menu"}));
  EXPECT_FALSE(Find<QAction>("clearRecentAction")->isEnabled());
  EXPECT_TRUE(RecentFiles().Files().isEmpty());
}

// Settings that cannot be read or written: the editor opens and saves as ever, says nothing, and
// the menu holds this run's files.
TEST_F(SavingTest, WithoutUsableSettingsTheEditorWorksAndTheListLastsTheRun) {
  const std::filesystem::path settings = OpenSettings()->fileName().toStdString();
  std::filesystem::remove(settings);
  std::filesystem::create_directories(settings);  // a folder where the file should be
  WritePack(dir / "A.8xp", 0);
  Open(dir / "A.8xp");
  PressTile(30);
  Save();
  SaveAs(dir / "B.8xp");
  EXPECT_TRUE(dialogs->messages.empty());
  EXPECT_TRUE(dialogs->warnings.empty());
  EXPECT_FALSE(window->isWindowModified());
  EXPECT_EQ(RecentItems(), (std::vector<QString>{"1 B.8xp", "2 A.8xp", "Clear Menu"}));
  EXPECT_TRUE(RecentFiles().Files().isEmpty());  // nothing kept for the next start
  std::filesystem::remove(settings);

  // Settings that can be read but not written: what they held, and this run's additions.
  TempDir folder;
  SetSettingsFolder(Q(folder.path()));
  {
    RecentFiles before;
    before.Add(Q(dir / "OLD.8xp"));
  }
  // Readable by everyone (the ordinary user keeps root's group), writable by nobody but root.
  namespace fs = std::filesystem;
  const fs::perms read = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms enter = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  fs::permissions(folder.path(), fs::perms::all);
  fs::permissions(folder / "quilvo-editor", read | enter);
  fs::permissions(folder / "quilvo-editor" / "quilvo-editor.conf", read);
  const std::filesystem::path file = folder / "quilvo-editor" / "quilvo-editor.conf";
  const std::vector<std::uint8_t> stored = ReadBytes(file);
  {
    AsOrdinaryUser user;
    RecentFiles readOnly;
    readOnly.Add(Q(dir / "NEW.8xp"));
    EXPECT_EQ(readOnly.Files(), (QStringList{Q(dir / "NEW.8xp"), Q(dir / "OLD.8xp")}));
  }
  EXPECT_EQ(ReadBytes(file), stored);
  SetSettingsFolder(QString());
}

// A FIFO where the settings file should be would block any read of it for good: it is never
// opened, and the editor starts, opens and saves as with settings it cannot read.
TEST_F(SavingTest, AFifoAsTheSettingsFileNeverHoldsTheEditorUp) {
  const std::filesystem::path settings = SettingsFilePath().toStdString();
  std::filesystem::remove(settings);
  std::filesystem::create_directories(settings.parent_path());
  ASSERT_EQ(mkfifo(settings.c_str(), 0600), 0);
  EditorHarness started;  // reads the window's settings
  WritePack(dir / "A.8xp", 0);
  Open(dir / "A.8xp");
  EXPECT_EQ(RecentItems(), (std::vector<QString>{"1 A.8xp", "Clear Menu"}));
  EXPECT_TRUE(RecentFiles().Files().isEmpty());
  started.window->close();  // writes the window's settings
  EXPECT_TRUE(std::filesystem::is_fifo(settings));
  std::filesystem::remove(settings);
}

}  // namespace
}  // namespace quilvo::testing
