// The level overview: a numbered thumbnail of every level that follows every change, the document's
// selection shown and changed by clicks and keys, the current level kept in view, the dock, and
// Go to Level.
#include <QAccessible>
#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "editor/views/level_overview.h"
#include "editor_fixture.h"
#include "formats/level_pack.h"
#include "formats/variable_file.h"
#include "numbered_pack.h"
#include "temp_dir.h"

namespace quilvo::testing {
namespace {

using Message = FakeDialogs::Message;

QColor ScreenColour(TileColour colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

class OverviewTest : public EditorTest {
 public:
  OverviewTest() { view = Find<LevelOverview>("levelOverview"); }

  void OpenPack(int levelCount, const char* name = "PACK.8xp") {
    const std::filesystem::path path = dir / name;
    ASSERT_EQ(WriteVar(path, name, EncodeLevelPack(NumberedPack(levelCount))), std::nullopt);
    window->OpenFile(QString::fromStdString(path.string()));
    ASSERT_EQ(levels().LastLevelIndex(), levelCount - 1);
    QApplication::processEvents();
  }
  PackDocument& Document() { return window->Document(); }
  QModelIndex Row(int level) const { return view->model()->index(level, 0); }
  QRect Cell(int level) {
    view->scrollTo(Row(level));
    return view->visualRect(Row(level));
  }
  void Click(int level, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, Cell(level).center());
  }
  std::vector<int> Selected() const { return window->Document().SelectedLevels(); }

  // Every thumbnail holds its level's tiles, and every thumbnail in view shows them on the
  // screen: the window as last drawn, not drawn afresh, so that a repaint left out would show.
  void ExpectThumbnailsShowTheLevels() {
    QApplication::processEvents();
    const QImage& strip = view->Thumbnails().Strip();
    for (int level = 0; level <= levels().LastLevelIndex(); ++level) {
      for (int tile = 0; tile < TileCount; ++tile) {
        ASSERT_EQ(QColor(strip.pixel(tile % GridColumns, GridRows * level + tile / GridColumns)),
                  ScreenColour(levels().GetTile(level, tile)))
            << "level " << level << ", tile " << tile;
      }
    }
    const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
    int shown = 0;
    for (int level = 0; level <= levels().LastLevelIndex(); ++level) {
      const QRect cell = view->visualRect(Row(level));
      if (!view->viewport()->rect().contains(cell)) continue;
      ++shown;
      for (int tile = 0; tile < TileCount; ++tile) {
        const QPoint at =
            view->viewport()->mapTo(window.get(), ThumbnailDelegate::TileRect(cell, tile).center());
        ASSERT_EQ(screen.pixelColor(at), ScreenColour(levels().GetTile(level, tile)))
            << "level " << level << " on the screen, tile " << tile;
      }
    }
    EXPECT_GT(shown, 0);
  }

  LevelOverview* view = nullptr;
  TempDir dir;
};

TEST_F(OverviewTest, IsADockOnTheRightTitledLevelsThatTheViewMenuClosesAndBringsBack) {
  auto* dock = Find<QDockWidget>("levelOverviewDock");
  EXPECT_EQ(dock->windowTitle(), "Levels");
  EXPECT_EQ(window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
  EXPECT_TRUE(dock->features().testFlags(QDockWidget::DockWidgetClosable |
                                         QDockWidget::DockWidgetMovable |
                                         QDockWidget::DockWidgetFloatable));
  EXPECT_TRUE(dock->isVisible());
  // The dock takes the room beside the level area, which keeps its size.
  EXPECT_EQ(window->centralWidget()->size(), QSize(497, 338));
  EXPECT_GE(dock->geometry().left(), window->centralWidget()->geometry().right());

  QAction* toggle = Find<QAction>("levelOverviewAction");
  EXPECT_EQ(toggle->text(), "Level O&verview");
  EXPECT_TRUE(toggle->isChecked());
  OpenPack(10);
  Document().SetSelection({2, 3, 4}, 3);
  toggle->trigger();
  EXPECT_FALSE(dock->isVisible());
  // Out of sight, no selection is left for a command to act on: the current level alone.
  EXPECT_EQ(Selected(), std::vector<int>{3});
  toggle->trigger();
  EXPECT_TRUE(dock->isVisible());
  EXPECT_TRUE(toggle->isChecked());
}

TEST_F(OverviewTest, ShowsANumberedThumbnailOfEveryLevelThatScreenReadersName) {
  OpenPack(60);
  ASSERT_EQ(view->model()->rowCount(), 60);
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(list->text(QAccessible::Name), "Levels");
  ASSERT_EQ(list->childCount(), 60);
  for (const int level : {0, 1, 37, 59}) {
    QAccessibleInterface* item = list->child(level);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(item->text(QAccessible::Name), QString::number(level + 1));
    // Level 0 of the numbered pack is the one with no painted tile.
    EXPECT_EQ(item->text(QAccessible::Description), level == 0 ? "blank" : "") << level;
  }
  EXPECT_TRUE(list->child(0)->state().selected);
  EXPECT_FALSE(list->child(37)->state().selected);

  PressTile(70);  // level 0 is blank no more
  Release(TileX(70), TileY(70));
  EXPECT_EQ(list->child(0)->text(QAccessible::Description), "");
  Find<QAction>("undoAction")->trigger();
  EXPECT_EQ(list->child(0)->text(QAccessible::Description), "blank");
}

TEST_F(OverviewTest, ThumbnailsFollowStrokesUndoRedoLevelCommandsOpenAndNew) {
  OpenPack(12);
  ExpectThumbnailsShowTheLevels();
  scroller->setValue(3);
  // A stroke's tiles show as they are painted, each move on its own.
  PressTile(21);
  ExpectThumbnailsShowTheLevels();
  for (const int tile : {22, 23, 43, 63, 64}) {
    SCOPED_TRACE(tile);
    Move(TileX(tile), TileY(tile));
    ExpectThumbnailsShowTheLevels();
  }
  Release(TileX(64), TileY(64));
  const auto step = [&](const char* action) {
    SCOPED_TRACE(action);
    Find<QAction>(action)->trigger();
    ExpectThumbnailsShowTheLevels();
  };
  step("invertLevelAction");
  step("undoAction");
  step("undoAction");
  step("redoAction");
  Document().SetSelection({1, 2}, 1);
  step("deleteLevelAction");
  step("duplicateLevelAction");
  step("undoAction");
  step("undoAction");
  OpenPack(5, "OTHER.8xp");
  ExpectThumbnailsShowTheLevels();
  step("newAction");
  ASSERT_EQ(view->model()->rowCount(), 1);
  // A level added past any the pack had before: its thumbnail was never drawn until now.
  step("addLevelAction");
  ASSERT_EQ(view->model()->rowCount(), 2);
}

TEST_F(OverviewTest, AStrokeRepaintsOnlyTheTilesItChangesInTheThumbnail) {
  OpenPack(3);
  class PaintRecorder : public QObject {
   public:
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
      return false;
    }
    QRegion painted;
  } recorder;
  PressTile(45);
  QApplication::processEvents();
  view->viewport()->installEventFilter(&recorder);
  Move(TileX(47), TileY(47));  // tiles 46 and 47
  QApplication::processEvents();
  view->viewport()->removeEventFilter(&recorder);
  const QRect cell = view->visualRect(Row(0));
  EXPECT_EQ(recorder.painted.boundingRect(),
            ThumbnailDelegate::TileRect(cell, 46) | ThumbnailDelegate::TileRect(cell, 47));
}

// The overview repaints a thumbnail where its own grid says the thumbnail lies: the list's own
// place for it, however the list is scrolled or the dock is sized.
TEST_F(OverviewTest, FindsEveryThumbnailWhereTheListPutsIt) {
  OpenPack(100);
  auto* dock = Find<QDockWidget>("levelOverviewDock");
  window->resize(1200, window->height());  // room for a wider dock
  QApplication::processEvents();
  for (const int width : {0, 320, 500}) {
    SCOPED_TRACE(width);
    if (width > 0) window->resizeDocks({dock}, {width}, Qt::Horizontal);
    QApplication::processEvents();
    view->doItemsLayout();  // as the list does 100 ms after a resize
    if (width > 0) {
      EXPECT_GT(view->width(), width - 20) << window->width();
    }
    for (const int scrolled : {0, 7, 1000}) {
      view->verticalScrollBar()->setValue(scrolled);
      for (int level = 0; level < 100; ++level) {
        ASSERT_EQ(view->CellRect(level), view->visualRect(Row(level)))
            << "level " << level << " scrolled by " << scrolled;
        const QPoint middle = view->visualRect(Row(level)).center();
        ASSERT_EQ(view->LevelAt(middle), view->indexAt(middle).row());
      }
    }
  }
}

// Clicks, in order, with what each leaves selected and current. A plain click shows one level,
// Shift+click selects the run from the last plain or Ctrl click, Ctrl+click adds a level or takes
// it out.
TEST_F(OverviewTest, AClickShowsALevelAndShiftAndCtrlClicksSelectSeveral) {
  OpenPack(60);
  struct Step {
    int level;
    Qt::KeyboardModifiers modifiers;
    std::vector<int> selected;
    int current;
  };
  const Step steps[] = {
      {37, Qt::NoModifier, {37}, 37},
      {4, Qt::NoModifier, {4}, 4},
      {8, Qt::ShiftModifier, {4, 5, 6, 7, 8}, 8},
      {6, Qt::ShiftModifier, {4, 5, 6}, 6},  // from the same anchor
      {11, Qt::ControlModifier, {4, 5, 6, 11}, 11},
      {13, Qt::ShiftModifier, {11, 12, 13}, 13},  // Ctrl+click moved the anchor
      {2, Qt::ControlModifier | Qt::ShiftModifier, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 2},
      {13, Qt::ControlModifier, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 2},
      {2, Qt::ControlModifier, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 3},  // current: the next one
      {12, Qt::NoModifier, {12}, 12},       // a click on one of several: that one alone
      {12, Qt::ControlModifier, {12}, 12},  // the last selected level stays
      {10, Qt::ControlModifier, {10, 12}, 10},
      {14, Qt::ControlModifier, {10, 12, 14}, 14},
      {14, Qt::ControlModifier, {10, 12}, 12},  // the highest, current: the nearest before it
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << "click on " << s.level << " with " << s.modifiers);
    Click(s.level, s.modifiers);
    EXPECT_EQ(Selected(), s.selected);
    EXPECT_EQ(levels().CurrentLevel(), s.current);
    // The level shows, and the scroll bar and the status bar follow.
    EXPECT_EQ(scroller->value(), s.current);
    EXPECT_EQ(Find<QLabel>("statusLevel")->text(),
              QStringLiteral("Level %1 of 60").arg(s.current + 1));
    ExpectCellsShowCurrentLevel();
  }
  EXPECT_EQ(Document().UndoStack().count(), 0);
}

TEST_F(OverviewTest, APressOnOneOfSeveralSelectedLevelsWaitsForTheRelease) {
  OpenPack(10);
  Document().SetSelection({2, 3, 4}, 4);
  QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, Cell(3).center());
  EXPECT_EQ(Selected(), (std::vector<int>{2, 3, 4}));  // a drag of all three may follow
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, Cell(3).center());
  EXPECT_EQ(Selected(), std::vector<int>{3});
}

