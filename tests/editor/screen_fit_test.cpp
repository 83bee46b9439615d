// The window against its screen: no zoom or restored size makes it larger than the screen, and
// Zoom to Fit and Fit to Window make the level area as large as the window allows. ScreenFitTest
// runs on every screen the build tests (800 x 600, 1280 x 1024, 1280 x 1024 at a scale factor of
// 2, two screens of 1920 x 1200 and 800 x 600, and the desktop's 1920 x 1200 of the other
// window tests).
#include <QAction>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>

#include "editor/views/twips.h"
#include "editor/window/editor_settings.h"
#include "editor_fixture.h"

namespace quilvo::testing {
namespace {

QSize ClientSize(int zoom) {
  return {ZoomedPixels(ClientWidthTwips, zoom), ZoomedPixels(ClientHeightTwips, zoom)};
}

bool Fits(QSize size, QSize space) {
  return size.width() <= space.width() && size.height() <= space.height();
}

class ScreenFitTest : public ::testing::Test {
 protected:
  ~ScreenFitTest() override { OpenSettings()->clear(); }

  // Shown and placed, with its frame, as a user first sees it.
  static void Placed(EditorHarness& h) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h.window.get()));
    QTest::qWait(20);
  }
  // The whole window, its least size too, on its screen.
  static void ExpectOnScreen(const frmMain& window) {
    const QRect available = window.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(window.frameGeometry()))
        << "window " << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
        << window.frameGeometry().width() << "x" << window.frameGeometry().height()
        << " on a screen of " << available.width() << "x" << available.height();
    EXPECT_TRUE(Fits(window.minimumSize(), available.size()));
  }
};

TEST_F(ScreenFitTest, ZoomInStopsAtTheLargestZoomThatFitsTheScreen) {
  EditorHarness h;
  Placed(h);
  QAction* zoomIn = h.Find<QAction>("zoomInAction");
  for (int press = 0; press < 4; ++press) {
    zoomIn->trigger();
    QApplication::processEvents();
    ExpectOnScreen(*h.window);
  }
  const int zoom = h.window->Zoom();
  const auto next = std::upper_bound(std::begin(ZoomSteps), std::end(ZoomSteps), zoom);
  EXPECT_EQ(zoomIn->isEnabled(), false);
  if (next != std::end(ZoomSteps)) {
    // The next step would not have fitted.
    const QSize needed = h.window->minimumSize() + ClientSize(*next) - ClientSize(zoom);
    EXPECT_FALSE(Fits(needed, h.window->screen()->availableGeometry().size())) << zoom;
  }
}

TEST_F(ScreenFitTest, ASavedZoomSizeAndPlaceThatDoNotFitAreBroughtInside) {
  {
    EditorHarness first;
    Placed(first);
    const QRect available = first.window->screen()->availableGeometry();
    first.window->resize(available.size() * 2);
    first.window->move(available.topLeft() + QPoint(available.width() / 2, available.height() / 2));
    first.window->close();
  }
  OpenSettings()->setValue("view/zoom", 300);
  EditorHarness next;
  QApplication::processEvents();
  Placed(next);
  ExpectOnScreen(*next.window);
  EXPECT_GE(next.window->Zoom(), ActualSizeZoom);
}

TEST_F(ScreenFitTest, AtActualSizeTheWindowStartsAsLargeAsItsContentsAsk) {
  EditorHarness h;
  Placed(h);
  ExpectOnScreen(*h.window);
  EXPECT_EQ(h.window->Zoom(), ActualSizeZoom);
  EXPECT_EQ(h.window->centralWidget()->size(), ClientSize(ActualSizeZoom));
}

// On a desktop of two screens, a window moved from the large one to the small one fits that one.
TEST_F(ScreenFitTest, AWindowMovedToASmallerScreenFitsIt) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.size() < 2) GTEST_SKIP() << "one screen";
  QScreen* small = *std::min_element(screens.begin(), screens.end(), [](QScreen* a, QScreen* b) {
    return a->availableGeometry().width() < b->availableGeometry().width();
  });
  QScreen* large = *std::max_element(screens.begin(), screens.end(), [](QScreen* a, QScreen* b) {
    return a->availableGeometry().width() < b->availableGeometry().width();
  });
  EditorHarness h;
  h.window->windowHandle()->setScreen(large);
  h.window->move(large->availableGeometry().topLeft());
  Placed(h);
  for (int press = 0; press < 3; ++press) h.Find<QAction>("zoomInAction")->trigger();
  ASSERT_EQ(h.window->Zoom(), ZoomOfPercent(300));
  h.window->windowHandle()->setScreen(small);
  h.window->move(small->availableGeometry().topLeft());
  QApplication::processEvents();
  ASSERT_EQ(h.window->screen(), small);
  ExpectOnScreen(*h.window);
  EXPECT_LT(h.window->Zoom(), ZoomOfPercent(300));
}

