#pragma once

#include <QWidget>

#include <array>

#include "editor/core/layout.h"
#include "model/level_set.h"

namespace quilvo {

// The 220 bordered label cells of the grid. They are drawn by one widget, in index order so that
// where neighbours overlap the higher index lies on top. Geometry is in twips from the top-left
// corner of the level area, shown at the zoom given (a pitch in pixels, layout.h).
class CellArray : public QWidget {
  Q_OBJECT

 public:
  explicit CellArray(QWidget* parent);

  int Count() const { return TileCount; }
  TileColour BackColour(int i) const { return colours_[i]; }
  void SetBackColour(int i, TileColour colour);
  // Sets every cell at once, with one repaint.
  void SetBackColours(const LevelTiles& colours);
  // Sets the cells of the tiles given, repainting those cells; when many change, one repaint of
  // the rectangle around them.
  void SetBackColours(const LevelTiles& colours, const TileMask& which);

  // The cell drawn with a light frame inside its border, its colour unchanged, or -1 for none.
  // Moving the frame repaints only the cell it leaves and the cell it reaches.
  int OutlinedTile() const { return outlined_; }
  void SetOutlinedTile(int tile);

  // The tiles of a shape being drawn, shown in a lighter shade of the colour they will take, over
  // their own colours, which stay as they are; an empty set shows none. Repaints only the cells
  // whose look changes.
  void SetPreview(const TileMask& tiles, TileColour colour);
  // A preview of tiles of both colours at once, as a stamp's: painted those of one set, blank
  // those of the other (which do not overlap).
  void SetPreview(const TileMask& painted, const TileMask& blank);
  const TileMask& Preview() const { return preview_; }
  TileColour PreviewColour() const { return previewColour_; }
  // The selected tiles, outlined where the selection meets tiles outside it: a dashed frame of
  // black and white inside those cells' edges, plain on either colour. An empty set shows none.
  void SetSelection(const TileMask& tiles);
  const TileMask& Selection() const { return selection_; }
  // Places and sizes the cells at a zoom (layout.h); the twips stay as they are.
  void SetZoom(int zoom);

  double Left(int i) const { return CellLeftTwips(i); }
  double Top(int i) const { return CellTopTwips(i); }
  double Width(int) const { return CellSizeTwips; }
  double Height(int) const { return CellSizeTwips; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect CellRect(int i) const;
  // Repaints those cells: each on its own when they are few, else the rectangle around them.
  void RepaintCells(const TileMask& cells);

  LevelTiles colours_;
  int outlined_ = -1;
  // The dashed frame of the selection over the cells painted.
  void PaintSelection(QPainter& painter, int border) const;

  TileMask preview_;
  TileMask previewBlank_;  // those of preview_ shown blank whatever previewColour_ says
  TileMask selection_;
  TileColour previewColour_ = PaintedColour;
  int zoom_ = ActualSizeZoom;
};

}  // namespace quilvo