TEST_F(OverviewTest, EscapeEndsADragWithoutMovingAnything) {
  OpenPack(10);
  Document().SetSelection({2, 3}, 2);
  view->setFocus();
  QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, Cell(2).center());
  QTest::mouseMove(view->viewport(), Cell(7).center() + QPoint(10, 0));  // past its middle
  EXPECT_EQ(view->DropGap(), 8);
  QTest::keyClick(view, Qt::Key_Escape);
  EXPECT_EQ(view->DropGap(), -1);
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, Cell(7).center());
  EXPECT_EQ(Document().UndoStack().count(), 0);
  EXPECT_EQ(Selected(), (std::vector<int>{2, 3}));
}

TEST_F(OverviewTest, ADragNearTheBottomEdgeScrollsOnToFartherLevels) {
  OpenPack(60);
  QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, Cell(0).center());
  const QPoint nearTheEdge(view->gridSize().width() / 4, view->viewport()->height() - 4);
  QTest::mouseMove(view->viewport(), nearTheEdge);
  EXPECT_TRUE(QTest::qWaitFor([&] { return view->verticalScrollBar()->value() > 200; }, 3000));
  EXPECT_GT(view->DropGap(), 6);
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, nearTheEdge);
  // Level 0 went down there, and is shown.
  EXPECT_GT(levels().CurrentLevel(), 5);
  EXPECT_EQ(levels().Level(levels().CurrentLevel()), NumberedPack(60).Level(0));
  EXPECT_EQ(view->DropGap(), -1);
}

