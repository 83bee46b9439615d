// The View menu's zoom of the level area: every control at its twips times the zoom, the pointer
// still in twips, a window never too small for the level area, and the zoom and the overview kept
// in the settings for the next start.
#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include "editor/views/twips.h"
#include "editor/window/editor_settings.h"
#include "editor_fixture.h"

namespace quilvo::testing {
namespace {

QSize ClientSize(int zoom) {
  return {ZoomedPixels(ClientWidthTwips, zoom), ZoomedPixels(ClientHeightTwips, zoom)};
}

class ZoomTest : public EditorTest {
 public:
  QAction* Action(const char* name) { return Find<QAction>(name); }
  // The controls of the level area and their boxes in twips.
  std::vector<std::pair<QWidget*, TwipsBox>> Controls() {
    return {{cells, GridBox},    {overlay, OverlayBox},     {scroller, ScrollerBox},
            {add, AddButtonBox}, {remove, DeleteButtonBox}, {caption, LevelCaptionBox}};
  }
};

TEST_F(ZoomTest, TheViewMenuComesBeforeHelpWithItsItemsAndShortcuts) {
  QStringList titles;
  for (const QAction* menu : window->menuBar()->actions()) titles << menu->text();
  EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Level", "&Tools", "&View", "&Help"}));
  const QList<QAction*> items = Find<QMenu>("viewMenu")->actions();
  ASSERT_EQ(items.size(), 8);
  EXPECT_EQ(items[0], Action("levelOverviewAction"));
  EXPECT_TRUE(items[0]->isCheckable());
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_EQ(items[2], Action("zoomInAction"));
  EXPECT_EQ(items[2]->text(), "Zoom &In");
  EXPECT_EQ(items[2]->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                                        QKeySequence(Qt::CTRL | Qt::Key_Equal)}));
  EXPECT_EQ(items[3], Action("zoomOutAction"));
  EXPECT_EQ(items[3]->text(), "Zoom &Out");
  EXPECT_EQ(items[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
  EXPECT_EQ(items[4], Action("actualSizeAction"));
  EXPECT_EQ(items[4]->text(), "&Actual Size");
  EXPECT_EQ(items[4]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
  EXPECT_EQ(items[5], Action("zoomToFitAction"));
  EXPECT_EQ(items[5]->text(), "Zoom to &Fit");
  EXPECT_EQ(items[5]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_9));
  EXPECT_TRUE(items[6]->isSeparator());
  EXPECT_EQ(items[7], Action("fitToWindowAction"));
  EXPECT_EQ(items[7]->text(), "Fit to &Window");
  EXPECT_TRUE(items[7]->isCheckable());
}

// Zoomed in by key, step by step, and back to today's layout: every control at its twips times
// the zoom, the controls' font with it, the cells' border as wide as the zoom's pixel, and a press
// at a tile's middle on the screen painting that tile.
TEST_F(ZoomTest, EveryControlKeepsItsTwipGeometryAtEveryZoom) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  struct Step {
    QKeyCombination keys;
    int percent;
  };
  const Step steps[] = {
      {Qt::CTRL | Qt::Key_Equal, 150}, {Qt::CTRL | Qt::Key_Plus, 200},
      {Qt::CTRL | Qt::Key_Equal, 300}, {Qt::CTRL | Qt::Key_Equal, 300},  // the largest
      {Qt::CTRL | Qt::Key_Minus, 200}, {Qt::CTRL | Qt::Key_0, 100},
      {Qt::CTRL | Qt::Key_Minus, 100}};  // the smallest, in percent
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message()
                 << QKeySequence(s.keys).toString().toStdString() << " to " << s.percent << " %");
    QTest::keyClick(caption, s.keys.key(), s.keys.keyboardModifiers());
    const int zoom = ZoomOfPercent(s.percent);
    ASSERT_EQ(window->Zoom(), zoom);
    for (const auto& [control, box] : Controls()) {
      EXPECT_EQ(control->geometry(), ZoomedRect(box, zoom)) << control->objectName().toStdString();
    }
    EXPECT_EQ(window->centralWidget()->minimumSize(), ClientSize(zoom));
    EXPECT_DOUBLE_EQ(add->font().pointSizeF(), 8.25 * s.percent / 100);
    EXPECT_DOUBLE_EQ(caption->font().pointSizeF(), 8.25 * s.percent / 100);
    EXPECT_DOUBLE_EQ(window->statusBar()->font().pointSizeF(), 8.25);
    EXPECT_EQ(Action("zoomInAction")->isEnabled(), s.percent < 300);
    EXPECT_EQ(Action("zoomOutAction")->isEnabled(), s.percent > 100);

