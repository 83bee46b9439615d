// After a click on a button, the scroll bar, a tool button or the grid, the tools' keys, the
// arrows and Space act on the grid, and Space never presses a clicked button again.
#include <QAction>
#include <QDockWidget>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

#include <functional>
#include <string>

#include "editor/views/level_overview.h"
#include "editor_fixture.h"
#include "model/tile_list.h"

namespace quilvo::testing {
namespace {

constexpr int T(int row, int column) { return TileAt(row, column); }

class FocusHarness : public EditorHarness {
 public:
  FocusHarness() {
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Three blank levels, the middle one shown, the focus in the caption box as at start.
    ReplacePack([](LevelSet& pack) { pack.SetLastLevelIndex(2); });
    scroller->setValue(1);
    caption->setFocus();
  }
  void ClickToolButton(const char* action) {
    auto* bar = Find<QToolBar>("toolBar");
    QTest::mouseClick(bar->widgetForAction(Find<QAction>(action)), Qt::LeftButton);
  }
  void ClickThumbnail(int level) {
    auto* view = Find<LevelOverview>("levelOverview");
    const QModelIndex row = view->model()->index(level, 0);
    view->scrollTo(row);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
  }
};

TEST(Focus, AfterAClickTheNextKeyActsOnTheGrid) {
  struct Click {
    const char* name;
    std::function<void(FocusHarness&)> click;
    int levelCount;  // after the click
    int current;
    int cursor;  // the grid's cursor after the click
    bool strokeTool;
  };
  const Click clicks[] = {
      {"Add", [](FocusHarness& t) { QTest::mouseClick(t.add, Qt::LeftButton); }, 4, 2, T(1, 1),
       true},
      {"Delete", [](FocusHarness& t) { QTest::mouseClick(t.remove, Qt::LeftButton); }, 2, 1,
       T(1, 1), true},
      {"ScrollBar",
       [](FocusHarness& t) {
         QTest::mouseClick(t.scroller, Qt::LeftButton, {},
                           QPoint(t.scroller->width() - 3, t.scroller->height() / 2));
       },
       3, 2, T(1, 1), true},
      {"ToolButton", [](FocusHarness& t) { t.ClickToolButton("lineAction"); }, 3, 1, T(1, 1),
       false},
      {"Grid",
       [](FocusHarness& t) {
         const QPoint middle(TileMiddleXTwips(T(5, 5)) / TwipsPerPixel,
                             TileMiddleYTwips(T(5, 5)) / TwipsPerPixel);
         QTest::mouseClick(t.overlay, Qt::RightButton, {}, middle);
       },
       3, 1, T(5, 5), true},
  };
  for (const Click& c : clicks) {
    for (const Qt::Key key : {Qt::Key_R, Qt::Key_Right, Qt::Key_Space}) {
      SCOPED_TRACE(std::string(c.name) + " then " + QKeySequence(key).toString().toStdString());
      FocusHarness fresh;
      c.click(fresh);
      ASSERT_EQ(QApplication::focusWidget(), fresh.overlay);
      ASSERT_EQ(fresh.levels().LastLevelIndex() + 1, c.levelCount);
      ASSERT_EQ(fresh.levels().CurrentLevel(), c.current);
      const LevelTiles before = fresh.levels().Level(c.current);
      QTest::keyClick(QApplication::focusWidget(), key);
      // No button was pressed again, and the level shown is the one the click left.
      EXPECT_EQ(fresh.levels().LastLevelIndex() + 1, c.levelCount);
      EXPECT_EQ(fresh.levels().CurrentLevel(), c.current);
      LevelTiles expected = before;
      switch (key) {
        case Qt::Key_R:
          EXPECT_TRUE(fresh.Find<QAction>("rectangleAction")->isChecked());
          break;
        case Qt::Key_Right:
          EXPECT_EQ(fresh.cells->OutlinedTile(), c.cursor + 1);
          break;
        default:  // Space: a click of the left button on the cursor's tile
          if (c.strokeTool) {
            expected[c.cursor] = before[c.cursor] == BlankColour ? PaintedColour : BlankColour;
          }
          break;
      }
      EXPECT_EQ(fresh.levels().Level(c.current), expected);
    }
  }
}

// A click on a thumbnail leaves the focus in the overview, where the tools' keys work too and its
// own keys act on the levels just clicked.
TEST(Focus, AClickOnAThumbnailKeepsItInTheOverviewWhereTheToolsKeysWork) {
  FocusHarness editor;
  editor.ClickThumbnail(0);
  auto* view = editor.Find<LevelOverview>("levelOverview");
  ASSERT_EQ(QApplication::focusWidget(), view);
  QTest::keyClick(view, Qt::Key_R);
  EXPECT_TRUE(editor.Find<QAction>("rectangleAction")->isChecked());
  QTest::keyClick(view, Qt::Key_Space);
  QTest::keyClick(view, Qt::Key_Right);
  EXPECT_EQ(editor.levels().LastLevelIndex(), 2);
  EXPECT_EQ(editor.levels().CurrentLevel(), 1);
  EXPECT_EQ(editor.levels().Level(0), BlankLevel());
}

// F6 and Shift+F6 go round the window's parts, the tool bar among them, where the arrows, Space
// and Escape work as on a tool bar.
TEST(PaneKeysTest, F6GoesRoundTheWindowsPartsAndReachesTheToolBar) {
  FocusHarness h;
  auto* toolBar = h.Find<QToolBar>("toolBar");
  QWidget* overview = h.Find<QWidget>("levelOverview");
  const auto button = [&](const char* action) {
    return toolBar->widgetForAction(h.Find<QAction>(action));
  };
  const auto press = [](QKeyCombination key) {
    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
  };
  const std::vector<QWidget*> round = {h.overlay, overview, button("togglePenAction"), h.caption};
  for (QWidget* next : round) {
    press(QKeyCombination(Qt::Key_F6));
    EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
  }
  press(Qt::SHIFT | Qt::Key_F6);
  EXPECT_EQ(QApplication::focusWidget(), button("togglePenAction"));
  press(QKeyCombination(Qt::Key_Right));
  EXPECT_EQ(QApplication::focusWidget(), button("penAction"));
  press(QKeyCombination(Qt::Key_Space));
  EXPECT_TRUE(h.Find<QAction>("penAction")->isChecked());
  press(QKeyCombination(Qt::Key_Escape));
  EXPECT_EQ(QApplication::focusWidget(), h.overlay);
  // The active tool's button is where F6 comes to; a hidden overview is passed by.
  h.Find<QDockWidget>("levelOverviewDock")->hide();
  press(QKeyCombination(Qt::Key_F6));
  EXPECT_EQ(QApplication::focusWidget(), button("penAction"));
}

}  // namespace
}  // namespace quilvo::testing
