// The window among the desktop's programs: files dropped on it, and the Help menu.
#include <QAction>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

#include "editor_fixture.h"
#include "formats/level_pack.h"
#include "formats/variable_file.h"
#include "quilvo_version.h"
#include "temp_dir.h"

namespace quilvo::testing {
namespace {

// Each test gets a shown editor window with fake dialogs and a temporary folder of its own. Drop
// hands the window a drag and a drop directly, so no real drag from the desktop is needed.
class DesktopTest : public EditorTest {
 protected:
  // Drags data over the target and drops it there, as the window system would; true when the
  // drop was taken.
  bool Drop(QWidget* target, QMimeData& data) {
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A drop follows only an accepted drag, as in Qt itself. A refusal at either stage therefore
    // comes back as false, and the caller cannot tell which stage refused.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
  }
  TempDir dir;
};

// The file manager sends the name's bytes percent-encoded; a name that is not UTF-8 keeps them.
TEST_F(DesktopTest, ADroppedPackWhoseNameIsNotUtf8Opens) {
  // The byte E9 followed by a full stop is no valid UTF-8 sequence. The hex escape ends at the
  // full stop, since that is no hex digit.
  const std::filesystem::path pack = dir / std::string("caf\xE9.8xp");
  LevelSet pack3;
  pack3.SetLastLevelIndex(2);
  // Written under a plain name and renamed afterwards, so that the odd byte is in the file's name
  // alone and not in the name handed to WriteVar.
  ASSERT_EQ(WriteVar(dir / "CAFE.8xp", "CAFE.8xp", EncodeLevelPack(pack3)), std::nullopt);
  std::filesystem::rename(dir / "CAFE.8xp", pack);
  QMimeData data;
  data.setUrls({QUrl::fromEncoded(
      "file://" + QByteArray::fromStdString(pack.string()).toPercentEncoding("/"))});
  EXPECT_TRUE(Drop(window.get(), data));
  EXPECT_TRUE(dialogs->messages.empty());
  // A new window has one level, index 0, so index 2 can only come from the dropped pack.
  EXPECT_EQ(levels().LastLevelIndex(), 2);
}

TEST_F(DesktopTest, ADroppedPackOpensThroughTheQuestionAndOtherDropsAreIgnored) {
  const std::filesystem::path pack = dir / "DROPPED.8xp";
  LevelSet pack3;
  pack3.SetLastLevelIndex(2);
  pack3.SetCaption("Dropped");
  ASSERT_EQ(WriteVar(pack, "DROPPED.8xp", EncodeLevelPack(pack3)), std::nullopt);
  testing::WriteBytes(dir / "notes.txt", {'h', 'i'});
  // The painted tile is an unsaved change: opening a pack now has to ask first, and the tile shows
  // later whether the old pack is still there.
  PressTile(30);

  struct Case {
    const char* name;
    std::function<void(QMimeData&)> fill;
  };
  const QUrl packUrl = QUrl::fromLocalFile(QString::fromStdString(pack.string()));
  const QList<QUrl> twice = {packUrl, packUrl};
  const Case ignored[] = {
      {"Text", [](QMimeData& d) { d.setText("DROPPED.8xp"); }},
      {"AnotherFile",
       [&](QMimeData& d) {
         d.setUrls({QUrl::fromLocalFile(QString::fromStdString((dir / "notes.txt").string()))});
       }},
      {"TwoFiles", [&](QMimeData& d) { d.setUrls(twice); }},
      {"RemoteFile", [](QMimeData& d) { d.setUrls({QUrl("https://quilvo.example/A.8xp")}); }},
      // The zero byte would end the name early: another file would open, and be saved over.
      {"AZeroByteInTheName",
       [&](QMimeData& d) {
         d.setUrls({QUrl::fromEncoded(
             "file://" + QByteArray::fromStdString(pack.string()).toPercentEncoding("/") +
             "%00/../../victim/NOTES.8xp")});
       }},
  };
  for (const Case& c : ignored) {
    SCOPED_TRACE(c.name);
    QMimeData data;
    c.fill(data);
    EXPECT_FALSE(Drop(window.get(), data));
    // With no answer queued the fake dialog says Discard, so a drop wrongly taken would leave a
    // question here and lose tile 30.
    EXPECT_TRUE(dialogs->questions.empty());
    EXPECT_EQ(levels().GetTile(0, 30), PaintedColour);
  }

  // On the caption box too a file goes to the window; the question comes first.
  QMimeData data;
  // The data carries text as well as the file, since a line edit takes dropped text. Were the
  // caption box to handle the drop itself, its text would change.
  data.setUrls({packUrl});
  data.setText(packUrl.toLocalFile());
  dialogs->questionAnswers.push_back(SaveChangesAnswer::Cancel);
  // True although the answer is Cancel: taking the drop and opening the pack are separate
  // outcomes, so the tile and the caption are checked as well.
  EXPECT_TRUE(Drop(caption, data));
  EXPECT_EQ(dialogs->questions.size(), 1u);
  EXPECT_EQ(levels().GetTile(0, 30), PaintedColour);
  EXPECT_EQ(caption->text(), "Quilvo Level File");

  dialogs->questionAnswers.push_back(SaveChangesAnswer::Discard);
  EXPECT_TRUE(Drop(window.get(), data));
  EXPECT_EQ(levels().LastLevelIndex(), 2);
  EXPECT_EQ(caption->text(), "Dropped");
  // The [*] is Qt's placeholder for the unsaved mark; windowTitle() returns it as it was set.
  EXPECT_EQ(window->windowTitle(), "DROPPED.8xp[*] \u2014 Quilvo Level Editor");
}

TEST_F(DesktopTest, TheHelpMenuTellsTheVersionAndQtsVersion) {
  const QList<QAction*> menus = window->menuBar()->actions();
  ASSERT_FALSE(menus.isEmpty());
  QMenu* help = Find<QMenu>("helpMenu");
  EXPECT_EQ(menus.last()->menu(), help);
  EXPECT_EQ(help->actions(),
            (QList<QAction*>{Find<QAction>("aboutAction"), Find<QAction>("aboutQtAction")}));
  Find<QAction>("aboutAction")->trigger();
  ASSERT_EQ(dialogs->abouts.size(), 1u);
  EXPECT_EQ(dialogs->abouts[0].title, "About Quilvo Level Editor");
  // The two literals are joined by the compiler, so QUILVO_VERSION has to be a string literal.
  EXPECT_TRUE(dialogs->abouts[0].text.contains("Quilvo Level Editor " QUILVO_VERSION));
  EXPECT_TRUE(dialogs->abouts[0].text.contains(qVersion()));
  EXPECT_TRUE(dialogs->abouts[0].text.contains("TI-83 Plus"));
  Find<QAction>("aboutQtAction")->trigger();
  EXPECT_EQ(dialogs->aboutQts, 1);
}

}  // namespace
}  // namespace quilvo::testing
