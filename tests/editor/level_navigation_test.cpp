// Moving between levels with the wheel over the grid and with Alt and the arrow keys from anywhere,
// and the Level menu's keys from the caption box.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QWheelEvent>

#include "editor_fixture.h"
#include "formats/level_text.h"

namespace quilvo::testing {
namespace {

// Four levels, each with one tile of its own painted (21 + level), level 1 shown; making them is
// not undone, so the stack starts empty.
class NavigationTest : public EditorTest {
 public:
  NavigationTest() {
    ReplacePack([](LevelSet& four) {
      four.SetLastLevelIndex(3);
      for (int level = 0; level < 4; ++level) four.SetTile(level, 21 + level, PaintedColour);
    });
    scroller->setValue(1);
  }

  void Wheel(QPoint angle, bool inverted = false, QWidget* target = nullptr,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF at(100, 100);
    QWidget* to = target ? target : overlay;
    QWheelEvent event(at, to->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, inverted);
    QApplication::sendEvent(to, &event);
  }
  void Activate() {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  // Level shown, with everything that shows it in step.
  void ExpectShown(int level) {
    EXPECT_EQ(levels().CurrentLevel(), level);
    EXPECT_EQ(scroller->value(), level);
    EXPECT_EQ(PaintedTiles(), (std::vector<int>{21 + level}));
    EXPECT_EQ(Find<QLabel>("statusLevel")->text(), QStringLiteral("Level %1 of 4").arg(level + 1));
    ExpectCellsShowCurrentLevel();
  }
  QUndoStack& Stack() { return window->Document().UndoStack(); }
};

// Turns of the wheel, the level shown and the zoom after each: a notch of 120 eighths of a degree
// is one level, smaller turns add up, and turning back starts afresh. Towards the user is on to the
// next level, as on Qt's horizontal scroll bar; so is a horizontal turn to the right. With Ctrl
// held a notch zooms instead, in away from the user; the turns with Ctrl and without add up apart.
TEST_F(NavigationTest, TheWheelOverTheGridStepsOneLevelANotchThroughTheScrollBar) {
  struct Turn {
    QPoint angle;
    bool inverted;
    int level;
    bool ctrl = false;
    int percent = 100;
  };
  const Turn turns[] = {
      {{0, -120}, false, 2},
      {{0, 120}, false, 1},
      {{0, 120}, false, 0},
      {{0, 120}, false, 0},   // at the first level it stays
      {{0, -240}, false, 2},  // two notches in one report
      {{0, -40}, false, 2},
      {{0, -40}, false, 2},
      {{0, -40}, false, 3},
      {{0, 60}, false, 3},
      {{0, -60}, false, 3},  // back: the 60 is dropped, not taken off
      {{0, -60}, false, 3},  // at the last level it stays
      {{0, 60}, false, 3},
      {{0, 60}, false, 2},
      {{120, 0}, false, 1},
      {{-120, 0}, false, 2},
      {{0, 120}, true, 3},
      {{-10, 120}, false, 2},
      {{0, 40}, false, 2, true, 100},
      {{0, 40}, false, 2, true, 100},
      {{0, 40}, false, 2, true, 150},  // a touchpad's small turns make a notch
      {{0, 120}, false, 2, true, 200},
      {{0, -120}, false, 2, true, 150},
      {{0, -60}, false, 2, false, 150},  // half a notch without Ctrl,
      {{0, -60}, false, 2, true, 150},   // then half with: neither acts
      {{0, -60}, false, 2, true, 100},
      {{0, -120}, false, 2, true, 100},  // the least zoom
      {{0, -120}, false, 3, false, 100},
  };
  QSignalSpy changes(scroller, &QScrollBar::valueChanged);
  int expectedChanges = 0;
  int shown = 1;
  for (const Turn& t : turns) {
    SCOPED_TRACE(::testing::Message()
                 << "turn " << t.angle.x() << ", " << t.angle.y() << (t.inverted ? " inverted" : "")
                 << (t.ctrl ? " Ctrl" : ""));
    Wheel(t.angle, t.inverted, nullptr, t.ctrl ? Qt::ControlModifier : Qt::NoModifier);
    ExpectShown(t.level);
    EXPECT_EQ(window->Zoom(), ZoomOfPercent(t.percent));
    if (t.level != shown) ++expectedChanges;
    shown = t.level;
  }
  EXPECT_EQ(changes.count(), expectedChanges);
  EXPECT_EQ(Stack().count(), 0);  // moving between levels is no step
  EXPECT_FALSE(window->isWindowModified());
}

TEST_F(NavigationTest, TheWheelOverTheGridGoesTheWayTheScrollBarsOwnWheelGoes) {
  for (const int turn : {120, -120}) {
    SCOPED_TRACE(turn);
    scroller->setValue(1);
    Wheel({0, turn}, false, scroller);
    const int byTheBar = scroller->value();
    scroller->setValue(1);
    Wheel({0, turn});
    EXPECT_EQ(scroller->value(), byTheBar);
    EXPECT_NE(byTheBar, 1);
  }
}

// Alt and an arrow, Home or End move between levels wherever the focus is, the caption box
// included, which keeps its text and its cursor.
TEST_F(NavigationTest, AltKeysMoveBetweenLevelsWhereverTheFocusIs) {
  Activate();
  struct Press {
    Qt::Key key;
    int level;
  };
  const Press presses[] = {{Qt::Key_Right, 2}, {Qt::Key_Right, 3}, {Qt::Key_Right, 3},
                           {Qt::Key_Left, 2},  {Qt::Key_Home, 0},  {Qt::Key_Left, 0},
                           {Qt::Key_End, 3}};
  for (QWidget* focus : std::vector<QWidget*>{caption, scroller, add, remove}) {
    SCOPED_TRACE(focus->objectName().toStdString());
    scroller->setValue(1);
    focus->setFocus();
    caption->setCursorPosition(6);
    for (const Press& p : presses) {
      QTest::keyClick(focus, p.key, Qt::AltModifier);
      ExpectShown(p.level);
    }
    EXPECT_EQ(window->focusWidget(), focus);
    EXPECT_EQ(caption->text(), "Quilvo Level File");
    EXPECT_EQ(caption->cursorPosition(), 6);
  }
  EXPECT_EQ(Stack().count(), 0);
}

// The Level menu's keys reach the window from the caption box, which does nothing with them.
TEST_F(NavigationTest, TheLevelMenuKeysWorkFromTheCaptionBox) {
  Activate();
  caption->setFocus();
  caption->selectAll();
  QGuiApplication::clipboard()->clear();
  struct Key {
    QKeyCombination keys;
    const char* undoText;  // nullptr: no step
  };
  const Key keys[] = {
      {Qt::CTRL | Qt::Key_D, "Undo Duplicate Level"},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp, "Undo Move Level Earlier"},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown, "Undo Move Level Later"},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_C, nullptr},
  };
  for (const Key& k : keys) {
    SCOPED_TRACE(QKeySequence(k.keys).toString().toStdString());
    const int steps = Stack().count();
    QTest::keyClick(caption, k.keys.key(), k.keys.keyboardModifiers());
    if (k.undoText) {
      EXPECT_EQ(Stack().count(), steps + 1);
      EXPECT_EQ(PlainText(Find<QAction>("undoAction")->text()), k.undoText);
    } else {
      EXPECT_EQ(Stack().count(), steps);
    }
    EXPECT_EQ(caption->text(), "Quilvo Level File");
    EXPECT_EQ(caption->selectedText(), "Quilvo Level File");
  }
  // The copy is the level's text, not the selected caption.
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            LevelToText(levels().Level(levels().CurrentLevel())));

  scroller->setValue(0);
  caption->setFocus();
  QTest::keyClick(caption, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(PlainText(Find<QAction>("undoAction")->text()), "Undo Paste Level");
  EXPECT_EQ(caption->text(), "Quilvo Level File");
}

}  // namespace
}  // namespace quilvo::testing
