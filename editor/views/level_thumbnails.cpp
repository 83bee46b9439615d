/*
 * Keeps a picture of the pack as one image with a pixel per tile, and draws list rows from slices
 * of it. Document changes come in through the model's count and redraw calls, which read the tiles
 * back from the document, write their pixels and signal when a level turns blank or stops being
 * so. The delegate only reads that image, enlarging a level's slice when its row is painted.
 * Redraws ignore levels beyond the model's row count, so the count must be raised before added
 * levels are redrawn.
 */
#include "editor/views/level_thumbnails.h"

#include <QPainter>

#include <algorithm>

#include "editor/document/pack_document.h"
#include "editor/views/tile_colours.h"

namespace quilvo {

namespace {
// A thumbnail's tile, in pixels, and the room around the thumbnail and its number.
constexpr int TilePixels = 4;
constexpr QSize ThumbnailSize(GridColumns* TilePixels, GridRows* TilePixels);
constexpr int SideRoom = 6;
constexpr int TopRoom = 5;
constexpr int NumberGap = 2;
constexpr int BottomRoom = 4;
}  // namespace

LevelThumbnails::LevelThumbnails(const PackDocument& document, QObject* parent)
    : QAbstractListModel(parent),
      document_(document),
      strip_(GridColumns, GridRows * LevelSlotCount, QImage::Format_RGB32) {
  // Not filled: the document tells of every level that comes in, whose rows are drawn then, so
  // the pages of the others are never touched and the strip takes memory as the pack grows, not
  // 220 KB at start-up.
  blank_.set();
  // Set without announcing inserted rows, since no view can be attached during construction.
  count_ = document.LevelCount();
}

int LevelThumbnails::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : count_;
}

QVariant LevelThumbnails::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count_) return {};
  switch (role) {
    case Qt::DisplayRole:
      return QString::number(index.row() + 1);
    case Qt::AccessibleDescriptionRole:
      return IsBlank(index.row()) ? tr("blank") : QString();
    case Qt::ToolTipRole:
      return tr("Level %1").arg(index.row() + 1);
    default:
      return {};
  }
}

Qt::ItemFlags LevelThumbnails::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

bool LevelThumbnails::IsBlank(int level) const {
  const LevelTiles& tiles = document_.Levels().Level(level);
  return std::all_of(tiles.begin(), tiles.end(),
                     [](TileColour colour) { return colour == BlankColour; });
}

// With 20 columns and 11 rows a level, tile 45 of level 2 is the pixel at x = 45 % 20 = 5, y = 22
// + 45 / 20 = 24.
void LevelThumbnails::Draw(int level, int tile) {
  strip_.setPixel(tile % GridColumns, GridRows * level + tile / GridColumns,
                  ScreenRgb(document_.Levels().GetTile(level, tile)));
}

// Compares with the remembered state and overwrites it, so a change is reported once: a caller
// that gets true must signal it, as a second call returns false.
bool LevelThumbnails::NoteBlankness(int level) {
  const bool blank = IsBlank(level);
  if (blank_[static_cast<std::size_t>(level)] == blank) return false;
  blank_[static_cast<std::size_t>(level)] = blank;
  return true;
}

// The count changes between the begin and end calls, as Qt requires of a model. Going from 3
// levels to 5 announces rows 3 to 4. No pixels are drawn here.
void LevelThumbnails::SetCount(int count) {
  if (count > count_) {
    beginInsertRows({}, count_, count - 1);
    count_ = count;
    endInsertRows();
  } else if (count < count_) {
    beginRemoveRows({}, count, count_ - 1);
    count_ = count;
    endRemoveRows();
  }
}

