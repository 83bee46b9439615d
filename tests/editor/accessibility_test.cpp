// What assistive technology reads: the grid as a table of its interior whose focused cell follows
// the keyboard cursor, each cell's state, and the names and values of the other controls. (The
// events that tell a screen reader of each change need a real desktop's accessibility bus: the
// end-to-end test follows them through AT-SPI.)
#include <QAccessible>
#include <QTest>

#include <vector>

#include "editor_fixture.h"
#include "model/tile_list.h"

namespace quilvo::testing {
namespace {

constexpr int T(int row, int column) { return TileAt(row, column); }
// The child of the grid's table that an interior tile is.
constexpr int Cell(int row, int column) { return (row - 1) * InteriorColumns + column - 1; }

class AccessibilityTest : public EditorTest {
 public:
  AccessibilityTest() {
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  QAccessibleInterface* Grid() { return QAccessible::queryAccessibleInterface(overlay); }
  // The focused cell's name and state, as a screen reader speaks them, or "none".
  QString Focused() {
    QAccessibleInterface* cell = Grid()->focusChild();
    if (!cell) return QStringLiteral("none");
    EXPECT_TRUE(cell->state().focused);
    return cell->text(QAccessible::Name) + QStringLiteral(", ") +
           cell->text(QAccessible::Description);
  }
};

TEST_F(AccessibilityTest, TheGridIsATableOfTheInteriorsCells) {
  ReplacePack([](LevelSet& pack) { pack.SetTile(0, T(3, 5), PaintedColour); });
  window->Document().SelectTiles(TileRegion::Rectangle(3, 4, 4, 6));
  QAccessibleInterface* grid = Grid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->role(), QAccessible::Table);
  EXPECT_EQ(grid->text(QAccessible::Name), "Level grid");
  QAccessibleTableInterface* table = grid->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), InteriorRows);
  EXPECT_EQ(table->columnCount(), InteriorColumns);
  EXPECT_EQ(grid->childCount(), InteriorTileCount);  // no cell of the ring
  struct Case {
    int row, column;
    const char* name;
    bool painted;
  };
  for (const Case& c : {Case{1, 1, "Row 1, column 1", false}, Case{3, 5, "Row 3, column 5", true},
                        Case{9, 18, "Row 9, column 18", false}}) {
    SCOPED_TRACE(c.name);
    QAccessibleInterface* cell = table->cellAt(c.row - 1, c.column - 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(grid->child(Cell(c.row, c.column)), cell);
    EXPECT_EQ(grid->indexOfChild(cell), Cell(c.row, c.column));
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), c.name);
    EXPECT_EQ(cell->text(QAccessible::Description), c.painted ? "painted" : "blank");
    EXPECT_TRUE(cell->state().checkable);
    EXPECT_EQ(cell->state().checked, c.painted);
    EXPECT_EQ(cell->state().selected, c.row == 3);  // among the selected tiles
    EXPECT_EQ(cell->tableCellInterface()->isSelected(), c.row == 3);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), c.row - 1);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c.column - 1);
    // Where the cell is on the screen, as a pointer over it finds it.
    const QRect on = cell->rect();
    EXPECT_EQ(on.size(), QSize(25, 25));
    EXPECT_EQ(grid->childAt(on.center().x(), on.center().y()), cell);
  }
  EXPECT_EQ(table->cellAt(InteriorRows, 0), nullptr);
}

TEST_F(AccessibilityTest, TheFocusedCellFollowsTheCursorAndShowsItsColour) {
  overlay->setFocus();
  const std::pair<Qt::Key, const char*> keys[] = {{Qt::Key_Right, "Row 1, column 2, blank"},
                                                  {Qt::Key_Right, "Row 1, column 3, blank"},
                                                  {Qt::Key_Down, "Row 2, column 3, blank"},
                                                  {Qt::Key_Space, "Row 2, column 3, painted"},
                                                  {Qt::Key_End, "Row 2, column 18, blank"}};
  for (const auto& [key, spoken] : keys) {
    QTest::keyClick(overlay, key);
    EXPECT_EQ(Focused(), spoken);
  }
  // Without the focus, the grid has no focused cell.
  caption->setFocus();
  EXPECT_EQ(Focused(), "none");
}

TEST_F(AccessibilityTest, TheCaptionAndTheScrollBarSayWhatTheyAre) {
  ReplacePack([](LevelSet& pack) { pack.SetLastLevelIndex(11); });
  scroller->setValue(3);
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(scroller);
  EXPECT_EQ(bar->text(QAccessible::Name), "Level");
  EXPECT_EQ(bar->text(QAccessible::Value), "4");  // as the status bar's "Level 4 of 12"
  QAccessibleValueInterface* value = bar->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 4);
  EXPECT_EQ(value->minimumValue().toInt(), 1);
  EXPECT_EQ(value->maximumValue().toInt(), 12);
  value->setCurrentValue(7);
  EXPECT_EQ(window->Document().CurrentLevel(), 6);
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(caption);
  EXPECT_EQ(box->text(QAccessible::Name), "Caption");
  EXPECT_EQ(box->text(QAccessible::Value), caption->text());
}

}  // namespace
}  // namespace quilvo::testing