TEST_F(OverviewTest, KeysMoveThroughTheOverviewSelectAndDelete) {
  OpenPack(30);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  view->setFocus();
  QApplication::processEvents();
  int columns = 1;
  while (view->visualRect(Row(columns)).top() == view->visualRect(Row(0)).top()) ++columns;
  ASSERT_EQ(columns, 2);  // as the dock opens
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<int> selected;
    int current;
    int item = -1;  // the list's current item, when it is not the current level
  };
  const Key keys[] = {
      {Qt::Key_Right, Qt::NoModifier, {1}, 1},
      {Qt::Key_Down, Qt::NoModifier, {1 + columns}, 1 + columns},
      {Qt::Key_Left, Qt::NoModifier, {columns}, columns},
      {Qt::Key_Up, Qt::NoModifier, {0}, 0},
      {Qt::Key_End, Qt::NoModifier, {29}, 29},
      {Qt::Key_Home, Qt::NoModifier, {0}, 0},
      {Qt::Key_Right, Qt::ShiftModifier, {0, 1}, 1},
      {Qt::Key_Right, Qt::ShiftModifier, {0, 1, 2}, 2},
      {Qt::Key_Left, Qt::NoModifier, {1}, 1},
      // Ctrl moves the list's current item alone; Ctrl+Space adds it or takes it out.
      {Qt::Key_Right, Qt::ControlModifier, {1}, 1, 2},
      {Qt::Key_Right, Qt::ControlModifier, {1}, 1, 3},
      {Qt::Key_Space, Qt::ControlModifier, {1, 3}, 3},
      {Qt::Key_Home, Qt::ControlModifier, {1, 3}, 3, 0},
      {Qt::Key_Space, Qt::ControlModifier, {0, 1, 3}, 0},
      {Qt::Key_Space, Qt::ControlModifier, {1, 3}, 1},  // the nearest selected level after it
      {Qt::Key_Right, Qt::NoModifier, {2}, 2},
      {Qt::Key_Space, Qt::ControlModifier, {2}, 2},  // the only selected level stays
  };
  for (const Key& k : keys) {
    SCOPED_TRACE(QKeySequence(k.key | k.modifiers).toString().toStdString());
    QTest::keyClick(view, k.key, k.modifiers);
    EXPECT_EQ(Selected(), k.selected);
    EXPECT_EQ(levels().CurrentLevel(), k.current);
    EXPECT_EQ(scroller->value(), k.current);
    QApplication::processEvents();  // the list follows the document once events are processed
    EXPECT_EQ(view->currentIndex().row(), k.item >= 0 ? k.item : k.current);
  }
  QTest::keyClick(view, Qt::Key_PageDown);
  const int pageOn = levels().CurrentLevel();
  EXPECT_GE(pageOn, 1 + columns);
  QTest::keyClick(view, Qt::Key_PageUp);
  EXPECT_LT(levels().CurrentLevel(), pageOn);
  QTest::keyClick(view, Qt::Key_Home);
  QTest::keyClick(view, Qt::Key_Right);
  ASSERT_EQ(levels().CurrentLevel(), 1);

  // Delete: refused, as ever, for every level; taken for some.
  QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Selected().size(), 30u);
  EXPECT_EQ(levels().CurrentLevel(), 1);
  QTest::keyClick(view, Qt::Key_Delete);
  EXPECT_EQ(dialogs->messages,
            (std::vector<Message>{{"You cannot delete the last level in this set.", "Quilvo"}}));
  EXPECT_EQ(levels().LastLevelIndex(), 29);
  QTest::keyClick(view, Qt::Key_Home);
  QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(view, Qt::Key_Delete);
  EXPECT_EQ(levels().LastLevelIndex(), 27);
  EXPECT_EQ(PlainText(Find<QAction>("undoAction")->text()), "Undo Delete Levels");
  EXPECT_EQ(window->focusWidget(), view);
}

