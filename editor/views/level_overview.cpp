#include "editor/views/level_overview.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <numeric>
#include <vector>

#include "editor/document/pack_document.h"

namespace quilvo {

namespace {
// How near the viewport's top or bottom edge a drag scrolls, in pixels, and how often.
constexpr int AutoScrollMargin = 20;
constexpr int AutoScrollMilliseconds = 40;
}  // namespace

LevelOverview::LevelOverview(PackDocument& document, QWidget* parent)
    : QListView(parent), document_(document), thumbnails_(document), delegate_(thumbnails_, this) {
  setModel(&thumbnails_);
  setItemDelegate(&delegate_);
  setViewMode(QListView::ListMode);
  setFlow(QListView::LeftToRight);
  setWrapping(true);
  setResizeMode(QListView::Adjust);
  setUniformItemSizes(true);
  setMovement(QListView::Static);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setGridSize(ThumbnailDelegate::CellSize(fontMetrics()));
  verticalScrollBar()->setSingleStep(gridSize().height() / 2);
  // Room for one column of thumbnails at the least.
  setMinimumWidth(ColumnsWidth(1));

  thumbnails_.RedrawLevels(0, document.LevelCount() - 1);
  connect(&document_, &PackDocument::LevelCountChanged, this,
          [this](int count) { thumbnails_.SetCount(count); });
  connect(&document_, &PackDocument::LevelsChanged, this, &LevelOverview::LevelsChanged);
  connect(&document_, &PackDocument::TilesChanged, this, &LevelOverview::TilesChanged);
  connect(&thumbnails_, &LevelThumbnails::DescriptionsChanged, this,
          &LevelOverview::DescriptionsChanged);
  connect(&document_, &PackDocument::CurrentLevelChanged, this, &LevelOverview::ShowCurrent);
  connect(&document_, &PackDocument::SelectionChanged, this, &LevelOverview::ScheduleSync);
  SyncSelection();

  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  autoScroll_.setInterval(AutoScrollMilliseconds);
  connect(&autoScroll_, &QTimer::timeout, this, &LevelOverview::ScrollWhileDragging);
}

int LevelOverview::ColumnsWidth(int columns) const {
  // The list wraps before a thumbnail that would reach its last pixel, so one pixel more; and the
  // scroll bar with the room the style leaves beside it.
  const int spacing =
      style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, this)
          ? style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, this)
          : 0;
  return columns * gridSize().width() + 1 + verticalScrollBar()->sizeHint().width() +
         std::max(spacing, 0) + 2 * frameWidth();
}

QSize LevelOverview::sizeHint() const {
  // Two columns of thumbnails and the scroll bar.
  return {ColumnsWidth(2), 4 * gridSize().height()};
}

void LevelOverview::SyncSelection() {
  const std::vector<int>& selected = document_.SelectedLevels();
  QItemSelection selection;
  for (std::size_t i = 0; i < selected.size();) {
    std::size_t end = i + 1;
    while (end < selected.size() && selected[end] == selected[end - 1] + 1) ++end;
    selection.select(thumbnails_.index(selected[i]), thumbnails_.index(selected[end - 1]));
    i = end;
  }
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  selectionModel()->setCurrentIndex(thumbnails_.index(document_.CurrentLevel()),
                                    QItemSelectionModel::NoUpdate);
}

void LevelOverview::ScheduleSync() {
  // Once for all the changes before the events are next processed, ahead of the repaint, which
  // comes later: Save's walk through every level then moves the selection and scrolls once.
  if (syncPending_) return;
  syncPending_ = true;
  QMetaObject::invokeMethod(this, &LevelOverview::SyncNow, Qt::QueuedConnection);
}

void LevelOverview::SyncNow() {
  if (!syncPending_) return;
  syncPending_ = false;
  SyncSelection();
  scrollTo(thumbnails_.index(document_.CurrentLevel()));
}

void LevelOverview::ShowCurrent() {
  ScheduleSync();
  if (!selecting_) anchor_ = document_.CurrentLevel();
}

void LevelOverview::resizeEvent(QResizeEvent* event) {
  QListView::resizeEvent(event);
  // Shorter, the view may have left the current level below its edge.
  if (isVisible()) scrollTo(thumbnails_.index(document_.CurrentLevel()));
}