class FitTest : public EditorTest {
 public:
  QWidget* Area() { return overlay->parentWidget(); }
  // The level area in the middle of the space the window gives it, as large as that allows.
  void ExpectFitted() {
    const QSize space = window->centralWidget()->size();
    const int zoom = window->Zoom();
    EXPECT_TRUE(Fits(ClientSize(zoom), space));
    EXPECT_FALSE(Fits(ClientSize(zoom + 1), space));
    EXPECT_EQ(Area()->size(), ClientSize(zoom));
    EXPECT_EQ(Area()->pos(), QPoint((space.width() - Area()->width()) / 2,
                                    (space.height() - Area()->height()) / 2));
    EXPECT_EQ(overlay->geometry(), ZoomedRect(OverlayBox, zoom));
  }
};

TEST_F(FitTest, ZoomToFitFillsTheWindowInWholePixelsAndKeepsItsSize) {
  window->resize(1300, 800);
  QApplication::processEvents();
  Find<QAction>("zoomToFitAction")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(window->size(), QSize(1300, 800));
  EXPECT_GT(window->Zoom(), ZoomOfPercent(200));
  ExpectFitted();
  EXPECT_EQ(cells->geometry(), ZoomedRect(GridBox, window->Zoom()));
  EXPECT_FALSE(Find<QAction>("fitToWindowAction")->isChecked());
  // The window may not be made smaller than the area now is.
  EXPECT_EQ(window->centralWidget()->minimumSize(), ClientSize(window->Zoom()));
}

TEST_F(FitTest, FitToWindowFollowsTheWindowDownToActualSize) {
  const QSize start = window->size();
  Find<QAction>("fitToWindowAction")->trigger();
  for (const QSize size : {QSize(900, 600), QSize(1500, 1000), QSize(1000, 560), start}) {
    SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
    window->resize(size);
    QApplication::processEvents();
    EXPECT_EQ(window->size(), size);
    ExpectFitted();
  }
  // Back at the start size, today's layout exactly.
  EXPECT_EQ(window->Zoom(), ActualSizeZoom);
  EXPECT_EQ(Area()->pos(), QPoint(0, 0));
  EXPECT_EQ(add->geometry(), QRect(384, 280, 49, 25));
  // A zoom of the menu's ends it.
  window->resize(1500, 1000);
  QApplication::processEvents();
  Find<QAction>("zoomOutAction")->trigger();
  EXPECT_FALSE(Find<QAction>("fitToWindowAction")->isChecked());
}

TEST_F(FitTest, AMaximisedWindowFitsItsCellsAndAWiderOneCentresThem) {
  window->resize(window->size() + QSize(300, 100));
  QApplication::processEvents();
  const QSize space = window->centralWidget()->size();
  EXPECT_EQ(Area()->pos(),
            QPoint((space.width() - Area()->width()) / 2, (space.height() - Area()->height()) / 2));
  window->showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }, 2000));
  Find<QAction>("fitToWindowAction")->trigger();
  QApplication::processEvents();
  EXPECT_GT(window->Zoom(), ZoomOfPercent(200));
  ExpectFitted();
}

TEST_F(FitTest, FitToWindowIsKeptForTheNextStart) {
  Find<QAction>("fitToWindowAction")->trigger();
  window->resize(1400, 900);
  QApplication::processEvents();
  window->close();
  EditorHarness next;
  QApplication::processEvents();
  EXPECT_TRUE(next.Find<QAction>("fitToWindowAction")->isChecked());
  EXPECT_EQ(next.window->size(), QSize(1400, 900));
  EXPECT_GT(next.window->Zoom(), ZoomOfPercent(200));
}

}  // namespace
}  // namespace quilvo::testing