TEST_F(OverviewTest, KeepsTheCurrentLevelInView) {
  OpenPack(250);
  for (const int level : {200, 3, 249, 120}) {
    SCOPED_TRACE(level);
    scroller->setValue(level);
    QApplication::processEvents();
    EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(Row(level))));
  }
  dialogs->levelAnswers.push_back(240);
  Find<QAction>("goToLevelAction")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(Row(239))));
  // Also when the dock is made taller and shorter again, and wider, which lays the thumbnails out
  // in more columns.
  const int height = window->height();
  window->resize(window->width(), 1000);
  QApplication::processEvents();
  window->resize(window->width(), height);
  QApplication::processEvents();
  EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(Row(239))));
  window->resize(1200, window->height());
  QApplication::processEvents();
  window->resizeDocks({Find<QDockWidget>("levelOverviewDock")}, {600}, Qt::Horizontal);
  QApplication::processEvents();
  view->doItemsLayout();  // as the list does 100 ms after a resize
  EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(Row(239))));
}

TEST_F(OverviewTest, GoToLevelAsksForANumberAndShowsThatLevel) {
  OpenPack(60);
  QAction* goTo = Find<QAction>("goToLevelAction");
  EXPECT_EQ(goTo->text(), "&Go to Level\u2026");
  EXPECT_EQ(goTo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
  scroller->setValue(4);
  dialogs->levelAnswers.push_back(12);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(caption, Qt::Key_G, Qt::ControlModifier);  // from the caption box, too
  EXPECT_EQ(dialogs->levelQuestions, (std::vector<std::pair<int, int>>{{5, 60}}));
  EXPECT_EQ(levels().CurrentLevel(), 11);
  EXPECT_EQ(Find<QLabel>("statusLevel")->text(), "Level 12 of 60");
  EXPECT_EQ(caption->text(), "Quilvo Level File");
  // Cancelled, nothing changes.
  dialogs->levelAnswers.push_back(std::nullopt);
  goTo->trigger();
  EXPECT_EQ(levels().CurrentLevel(), 11);
  EXPECT_EQ(Document().UndoStack().count(), 0);
}

}  // namespace
}  // namespace quilvo::testing
