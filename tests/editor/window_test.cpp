/*
 * Checks the editor's main window from the outside: its controls, geometry, menus, focus, status
 * bar, caption box and level scroll bar. Each test gets a fixture of its own, drives the window
 * with simulated clicks, keys, pastes or direct setter calls, and then compares what the widgets
 * show with what the document behind levels() holds. The tests of moving between levels share
 * FourLevels, whose constructor builds the pack through the same Add button and tile presses that
 * a user has.
 */
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include "editor_fixture.h"

namespace quilvo::testing {
namespace {

class WindowTest : public EditorTest {};

TEST_F(WindowTest, StartsWithOneBlankLevelAndTheDefaultCaption) {
  // The "[*]" is Qt's placeholder for the modified mark; windowTitle() returns it as set, while
  // the screen shows a star or nothing there.
  EXPECT_EQ(window->windowTitle(), "Quilvo Level Editor[*]");
  EXPECT_FALSE(window->isWindowModified());
  EXPECT_EQ(cells->Count(), 220);
  for (int i = 0; i < TileCount; ++i) EXPECT_EQ(cells->BackColour(i), BlankColour) << i;
  ExpectCellsShowCurrentLevel();
  EXPECT_EQ(scroller->minimum(), 0);
  // The scroll range is that of the zero-based level indices, so a single level gives 0 to 0.
  EXPECT_EQ(scroller->maximum(), 0);
  EXPECT_EQ(scroller->value(), 0);
  EXPECT_EQ(caption->text(), "Quilvo Level File");
  EXPECT_EQ(levels().Caption(), "Quilvo Level File");
  EXPECT_EQ(levels().LastLevelIndex(), 0);
  EXPECT_EQ(window->focusWidget(), caption);
}

TEST_F(WindowTest, PlacesEveryControlAtItsTwipGeometry) {
  struct Case {
    const char* name;
    QRect pixels;  // twips / 15
  };
  // lblSelect and lblLevel have the same box because one lies exactly over the other.
  const Case cases[] = {
      {"lblSelect", {8, 8, 481, 265}},     {"lvlScroller", {8, 280, 369, 25}},
      {"cmdAdd", {384, 280, 49, 25}},      {"cmdDelete", {440, 280, 49, 25}},
      {"LevelCaption", {8, 312, 481, 19}}, {"lblLevel", {8, 8, 481, 265}},
  };
  for (const Case& c : cases) EXPECT_EQ(Find<QWidget>(c.name)->geometry(), c.pixels) << c.name;
  EXPECT_EQ(window->centralWidget()->size(), QSize(497, 338));

  // Cells on a 360-twip pitch, 375 twips square.
  for (const int i : {0, 1, 19, 20, 200, 219}) {
    // The pitch is 15 twips less than the cell's size, so neighbours overlap by one pixel. Tile
    // 219 is in column 19, row 10: its left is 120 + 6840 = 6960 and its right edge 7335 twips,
    // which is pixel 489, where the 481 pixels of lblSelect from 8 also end.
    EXPECT_EQ(cells->Left(i), 120 + 360 * (i % 20)) << i;
    EXPECT_EQ(cells->Top(i), 120 + 360 * (i / 20)) << i;
    EXPECT_EQ(cells->Width(i), 375);
    EXPECT_EQ(cells->Height(i), 375);
  }
  EXPECT_EQ(add->text(), "&Add");  // Alt+A, shown as "Add"
  EXPECT_EQ(remove->text(), "&Delete");
}

TEST_F(WindowTest, StacksTheOverlayAboveTheCellsAndKeepsItsPlaceOnResize) {
  const QObjectList& children = overlay->parentWidget()->children();
  // Qt stacks siblings in the order of the child list, the later one on top, where it also gets
  // the mouse first.
  EXPECT_GT(children.indexOf(overlay), children.indexOf(cells));
  // Without tracking, Qt sends move events only while a button is held.
  EXPECT_TRUE(overlay->hasMouseTracking());

  window->resize(900, 700);
  QApplication::processEvents();
  EXPECT_EQ(overlay->geometry(), QRect(8, 8, 481, 265));
  EXPECT_EQ(add->geometry(), QRect(384, 280, 49, 25));
}

TEST_F(WindowTest, HasTheFileMenuWithItsShortcutsAndTheFocusOrder) {
  QMenu* file = Find<QMenu>("mnuFile");
  EXPECT_EQ(file->title(), "&File");
  struct Item {
    const char* name;
    const char* text;
    const char* shortcut;
  };
  // The items in menu order; a null name stands for the separator.
  const Item items[] = {{"newAction", "&New", "Ctrl+N"},
                        {"f_Open", "&Open\u2026", "Ctrl+O"},
                        {"recentMenu", "Open &Recent", ""},
                        {"f_Save", "&Save", "Ctrl+S"},
                        {"saveAsAction", "Save &As\u2026", "Ctrl+Shift+S"},
                        {"alsoSaveCalculatorFileAction", "Also Save &Calculator File", ""},
                        {"exportMenu", "&Export", ""},
                        {nullptr, "", ""},
                        {"quitAction", "&Quit", "Ctrl+Q"}};
  const QList<QAction*> actions = file->actions();
  // An assertion that ends the test, as the loop below indexes items by the position of each
  // action.
  ASSERT_EQ(actions.size(), std::size(items));
  for (qsizetype i = 0; i < actions.size(); ++i) {
    const Item& item = items[i];
    if (!item.name) {
      EXPECT_TRUE(actions[i]->isSeparator());
      continue;
    }
    // For a submenu the name looked up is that of the QMenu, not of the action that opens it, so
    // the menus are compared and no shortcut is checked.
    if (QMenu* submenu = actions[i]->menu()) {
      EXPECT_EQ(submenu, Find<QMenu>(item.name));
      EXPECT_EQ(submenu->title(), item.text);
      continue;
    }
    EXPECT_EQ(actions[i], Find<QAction>(item.name));
    EXPECT_EQ(actions[i]->text(), item.text);
    EXPECT_EQ(actions[i]->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut)));
  }
  const QList<QAction*> menus = window->menuBar()->actions();
  ASSERT_GE(menus.size(), 2);
  EXPECT_EQ(menus[0]->menu(), file);
  EXPECT_EQ(menus[1]->menu(), Find<QMenu>("editMenu"));

