#pragma once

#include <QWidget>

#include <array>

#include "model/level_set.h"

namespace quilvo {

// The 220 bordered label cells of the grid. They are drawn by one widget, in index order so that
// where neighbours overlap the higher index lies on top. Geometry is in twips from the top-left
// corner of the window's client area.
class CellArray : public QWidget {
  Q_OBJECT

 public:
  // The cell block's own top-left corner and the cells' pitch and size, in twips.
  static constexpr int OriginTwips = 120;
  static constexpr int PitchTwips = 360;
  static constexpr int SizeTwips = 375;
  static constexpr int SpanWidthTwips = PitchTwips * (GridColumns - 1) + SizeTwips;
  static constexpr int SpanHeightTwips = PitchTwips * (GridRows - 1) + SizeTwips;
  static_assert(OriginTwips + SpanWidthTwips == 7335 && OriginTwips + SpanHeightTwips == 4095);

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

  double Left(int i) const { return OriginTwips + PitchTwips * (i % GridColumns); }
  double Top(int i) const { return OriginTwips + PitchTwips * (i / GridColumns); }
  double Width(int) const { return SizeTwips; }
  double Height(int) const { return SizeTwips; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect CellRect(int i) const;

  LevelTiles colours_;
  int outlined_ = -1;
};

}  // namespace quilvo
