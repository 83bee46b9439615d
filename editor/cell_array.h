#pragma once

#include <QWidget>

#include <array>

#include "editor/core/layout.h"
#include "model/level_set.h"

namespace quilvo {

// The 220 bordered label cells of the grid. They are drawn by one widget, in index order so that
// where neighbours overlap the higher index lies on top. Geometry is in twips from the top-left
// corner of the window's client area.
class CellArray : public QWidget {
  Q_OBJECT

 public:
  explicit CellArray(QWidget* parent);

  int Count() const { return TileCount; }
  TileColour BackColor(int i) const { return colours_[i]; }
  void SetBackColor(int i, TileColour colour);
  // Sets every cell at once, with one repaint.
  void SetBackColors(const LevelTiles& colours);

  // The cell drawn with a light frame inside its border, its colour unchanged, or -1 for none.
  // Moving the frame repaints only the cell it leaves and the cell it reaches.
  int OutlinedTile() const { return outlined_; }
  void SetOutlinedTile(int tile);

  double Left(int i) const { return CellLeftTwips(i); }
  double Top(int i) const { return CellTopTwips(i); }
  double Width(int) const { return CellSizeTwips; }
  double Height(int) const { return CellSizeTwips; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect CellRect(int i) const;

  LevelTiles colours_;
  int outlined_ = -1;
};

}  // namespace quilvo