  // Tab order: the widgets that take focus by Tab, in the focus chain from the caption box.
  std::vector<QWidget*> order;
  QWidget* widget = caption;
  // The focus chain is a ring, so the walk ends when it is back at the caption box. It also passes
  // widgets that Tab skips, which the policy test filters out.
  do {
    if (widget->focusPolicy() & Qt::TabFocus) order.push_back(widget);
    widget = widget->nextInFocusChain();
  } while (widget != caption);
  EXPECT_EQ(order, (std::vector<QWidget*>{caption, scroller, add, remove, overlay,
                                          Find<QWidget>("levelOverview")}));
}

TEST_F(WindowTest, AltFOpensTheFileMenu) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QMenu* file = Find<QMenu>("mnuFile");
  QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }, 2000));
  file->close();
}

TEST_F(WindowTest, HasTheTahomaFontAndAnIconInTwoSizes) {
  EXPECT_EQ(window->font().family(), "Tahoma");
  EXPECT_DOUBLE_EQ(window->font().pointSizeF(), 8.25);
  EXPECT_EQ(add->font().pointSizeF(), 8.25);
  const QList<QSize> sizes = window->windowIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
}

TEST_F(WindowTest, TheStatusBarSaysWhichLevelIsShownAndHowLargeThePackIs) {
  QLabel* level = Find<QLabel>("statusLevel");
  QLabel* size = Find<QLabel>("statusSize");
  const auto expect = [&](const char* levelText, const char* sizeText) {
    EXPECT_EQ(level->text(), levelText);
    EXPECT_EQ(size->text(), sizeText);
  };
  // 76 bytes of file, 11 of payload, 17 of caption and 21 a level.
  expect("Level 1 of 1", "125 bytes");
  // Each Add appends a level and shows it: 125 + 2 * 21 = 167 bytes.
  QTest::mouseClick(add, Qt::LeftButton);
  QTest::mouseClick(add, Qt::LeftButton);
  expect("Level 3 of 3", "167 bytes");
  scroller->setValue(1);
  expect("Level 2 of 3", "167 bytes");
  // Moving the scroll bar is not an undo step: this takes back the second Add, leaving 167 - 21 =
  // 146 bytes. Clearing the 17 characters of the caption then leaves 129.
  window->Document().UndoStack().undo();
  expect("Level 2 of 2", "146 bytes");
  TypeCaption("");
  expect("Level 2 of 2", "129 bytes");
  // One key event with the whole text, as an input method may send it.
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                  QString(23872, QLatin1Char('x')));
  // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
  // The size becomes 129 + 23,872 = 24,001 bytes.
  QApplication::sendEvent(caption, &typed);
  expect("Level 2 of 2", "24,001 bytes, too large for a TI-83 Plus's free RAM");
  // The controls keep their places above it.
  EXPECT_EQ(window->centralWidget()->size(), QSize(497, 338));
  EXPECT_GE(window->statusBar()->geometry().top(), window->centralWidget()->geometry().bottom());
}

