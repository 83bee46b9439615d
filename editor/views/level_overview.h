#pragma once

#include <QListView>
#include <QTimer>

#include <functional>
#include <vector>

#include "editor/views/level_thumbnails.h"
#include "model/level_set.h"

namespace quilvo {

class PackDocument;

// The list of thumbnails in the Levels dock. The document's selection is its selection: a click
// shows a level, Shift+click and Ctrl+click select a run or several, and dragging selected
// thumbnails moves their levels to the gap where they are dropped; the arrow keys, Home, End,
// PgUp and PgDn move through it (with Shift, selecting), Ctrl+A selects every level and Delete
// asks to delete the selected ones.
class LevelOverview : public QListView {
  Q_OBJECT

 public:
  LevelOverview(PackDocument& document, QWidget* parent);

  // Told when the Delete key asks to delete the selected levels, which the window does so that a
  // refusal gives its message.
  std::function<void()> DeleteRequested;

  LevelThumbnails& Thumbnails() { return thumbnails_; }
  QSize sizeHint() const override;
  void doItemsLayout() override;
  // The gap a drag would drop at, while one goes on (0..level count), or -1.
  int DropGap() const { return dropGap_; }
  // Where a level's thumbnail lies in the viewport, from the grid as last laid out; as visualRect
  // says, without asking every row's size.
  QRect CellRect(int level) const;
  // The level whose cell of the grid holds a point of the viewport, or -1.
  int LevelAt(const QPoint& at) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyboardSearch(const QString& search) override;
  void updateGeometries() override;

 private:
  // Adds a level to the selection, showing it, or takes it out; the only selected level stays.
  void ToggleLevel(int level);
  // The view's selection and current index brought into step with the document's, soon or now.
  void ScheduleSync();
  void SyncNow();
  void SyncSelection();
  void ShowCurrent();
  // The width that shows so many columns of thumbnails beside the scroll bar.
  int ColumnsWidth(int columns) const;
  void DescriptionsChanged(int first, int last);
  void LevelsChanged(int first, int last);
  // Repaints the thumbnails of levels first..last that are in view.
  void RepaintThumbnails(int first, int last);
  void TilesChanged(int level, const TileMask& tiles);
  // The gap nearest a point of the viewport: before the level under it or the one after.
  int GapAt(const QPoint& at) const;
  QRect GapRect(int gap) const;
  void SetDropGap(int gap);
  void ScrollWhileDragging();
  void EndDrag();
  void Select(std::vector<int> levels, int current);
  // Selects first..last (either way round), with the selection as it was when keepOthers, and
  // last current.
  void SelectRun(int first, int last, bool keepOthers);

  PackDocument& document_;
  LevelThumbnails thumbnails_;
  ThumbnailDelegate delegate_;
  bool syncPending_ = false;
  bool selecting_ = false;
  int anchor_ = 0;  // where a Shift selection starts
  // A press on a level among several selected: the selection waits for the release, since the
  // press may start a drag of them all.
  int pressedLevel_ = -1;
  bool clickPending_ = false;
  QPoint pressedAt_;
  bool dragging_ = false;
  int dropGap_ = -1;
  QPoint dragAt_;
  QTimer autoScroll_;
  void LearnGrid() const;
  mutable bool gridKnown_ = false;
  mutable int columns_ = 1;
  mutable QRect firstCell_;  // the first thumbnail's place, unscrolled
};

}  // namespace quilvo