void LevelOverview::doItemsLayout() {
  QListView::doItemsLayout();
  // Laid out again, at another width the rows move: the current level stays in view.
  if (isVisible()) scrollTo(thumbnails_.index(document_.CurrentLevel()));
}

void LevelOverview::updateGeometries() {
  QListView::updateGeometries();
  // Learnt again when next needed: asking now would lay the list out before it is due.
  gridKnown_ = false;
}

void LevelOverview::LearnGrid() const {
  // The grid as laid out: how many thumbnails a line holds, and where the first one lies.
  if (gridKnown_) return;
  gridKnown_ = true;
  const int count = thumbnails_.rowCount();
  columns_ = 1;
  if (count == 0) return;
  const QRect first = visualRect(thumbnails_.index(0));
  while (columns_ < count && visualRect(thumbnails_.index(columns_)).top() == first.top()) {
    ++columns_;
  }
  firstCell_ = first.translated(horizontalOffset(), verticalOffset());
}

QRect LevelOverview::CellRect(int level) const {
  LearnGrid();
  const QSize grid = gridSize();
  return firstCell_.translated(grid.width() * (level % columns_) - horizontalOffset(),
                               grid.height() * (level / columns_) - verticalOffset());
}

void LevelOverview::RepaintThumbnails(int first, int last) {
  LearnGrid();
  // Only those in view, whatever the range.
  const int height = gridSize().height();
  first = std::max(first, (verticalOffset() - firstCell_.top()) / height * columns_);
  last = std::min(
      last,
      ((verticalOffset() + viewport()->height() - firstCell_.top()) / height + 1) * columns_ - 1);
  QRect dirty;
  for (int level = first; level <= last; ++level) {
    dirty |= ThumbnailDelegate::ThumbnailRect(CellRect(level));
  }
  viewport()->update(dirty & viewport()->rect());
}

void LevelOverview::DescriptionsChanged(int first, int last) {
  if (!QAccessible::isActive()) return;
  for (int level = first; level <= last; ++level) {
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    event.setChild(level);
    QAccessible::updateAccessibility(&event);
  }
}

void LevelOverview::LevelsChanged(int first, int last) {
  thumbnails_.RedrawLevels(first, last);
  // The thumbnails repainted here: the model tells the view only of a changed description.
  if (isVisible()) RepaintThumbnails(first, std::min(last, thumbnails_.rowCount() - 1));
}

void LevelOverview::TilesChanged(int level, const TileMask& tiles) {
  thumbnails_.RedrawTiles(level, tiles);
  if (!isVisible()) return;
  // Only the changed tiles' pixels of the one thumbnail.
  const QRect cell = CellRect(level);
  if (!viewport()->rect().intersects(cell)) return;
  QRect dirty;
  for (int tile = 0; tile < TileCount; ++tile) {
    if (tiles[static_cast<std::size_t>(tile)]) dirty |= ThumbnailDelegate::TileRect(cell, tile);
  }
  viewport()->update(dirty);
}

int LevelOverview::LevelAt(const QPoint& at) const {
  LearnGrid();
  const QSize grid = gridSize();
  const QPoint inGrid = at + QPoint(horizontalOffset(), verticalOffset()) - firstCell_.topLeft();
  if (inGrid.x() < 0 || inGrid.y() < 0 || inGrid.x() >= columns_ * grid.width()) return -1;
  const int level = inGrid.y() / grid.height() * columns_ + inGrid.x() / grid.width();
  return level < thumbnails_.rowCount() ? level : -1;
}

void LevelOverview::paintEvent(QPaintEvent* event) {
  // A stroke's few tiles lie inside one thumbnail, which is drawn alone; the list's own painting
  // prepares every row it meets, which costs several times as much.
  const int level = LevelAt(event->rect().topLeft());
  if (level >= 0 && dropGap_ < 0) {
    const QRect thumbnail = ThumbnailDelegate::ThumbnailRect(CellRect(level));
    if (thumbnail.contains(event->rect())) {
      QPainter painter(viewport());
      ThumbnailDelegate::DrawThumbnail(&painter, thumbnail, thumbnails_, level);
      return;
    }
  }
  {
    // The viewport paints its own background (it is opaque, so that the stroke's path above
    // draws the tiles straight over what was there).
    QPainter background(viewport());
    background.fillRect(event->rect(), viewport()->palette().brush(viewport()->backgroundRole()));
  }
  delegate_.SetDirtyRect(event->rect());
  QListView::paintEvent(event);
  delegate_.SetDirtyRect({});
  if (dropGap_ < 0) return;
  QPainter painter(viewport());
  painter.fillRect(GapRect(dropGap_), palette().color(QPalette::Text));
}