// Typed or pasted, a character that a level pack cannot store is left out, and the status bar
// says so; the rest of the text is taken.
TEST_F(WindowTest, TheCaptionBoxTakesOnlyWhatAPackCanStore) {
  struct Case {
    const char* name;
    QString text;
    bool paste;
    QString caption;
    QString message;
  };
  // Built from a QChar, since a NUL in a plain string literal would end the text there.
  const QString nul(QChar(0));
  // Outside the 16-bit range, so a QString holds it as two units; both must go together, and the
  // message must name them as one character.
  const QString emoji = QString::fromUcs4(U"\U0001F600", 1);
  // Latin-1 letters pass, but NUL does not, and the message gives it by its code point because it
  // has no visible form. With several characters left out, the message names the first: the euro
  // sign, not the emoji after it.
  const Case cases[] = {
      {"TypedEuro", "A\u20ACB", false, "AB", "\u201C\u20AC\u201D cannot be stored in a level pack"},
      {"TypedEmoji", "x" + emoji + "y", false, "xy",
       "\u201C" + emoji + "\u201D cannot be stored in a level pack"},
      {"PastedNul", "A" + nul + "B\u00E9", true, "AB\u00E9",
       "\u201CU+0000\u201D cannot be stored in a level pack"},
      {"PastedEuroAndEmoji", "1\u20AC2" + emoji + "3", true, "123",
       "\u201C\u20AC\u201D cannot be stored in a level pack"},
      {"PastedLatin1", "Caf\u00E9 \u00FF", true, "Caf\u00E9 \u00FF", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new window for each case, so that no caption or status message is carried over from the
    // one before.
    EditorHarness fresh;
    fresh.caption->setFocus();
    // With everything selected, the input replaces the default caption instead of being added to
    // it.
    fresh.caption->selectAll();
    if (c.paste) {
      QGuiApplication::clipboard()->setText(c.text);
      fresh.caption->paste();
    } else {
      fresh.TypeCaption(c.text);
    }
    EXPECT_EQ(fresh.caption->text(), c.caption);
    // fromStdString decodes UTF-8, so the accented cases match only if the document keeps its
    // caption in UTF-8.
    EXPECT_EQ(QString::fromStdString(fresh.levels().Caption()), c.caption);
    EXPECT_EQ(fresh.window->statusBar()->currentMessage(), c.message);
  }
}

// A caption longer than the largest pack can hold could never be saved: a longer paste is cut
// there, with a note.
TEST_F(WindowTest, TheCaptionBoxTakesNoMoreThanAPackCanHold) {
  caption->setFocus();
  caption->selectAll();
  QGuiApplication::clipboard()->setText(QString(5'000'000, QLatin1Char('x')));
  caption->paste();
  EXPECT_EQ(caption->text().size(), 29967);
  // The box counts UTF-16 units and the document bytes; for a text of plain "x" the two are equal.
  EXPECT_EQ(levels().Caption().size(), 29967u);
  EXPECT_EQ(window->statusBar()->currentMessage(),
            "A caption holds at most 29,967 characters; the rest was left out");
}

// Four levels, each with one tile of its own painted: tile 21 + level.
class FourLevels : public EditorTest {
 protected:
  // The window starts with one blank level, so Add is clicked three times, not four. Each new
  // level becomes the current one and takes the next painted tile, 21 to 24, which leaves level 3
  // shown at the end.
  FourLevels() {
    for (int level = 0; level < 4; ++level) {
      if (level > 0) QTest::mouseClick(add, Qt::LeftButton);
      PressTile(21 + level);
      Release(TileX(21 + level), TileY(21 + level));
    }
  }
  // As no two levels have the same painted tile, the tile tells which level's contents are really
  // there, apart from the index and from what the cells display.
  void ExpectShown(int level) {
    EXPECT_EQ(levels().CurrentLevel(), level);
    EXPECT_EQ(PaintedTiles(), (std::vector<int>{21 + level}));
    ExpectCellsShowCurrentLevel();
  }
};

TEST_F(FourLevels, TheScrollBarShowsEachLevelItSelects) {
  ASSERT_EQ(scroller->maximum(), 3);
  ASSERT_EQ(scroller->value(), 3);
  // The order starts away from 3, the current value, and never repeats one, since setValue signals
  // nothing when the value stays the same.
  for (const int level : {0, 2, 1, 3}) {
    scroller->setValue(level);
    ExpectShown(level);
  }
}

TEST_F(FourLevels, TheArrowsAndTheTroughStepByOne) {
  scroller->setValue(0);
  const int middle = scroller->height() / 2;
  // Four pixels from the end is on the arrow; 40 pixels from it, below, is in the trough between
  // thumb and arrow. Both must move by one level, so the page step is 1 too.
  QTest::mouseClick(scroller, Qt::LeftButton, Qt::NoModifier,
                    QPoint(scroller->width() - 4, middle));
  ExpectShown(1);
  QTest::mouseClick(scroller, Qt::LeftButton, Qt::NoModifier,
                    QPoint(scroller->width() - 40, middle));
  ExpectShown(2);
  QTest::mouseClick(scroller, Qt::LeftButton, Qt::NoModifier, QPoint(4, middle));
  ExpectShown(1);
}

TEST_F(FourLevels, AMiddleClickInTheTroughDoesNotJumpToALevel) {
  scroller->setValue(0);
  // In some styles a middle click moves the thumb to the pointer, which here would select a level
  // near the last.
  const QPoint nearTheEnd(scroller->width() - 40, scroller->height() / 2);
  QTest::mouseClick(scroller, Qt::MiddleButton, Qt::NoModifier, nearTheEnd);
  ExpectShown(0);
}

TEST_F(FourLevels, KeysOnTheScrollBarStepAndJump) {
  scroller->setValue(1);
  struct Case {
    Qt::Key key;
    int level;
  };
  // Each key acts on the level the one before it left: 1, 2, 1, 2, 1, 3, 0. Down goes forward like
  // Right, and Up back like Left.
  for (const Case c : {Case{Qt::Key_Right, 2}, Case{Qt::Key_Left, 1}, Case{Qt::Key_Down, 2},
                       Case{Qt::Key_Up, 1}, Case{Qt::Key_End, 3}, Case{Qt::Key_Home, 0}}) {
    QTest::keyClick(scroller, c.key);
    ExpectShown(c.level);
  }
}

TEST_F(FourLevels, DraggingTheThumbShowsEachLevelItReaches) {
  scroller->setValue(0);
  QSignalSpy scrolls(scroller, &QScrollBar::sliderMoved);
  // sliderMoved is emitted only while the slider is down, so the spy would count nothing without
  // this.
  scroller->setSliderDown(true);
  for (const int level : {1, 2, 3}) {
    scroller->setSliderPosition(level);
    // Checked before the thumb is let go: the level must follow during the drag, not just at its
    // end.
    ExpectShown(level);
  }
  scroller->setSliderDown(false);
  EXPECT_EQ(scrolls.count(), 3);
  ExpectShown(3);
}

}  // namespace
}  // namespace quilvo::testing
