/*
 * Serves the grid overlay to Qt's accessibility as a table object with one object per interior
 * cell. The factory builds the table when Qt asks about the overlay, and the table builds a cell
 * the first time it is asked for, keeping only its registry id. Cells store a position and no tile
 * state: each query reads the overlay's callbacks afresh, so a painted tile or a moved cursor
 * needs no update here. Renewing a cell drops its object, and the next request for that position
 * makes another.
 */
#include "editor/views/grid_accessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>

#include <array>

#include "editor/views/overlay_label.h"
#include "model/level_set.h"
#include "model/tile_list.h"

namespace quilvo {

namespace {

// The tile of the table's cell at a row and column, counted from 0.
int InteriorTileAt(int row, int column) { return InteriorTile(row * InteriorColumns + column); }

// The overlay is held through a guarded pointer because a cell lives in Qt's registry and may be
// asked about after the widget has gone. Methods that read the overlay test the pointer first.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  GridCell(OverlayLabel* grid, int row, int column) : grid_(grid), row_(row), column_(column) {}

  bool isValid() const override { return !grid_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(grid_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (!grid_) return {};
    switch (t) {
      case QAccessible::Name:
        return QCoreApplication::translate("GridAccessible", "Row %1, column %2")
            .arg(row_ + 1)
            .arg(column_ + 1);
      case QAccessible::Description:
      case QAccessible::Value:
        return Painted() ? QCoreApplication::translate("GridAccessible", "painted")
                         : QCoreApplication::translate("GridAccessible", "blank");
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!grid_) return {};
    // TileRect is in the overlay's own coordinates, while accessibility wants screen ones; only
    // the corner is mapped, the size carries over.
    const QRect cell = grid_->TileRect(InteriorTileAt(row_, column_));
    return QRect(grid_->mapToGlobal(cell.topLeft()), cell.size());
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    // Must return before Painted below, which uses the overlay without a test.
    if (!grid_) {
      state.invalid = true;
      return state;
    }
    state.focusable = true;
    state.checkable = true;
    state.checked = Painted();
    state.selectable = true;
    state.selected = isSelected();
    // The cursor's tile counts as focused only while the overlay itself has keyboard focus.
    state.focused = grid_->hasFocus() && grid_->CursorTile &&
                    grid_->CursorTile() == InteriorTileAt(row_, column_);
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast matters: the table-cell base lies at its own address within the object, and a void
    // pointer cannot be adjusted later.
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  // As a cell of the table.
  bool isSelected() const override {
    return grid_ && grid_->TileSelected && grid_->TileSelected(InteriorTileAt(row_, column_));
  }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  // Needs a live overlay, which text and state check beforehand. With no callback set, the cell
  // reads as blank.
  bool Painted() const {
    return grid_->TilePainted && grid_->TilePainted(InteriorTileAt(row_, column_));
  }

  QPointer<OverlayLabel> grid_;
  int row_;
  int column_;
};

class GridTable : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridTable(OverlayLabel* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
  ~GridTable() override {
    // The registry owns the cells, so they are deleted by id; 0 marks a cell that was never made.
    for (const QAccessible::Id id : cells_) {
      if (id) QAccessible::deleteAccessibleInterface(id);
    }
  }

  OverlayLabel* Grid() const { return static_cast<OverlayLabel*>(widget()); }

  int childCount() const override { return InteriorTileCount; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= InteriorTileCount) return nullptr;
    // Children run row by row: index InteriorColumns + 2 is row 1, column 2.
    return cellAt(index / InteriorColumns, index % InteriorColumns);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Looks only among cells already made, creating none; an object since renewed is not found.
    for (int i = 0; i < InteriorTileCount; ++i) {
      if (cells_[i] && QAccessible::accessibleInterface(cells_[i]) == child) return i;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // The point is in screen coordinates, as each cell's rect is. The search makes cells as it
    // goes, so a miss makes them all.
    for (int i = 0; i < InteriorTileCount; ++i) {
      QAccessibleInterface* cell = child(i);
      if (cell->rect().contains(x, y)) return cell;
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    OverlayLabel* grid = Grid();
    if (!grid->hasFocus() || !grid->CursorTile) return nullptr;
    const int tile = grid->CursorTile();
    // Less 1 turns grid rows and columns into the table's: grid row 3, column 5 is cell (2, 4). On
    // the ring the result falls outside the table, for example row -1, and cellAt answers null.
    return cellAt(TileRow(tile) - 1, TileColumn(tile) - 1);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // As a table.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int columnCount() const override { return InteriorColumns; }
  int rowCount() const override { return InteriorRows; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= InteriorRows || column < 0 || column >= InteriorColumns) return nullptr;
    // A reference, so that the new id lands in the array and later calls return the same object.
    QAccessible::Id& id = cells_[row * InteriorColumns + column];
    if (!id) id = QAccessible::registerAccessibleInterface(new GridCell(Grid(), row, column));
    return QAccessible::accessibleInterface(id);
  }
  int selectedCellCount() const override { return 0; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  // Pointers to the old object dangle afterwards. The id is cleared so that cellAt registers a new
  // one; a cell never made needs nothing.
  void Renew(int cell) {
    if (cell < 0 || cell >= InteriorTileCount || !cells_[cell]) return;
    QAccessible::deleteAccessibleInterface(cells_[cell]);
    cells_[cell] = 0;
  }

 private:
  // The cells, made when first asked for and owned by Qt's registry, as Qt's own tables do.
  mutable std::array<QAccessible::Id, InteriorTileCount> cells_{};
};

}  // namespace

// Does nothing if Qt returns no interface or one of another type.
void RenewGridCell(OverlayLabel& grid, int cell) {
  if (auto* table = dynamic_cast<GridTable*>(QAccessible::queryAccessibleInterface(&grid))) {
    table->Renew(cell);
  }
}

QAccessibleInterface* GridAccessibleFactory(const QString& className, QObject* object) {
  // Null lets Qt try its other factories; the name match is what makes the cast below valid.
  if (className != QLatin1String(OverlayLabel::staticMetaObject.className())) return nullptr;
  return new GridTable(static_cast<OverlayLabel*>(object));
}

}  // namespace quilvo