void LevelOverview::Select(std::vector<int> levels, int current) {
  // The anchor stays where it is while the overview's own selecting moves the current level.
  selecting_ = true;
  document_.SetSelection(std::move(levels), current);
  selecting_ = false;
}

void LevelOverview::SelectRun(int first, int last, bool keepOthers) {
  std::vector<int> levels = keepOthers ? document_.SelectedLevels() : std::vector<int>{};
  for (int level = std::min(first, last); level <= std::max(first, last); ++level) {
    levels.push_back(level);
  }
  Select(std::move(levels), last);
}

void LevelOverview::ToggleLevel(int level) {
  const std::vector<int>& selected = document_.SelectedLevels();
  std::vector<int> levels = selected;
  if (!std::binary_search(selected.begin(), selected.end(), level)) {
    levels.push_back(level);
    Select(std::move(levels), level);
    return;
  }
  if (selected.size() == 1) return;  // the one level shown stays selected
  // Taken out of the selection; the current level, if it was this one, moves to the nearest
  // selected level after it, or else before it.
  std::erase(levels, level);
  int current = document_.CurrentLevel();
  if (current == level) {
    const auto after = std::upper_bound(levels.begin(), levels.end(), level);
    current = after != levels.end() ? *after : levels.back();
  }
  Select(std::move(levels), current);
}

void LevelOverview::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  const QModelIndex index = indexAt(event->position().toPoint());
  pressedLevel_ = -1;
  clickPending_ = false;
  if (!index.isValid() || event->button() != Qt::LeftButton) return;
  const int level = index.row();
  const std::vector<int>& selected = document_.SelectedLevels();
  const bool isSelected = std::binary_search(selected.begin(), selected.end(), level);
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  pressedAt_ = event->position().toPoint();
  if (modifiers & Qt::ShiftModifier) {
    SelectRun(anchor_, level, modifiers & Qt::ControlModifier);
  } else if (modifiers & Qt::ControlModifier) {
    anchor_ = level;
    if (isSelected && selected.size() > 1) {
      ToggleLevel(level);
      return;  // no drag of a level just taken out
    }
    if (!isSelected) ToggleLevel(level);
  } else if (isSelected && selected.size() > 1) {
    clickPending_ = true;
  } else {
    anchor_ = level;
    document_.SetCurrentLevel(level);
  }
  pressedLevel_ = level;
}

