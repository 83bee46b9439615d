#pragma once

#include <QAbstractListModel>
#include <QImage>
#include <QStyledItemDelegate>

#include <bitset>

#include "model/level_set.h"

namespace quilvo {

class PackDocument;

// The levels of the pack as a list, one row a level in order, for the overview. Each level's
// thumbnail is kept as 20 x 11 pixels, one a tile, in one image for the whole pack (up to 220 KB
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

}  // namespace quilvo