    const int border = ZoomedPixels(CellBorderTwips, zoom);
    // No tile outlined: the pointer gone, and the grid without the focus, which keeps its cursor.
    caption->setFocus();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(overlay, &leave);
    const QImage image = cells->grab().toImage();
    for (const int tile : {21, 105, 198}) {
      const QRect cell =
          ZoomedRect({CellLeftTwips(tile) - GridBox.left, CellTopTwips(tile) - GridBox.top,
                      CellSizeTwips, CellSizeTwips},
                     zoom);
      EXPECT_EQ(image.pixelColor(cell.topLeft() + QPoint(border - 1, border - 1)),
                QColor(Qt::black));
      EXPECT_EQ(image.pixelColor(cell.topLeft() + QPoint(border, border)), QColor(0, 0, 128));
      // The pointer in the overlay's own pixels, reported in twips to the same hit test.
      const QPoint middle = cell.center() + cells->pos() - overlay->pos();
      QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, middle);
      EXPECT_EQ(PaintedTiles(), std::vector<int>{tile}) << "tile " << tile;
      Action("undoAction")->trigger();
    }
  }
  // Back at 100 %: today's pixels exactly.
  EXPECT_EQ(overlay->geometry(), QRect(8, 8, 481, 265));
  EXPECT_EQ(scroller->geometry(), QRect(8, 280, 369, 25));
  EXPECT_EQ(add->geometry(), QRect(384, 280, 49, 25));
  EXPECT_EQ(remove->geometry(), QRect(440, 280, 49, 25));
  EXPECT_EQ(caption->geometry(), QRect(8, 312, 481, 19));
  EXPECT_EQ(window->centralWidget()->size(), QSize(497, 338));
}

TEST_F(ZoomTest, TheWindowIsNeverSmallerThanTheLevelAreaMenuBarAndStatusBarNeed) {
  for (const int zoom : ZoomSteps) {
    SCOPED_TRACE(zoom);
    while (window->Zoom() < zoom) Action("zoomInAction")->trigger();
    window->resize(50, 50);  // as small as a user may drag it
    QApplication::processEvents();
    const QWidget* client = window->centralWidget();
    EXPECT_EQ(client->size(), ClientSize(zoom));
    for (const auto& [control, box] : Controls()) {
      EXPECT_TRUE(client->rect().contains(control->geometry()))
          << control->objectName().toStdString();
    }
    EXPECT_GE(client->geometry().top(), window->menuBar()->geometry().bottom());
    EXPECT_GE(window->statusBar()->geometry().top(), client->geometry().bottom());
    EXPECT_LE(window->statusBar()->geometry().bottom(), window->height() - 1);
    EXPECT_GE(window->minimumSize().width(), ClientSize(zoom).width());
  }
}

TEST_F(ZoomTest, TheWindowGrowsAndShrinksByAsMuchAsTheLevelArea) {
  window->resize(window->size() + QSize(40, 30));  // room the user added is kept
  const QSize before = window->size();
  Action("zoomInAction")->trigger();
  EXPECT_EQ(window->size(), before + ClientSize(ZoomOfPercent(150)) - ClientSize(ActualSizeZoom));
  Action("actualSizeAction")->trigger();
  EXPECT_EQ(window->size(), before);
}