void LevelOverview::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void LevelOverview::mouseMoveEvent(QMouseEvent* event) {
  if (pressedLevel_ < 0 || !(event->buttons() & Qt::LeftButton)) return;
  dragAt_ = event->position().toPoint();
  if (!dragging_) {
    if ((dragAt_ - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return;
    dragging_ = true;
    clickPending_ = false;
    autoScroll_.start();
  }
  SetDropGap(GapAt(dragAt_));
}

void LevelOverview::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (dragging_) {
    const int gap = GapAt(event->position().toPoint());
    EndDrag();
    document_.MoveLevelsTo(gap);
  } else if (clickPending_) {
    // A click on one of several selected levels, not a drag: that level alone.
    anchor_ = pressedLevel_;
    document_.SetCurrentLevel(pressedLevel_);
  }
  clickPending_ = false;
  pressedLevel_ = -1;
}

void LevelOverview::EndDrag() {
  dragging_ = false;
  autoScroll_.stop();
  SetDropGap(-1);
}

int LevelOverview::GapAt(const QPoint& at) const {
  const int count = document_.LevelCount();
  const QPoint inside(std::max(at.x(), 0), at.y());
  QModelIndex index = indexAt(inside);
  if (index.isValid()) {
    return index.row() + (inside.x() > visualRect(index).center().x() ? 1 : 0);
  }
  // Past the end of a row: after its last thumbnail. Above or below every row: the first or the
  // last gap.
  for (int x = inside.x() - gridSize().width(); x >= 0 && !index.isValid();
       x -= gridSize().width()) {
    index = indexAt(QPoint(x, inside.y()));
  }
  if (index.isValid()) return index.row() + 1;
  return at.y() < 0 ? 0 : count;
}

QRect LevelOverview::GapRect(int gap) const {
  const int count = document_.LevelCount();
  if (count == 0) return {};
  // At the left edge of the level after the gap, or the right edge of the last level.
  const QRect cell = visualRect(thumbnails_.index(std::min(gap, count - 1)));
  const int x = gap < count ? cell.left() : cell.right() - 1;
  return {x, cell.top() + 2, 3, cell.height() - 4};
}

void LevelOverview::SetDropGap(int gap) {
  if (gap == dropGap_) return;
  if (dropGap_ >= 0) viewport()->update(GapRect(dropGap_));
  dropGap_ = gap;
  if (dropGap_ >= 0) viewport()->update(GapRect(dropGap_));
}

void LevelOverview::ScrollWhileDragging() {
  if (!dragging_) return;
  int by = 0;
  if (dragAt_.y() < AutoScrollMargin) {
    by = -verticalScrollBar()->singleStep();
  } else if (dragAt_.y() > viewport()->height() - AutoScrollMargin) {
    by = verticalScrollBar()->singleStep();
  }
  if (by == 0) return;
  verticalScrollBar()->setValue(verticalScrollBar()->value() + by);
  SetDropGap(-1);  // the old gap's place has moved
  SetDropGap(GapAt(dragAt_));
}

void LevelOverview::keyPressEvent(QKeyEvent* event) {
  SyncNow();  // the moves below start from the view's current index
  if (dragging_ && event->key() == Qt::Key_Escape) {
    EndDrag();
    pressedLevel_ = -1;
    return;
  }
  if (event->matches(QKeySequence::SelectAll)) {
    std::vector<int> every(static_cast<std::size_t>(document_.LevelCount()));
    std::iota(every.begin(), every.end(), 0);
    Select(std::move(every), document_.CurrentLevel());
    return;
  }
  if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
    if (DeleteRequested) DeleteRequested();
    return;
  }
  // Ctrl+Space adds the current item to the selection or takes it out, as Ctrl+click does.
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::ControlModifier) {
    if (currentIndex().isValid()) ToggleLevel(currentIndex().row());
    return;
  }
  CursorAction action;
  switch (event->key()) {
    case Qt::Key_Left:
      action = MoveLeft;
      break;
    case Qt::Key_Right:
      action = MoveRight;
      break;
    case Qt::Key_Up:
      action = MoveUp;
      break;
    case Qt::Key_Down:
      action = MoveDown;
      break;
    case Qt::Key_Home:
      action = MoveHome;
      break;
    case Qt::Key_End:
      action = MoveEnd;
      break;
    case Qt::Key_PageUp:
      action = MovePageUp;
      break;
    case Qt::Key_PageDown:
      action = MovePageDown;
      break;
    default:
      // Left to the window, so that its shortcuts and Tab work as everywhere else.
      QWidget::keyPressEvent(event);
      return;
  }
  const QModelIndex to = moveCursor(action, event->modifiers());
  if (!to.isValid()) return;
  if (event->modifiers() == Qt::ControlModifier) {
    // Ctrl moves the current item alone, as in every list: the selection and the level shown stay,
    // so that Ctrl+Space can pick levels that are not side by side.
    selectionModel()->setCurrentIndex(to, QItemSelectionModel::NoUpdate);
    scrollTo(to);
    return;
  }
  if (event->modifiers() & Qt::ShiftModifier) {
    SelectRun(anchor_, to.row(), false);
  } else {
    anchor_ = to.row();
    document_.SetCurrentLevel(to.row());
  }
}

void LevelOverview::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // Qt's list tells assistive technology that its new current item has the focus even when the
  // list has not: every change of level made elsewhere would move a screen reader into the list.
  if (hasFocus()) {
    QListView::currentChanged(current, previous);
  } else {
    QAbstractItemView::currentChanged(current, previous);
  }
}

void LevelOverview::keyboardSearch(const QString&) {
  // Typing goes nowhere: the selection is the document's, changed only as above.
}

}  // namespace quilvo