void LevelThumbnails::RedrawLevels(int first, int last) {
  last = std::min(last, count_ - 1);
  if (first < 0 || first > last) return;
  // An empty range until a level is noted. If only levels 3 and 5 of 2..6 change, one signal
  // covers 3..5, including the unchanged 4.
  int firstNoted = last + 1;
  int lastNoted = -1;
  for (int level = first; level <= last; ++level) {
    const LevelTiles& tiles = document_.Levels().Level(level);
    for (int row = 0; row < GridRows; ++row) {
      // The cast relies on the strip's 32-bit format. A QImage copy of the strip still held
      // elsewhere would make scanLine copy the whole image first.
      auto* line = reinterpret_cast<QRgb*>(strip_.scanLine(GridRows * level + row));
      for (int column = 0; column < GridColumns; ++column) {
        line[column] = ScreenRgb(tiles[static_cast<std::size_t>(GridColumns * row + column)]);
      }
    }
    if (NoteBlankness(level)) {
      firstNoted = std::min(firstNoted, level);
      lastNoted = level;
    }
  }
  if (firstNoted <= lastNoted) emit DescriptionsChanged(firstNoted, lastNoted);
}

void LevelThumbnails::RedrawTiles(int level, const TileMask& tiles) {
  if (level < 0 || level >= count_) return;
  for (int tile = 0; tile < TileCount; ++tile) {
    if (tiles[static_cast<std::size_t>(tile)]) Draw(level, tile);
  }
  // Blankness is judged over the whole level, since clearing the masked tiles may leave others
  // painted.
  if (NoteBlankness(level)) emit DescriptionsChanged(level, level);
}

ThumbnailDelegate::ThumbnailDelegate(const LevelThumbnails& thumbnails, QObject* parent)
    : QStyledItemDelegate(parent), thumbnails_(thumbnails) {}

QSize ThumbnailDelegate::CellSize(const QFontMetrics& metrics) {
  return {ThumbnailSize.width() + 2 * SideRoom,
          TopRoom + ThumbnailSize.height() + NumberGap + metrics.height() + BottomRoom};
}

QRect ThumbnailDelegate::ThumbnailRect(const QRect& cell) {
  return {cell.topLeft() + QPoint(SideRoom, TopRoom), ThumbnailSize};
}

// Must agree with ThumbnailRect and the fourfold enlargement: tile 45 in a cell at (0, 0) starts
// at x = 6 + 4 * 5 = 26, y = 5 + 4 * 2 = 13.
QRect ThumbnailDelegate::TileRect(const QRect& cell, int tile) {
  return {cell.left() + SideRoom + TilePixels * (tile % GridColumns),
          cell.top() + TopRoom + TilePixels * (tile / GridColumns), TilePixels, TilePixels};
}

void ThumbnailDelegate::DrawThumbnail(QPainter* painter, const QRect& thumbnail,
                                      const LevelThumbnails& thumbnails, int level) {
  // One pixel a tile, drawn four times as large without smoothing, so the tiles stay sharp.
  const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
  painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter->drawImage(thumbnail, thumbnails.Strip(), LevelThumbnails::StripRect(level));
  painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

QSize ThumbnailDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  return CellSize(option.fontMetrics);
}

void ThumbnailDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  const QRect cell = option.rect;
  const bool selected = option.state & QStyle::State_Selected;
  const QPalette::ColorGroup group =
      option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
  if (selected) {
    painter->fillRect(cell.adjusted(1, 1, -1, -1),
                      option.palette.color(group, QPalette::Highlight));
  }
  const QRect thumbnail = ThumbnailRect(cell);
  DrawThumbnail(painter, thumbnail, thumbnails_, index.row());

  // QRect's bottom is its last row of pixels, hence the extra 1: in a cell at y = 0 the thumbnail
  // covers 5..48 and the number starts at 51.
  const QRect number(cell.left(), thumbnail.bottom() + 1 + NumberGap, cell.width(),
                     option.fontMetrics.height());
  // A null dirty rectangle means no limit is known, so the number is drawn.
  if (dirty_.isNull() || dirty_.intersects(number)) {
    painter->setPen(
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    painter->drawText(number, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
  }
  if (option.state & QStyle::State_HasFocus) {
    // The current level, framed in the text's colour so that it shows on the selection's.
    painter->setPen(
        QPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text), 1,
             Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    // A one-pixel pen draws a pixel beyond the rectangle's right and bottom, so 3 there and 2 at
    // the left and top leave equal margins.
    painter->drawRect(cell.adjusted(2, 2, -3, -3));
  }
}

}  // namespace quilvo