// The settings of a window that was closed, read by the next one.
class ZoomSettingsTest : public ::testing::Test {
 protected:
  ~ZoomSettingsTest() override { OpenSettings()->clear(); }
};

TEST_F(ZoomSettingsTest, TheZoomAndTheOverviewAreKeptForTheNextStart) {
  {
    EditorHarness first;
    first.Find<QAction>("zoomInAction")->trigger();
    first.Find<QAction>("zoomInAction")->trigger();
    first.Find<QAction>("levelOverviewAction")->trigger();
    first.window->close();
  }
  EditorHarness next;
  EXPECT_EQ(next.window->Zoom(), ZoomOfPercent(200));
  EXPECT_EQ(next.overlay->geometry(), ZoomedRect(OverlayBox, ZoomOfPercent(200)));
  EXPECT_FALSE(next.Find<QDockWidget>("levelOverviewDock")->isVisible());
  EXPECT_FALSE(next.Find<QAction>("levelOverviewAction")->isChecked());
}

// At a size that fits the test's screen: Qt fits a larger one to the screen as it restores it
// (Qt 6.8 does so on the offscreen platform's 800 x 600).
TEST_F(ZoomSettingsTest, TheWindowsSizeIsKeptForTheNextStart) {
  QSize size;
  {
    EditorHarness first;
    first.window->resize(first.window->size() + QSize(40, 30));
    size = first.window->size();
    first.window->close();
  }
  EditorHarness next;
  EXPECT_EQ(next.window->size(), size);
}

// As a settings file written by hand may say, without the dock's state.
TEST_F(ZoomSettingsTest, TheOverviewHiddenByTheSettingsLeavesTheWindowToTheLevelArea) {
  OpenSettings()->setValue("view/overview", false);
  EditorHarness h;
  QApplication::processEvents();
  EXPECT_FALSE(h.Find<QDockWidget>("levelOverviewDock")->isVisible());
  EXPECT_EQ(h.window->centralWidget()->size(), QSize(497, 338));
  EXPECT_EQ(h.window->width(), 497);
}

TEST_F(ZoomSettingsTest, SettingsThatMakeNoSenseGiveTheDefaults) {
  const std::vector<std::pair<const char*, QVariant>> zooms = {{"text", QStringLiteral("large")},
                                                               {"below Actual Size", 50},
                                                               {"negative", -200},
                                                               {"larger than any screen", 100000}};
  for (const auto& [name, zoom] : zooms) {
    SCOPED_TRACE(name);
    {
      const std::unique_ptr<QSettings> settings = OpenSettings();
      settings->setValue("view/zoom", zoom);
      settings->setValue("window/state", QByteArray("not a state"));
      settings->setValue("window/geometry", QByteArray("\x01\x02", 2));
    }
    EditorHarness h;
    EXPECT_EQ(h.window->Zoom(), ActualSizeZoom);
    EXPECT_TRUE(h.Find<QDockWidget>("levelOverviewDock")->isVisible());
    EXPECT_EQ(h.window->centralWidget()->size(), QSize(497, 338));
  }
}

TEST_F(ZoomSettingsTest, SettingsThatCannotBeWrittenLeaveTheNextStartAtItsDefaults) {
  // A file where the settings' folder would go: nothing can be written there.
  const QString folder = QFileInfo(OpenSettings()->fileName()).absolutePath();
  QDir(folder).removeRecursively();
  QDir().mkpath(QFileInfo(folder).absolutePath());
  QFile blocker(folder);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  {
    EditorHarness first;
    first.Find<QAction>("zoomInAction")->trigger();
    first.Find<QAction>("levelOverviewAction")->trigger();
    first.window->close();
    EXPECT_FALSE(first.window->isVisible());  // closed all the same
  }
  EditorHarness next;
  EXPECT_EQ(next.window->Zoom(), ActualSizeZoom);
  EXPECT_TRUE(next.Find<QDockWidget>("levelOverviewDock")->isVisible());
  QFile::remove(folder);
}

}  // namespace
}  // namespace quilvo::testing
