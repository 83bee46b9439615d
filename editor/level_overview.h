#pragma once

#include <QAbstractListModel>
#include <QImage>
#include <QListView>
#include <QStyledItemDelegate>
#include <QTimer>

#include <bitset>
#include <functional>
#include <vector>

#include "model/level_set.h"

namespace quilvo {

class PackDocument;

// The levels of the pack as a list, one row a level in order, for the overview. Each level's
// thumbnail is kept as 20 x 11 pixels, one a tile, in one image for the whole pack (about 220 KB
// for 256 levels), so that a stroke changes only the pixels of its tiles. A row's text is the
// level's number counted from 1, which screen readers read as its name; its description is
// "blank" for a level with no painted tile. Changed thumbnails are no dataChanged: the overview
// repaints them itself, since a list view lays every row out again on dataChanged; a changed
// description is told by DescriptionsChanged.
class LevelThumbnails : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit LevelThumbnails(const PackDocument& document, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The pixels of every level, level i in rows 11 i to 11 i + 10.
  const QImage& Strip() const { return strip_; }
  static QRect StripRect(int level) { return {0, GridRows * level, GridColumns, GridRows}; }

  // Brought into step with the document: the number of levels, levels first..last redrawn, or
  // the tiles of one level. Rows are positions, so a change in the count adds or takes rows at the
  // end and the levels that moved are redrawn.
  void SetCount(int count);
  void RedrawLevels(int first, int last);
  void RedrawTiles(int level, const TileMask& tiles);

 signals:
  // The descriptions of rows first..last changed.
  void DescriptionsChanged(int first, int last);

 private:
  void Draw(int level, int tile);
  bool IsBlank(int level) const;
  // Whether the level's description changed.
  bool NoteBlankness(int level);

  const PackDocument& document_;
  QImage strip_;
  int count_ = 0;
  std::bitset<LevelSlotCount> blank_;  // what the description last said
};

// Draws a row as its thumbnail, the tiles four pixels square in the level's colours, with the
// number under it; a selected row on the selection's colour, the current one framed.
class ThumbnailDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  ThumbnailDelegate(const LevelThumbnails& thumbnails, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // The size of every row, for the font given; and where a row's tiles lie within it.
  static QSize CellSize(const QFontMetrics& metrics);
  static QRect ThumbnailRect(const QRect& cell);
  // A level's tiles, filling the thumbnail's rectangle.
  static void DrawThumbnail(QPainter* painter, const QRect& thumbnail,
                            const LevelThumbnails& thumbnails, int level);
  static QRect TileRect(const QRect& cell, int tile);
  // The part of the view being repainted, so that a repaint of a few tiles draws no text.
  void SetDirtyRect(const QRect& dirty) { dirty_ = dirty; }

 private:
  const LevelThumbnails& thumbnails_;
  QRect dirty_;
};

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
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyboardSearch(const QString& search) override;
  void updateGeometries() override;

 private:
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
