#include "editor/core/stroke_path.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "editor/core/layout.h"
#include "model/level_set.h"

namespace quilvo {

namespace {
constexpr int OverlayLeftTwips = OverlayBox.left;
constexpr int OverlayTopTwips = OverlayBox.top;

// On each axis the overlay's twips fall into bands: band 0 before the interior, bands 1..n - 1
// the interior columns (rows), band n past them. Band k holds the positions p with
// Bound(k - 1) < p <= Bound(k).
//
// A whole-twip position belongs to interior column c from the right edge of cell c - 1 (the strip
// the two share goes to c - 1) up to one twip before the right edge of cell c. The last column
// ends one twip before the left edge of cell 19: the strip it shares with the ring is the ring's,
// as for a press. In whole overlay twips that is First(c) .. First(c + 1) - 1. A real position
// rounds (half to even) into that range exactly when it lies in (First(c) - 0.5, First(c + 1) -
// 0.5]: First(c) is odd, so First(c) - 0.5 rounds down to the even First(c) - 1. Past the last
// column First is even, and First - 0.5 itself rounds up into the ring, so that bound is the
// double just below it.
constexpr int FirstWholeTwip(int band, int interiorBands, int overlayOrigin) {
  if (band == interiorBands + 1) return CellOriginTwips + CellPitchTwips * band - overlayOrigin;
  return CellOriginTwips + CellPitchTwips * (band - 1) + CellSizeTwips - overlayOrigin;
}

// Below every bound of the layout, 2^-40 is at most two steps between doubles.
constexpr double JustBelowHalf = 0x1p-40;

template <int InteriorBands, int OverlayOrigin>
constexpr std::array<double, InteriorBands + 1> Bounds() {
  std::array<double, InteriorBands + 1> bounds{};
  for (int k = 0; k <= InteriorBands; ++k) {
    const int first = FirstWholeTwip(k + 1, InteriorBands, OverlayOrigin);
    bounds[k] = first - 0.5 - (first % 2 == 0 ? JustBelowHalf : 0.0);
  }
  return bounds;
}

constexpr auto ColumnBounds = Bounds<InteriorColumns, OverlayLeftTwips>();
constexpr auto RowBounds = Bounds<InteriorRows, OverlayTopTwips>();

template <int InteriorBands, int OverlayOrigin>
constexpr bool FirstWholeTwipsAreOdd() {
  for (int band = 1; band <= InteriorBands; ++band) {
    if (FirstWholeTwip(band, InteriorBands, OverlayOrigin) % 2 == 0) return false;
  }
  return true;
}
static_assert(FirstWholeTwipsAreOdd<InteriorColumns, OverlayLeftTwips>() &&
              FirstWholeTwipsAreOdd<InteriorRows, OverlayTopTwips>());
// Window twips 495 .. 854 are column 1, 6615 .. 6959 column 18; rows alike up to 3719.
static_assert(ColumnBounds[0] == 495 - OverlayLeftTwips - 0.5 &&
              ColumnBounds[1] == 855 - OverlayLeftTwips - 0.5 &&
              ColumnBounds[17] == 6615 - OverlayLeftTwips - 0.5 &&
              ColumnBounds[18] == 6960 - OverlayLeftTwips - 0.5 - JustBelowHalf);
static_assert(RowBounds[0] == 495 - OverlayTopTwips - 0.5 &&
              RowBounds[9] == 3720 - OverlayTopTwips - 0.5 - JustBelowHalf);

template <std::size_t N>
int Band(const std::array<double, N>& bounds, double position) {
  return static_cast<int>(std::lower_bound(bounds.begin(), bounds.end(), position) -
                          bounds.begin());
}

// Farther than this, products of coordinates could overflow; nearer to 0 than Tiny, they could
// lose bits below the smallest double. Positions that near count as 0.
constexpr double Huge = 1e15;
constexpr double Tiny = 1e-90;

int Sign(double value) { return (value > 0) - (value < 0); }

// The sign of the exact sum of the terms, free of the rounding of adding them in turn. The terms
// are grown into an expansion (Shewchuk): parts that do not overlap, smallest first, whose exact
// sum is that of the terms so far; the largest nonzero part then has the sign of the sum.
template <std::size_t N>
int ExactSumSign(const std::array<double, N>& terms) {
  std::array<double, N> parts{};
  std::size_t count = 0;
  for (const double term : terms) {
    double q = term;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const double sum = q + parts[i];
      const double partOfSum = sum - q;
      const double error = (q - (sum - partOfSum)) + (parts[i] - partOfSum);
      if (error != 0) parts[kept++] = error;
      q = sum;
    }
    if (q != 0) parts[kept++] = q;
    count = kept;
  }
  return count == 0 ? 0 : parts[count - 1] > 0 ? 1 : -1;
}

// The sign of the cross product (b - a) x (c - a), computed exactly: which side of the line
// through a and b the point c lies on, or 0 when on it.
int Orientation(double ax, double ay, double bx, double by, double cx, double cy) {
  // Rounded first. The bound on its error is Shewchuk's: beyond it the sign is sure.
  constexpr double Epsilon = 0x1p-53;
  constexpr double ErrorBound = (3 + 16 * Epsilon) * Epsilon;
  const double left = (ax - cx) * (by - cy);
  const double right = (ay - cy) * (bx - cx);
  const double rounded = left - right;
  // Signs that differ leave nothing to cancel, and the rounding keeps each product's sign.
  if ((left > 0 && right <= 0) || (left < 0 && right >= 0) || left == 0) return Sign(rounded);
  if (std::abs(rounded) >= ErrorBound * (std::abs(left) + std::abs(right))) return Sign(rounded);

  // Near the line: (bx - ax)(cy - ay) - (by - ay)(cx - ax), multiplied out; each product is
  // split exactly into its rounded value and the rest.
  const std::array<std::array<double, 2>, 6> products = {
      {{bx, cy}, {-bx, ay}, {-ax, cy}, {-by, cx}, {by, ax}, {ay, cx}}};
  std::array<double, 12> terms{};
  for (std::size_t k = 0; k < products.size(); ++k) {
    const double p = products[k][0] * products[k][1];
    terms[2 * k] = p;
    terms[2 * k + 1] = std::fma(products[k][0], products[k][1], -p);
  }
  return ExactSumSign(terms);
}

bool Usable(double& position) {
  if (!(std::abs(position) <= Huge)) return false;
  if (std::abs(position) < Tiny) position = 0;
  return true;
}
}  // namespace

std::vector<int> StrokeTiles(double fromX, double fromY, double toX, double toY) {
  std::vector<int> tiles;
  if (!Usable(fromX) || !Usable(fromY) || !Usable(toX) || !Usable(toY)) return tiles;

  // The walk goes from band to band, one axis at a time, through the bands around the interior
  // too; each axis only moves one way.
  int column = Band(ColumnBounds, fromX);
  int row = Band(RowBounds, fromY);
  const int lastColumn = Band(ColumnBounds, toX);
  const int lastRow = Band(RowBounds, toY);
  const int stepX = Sign(toX - fromX);
  const int stepY = Sign(toY - fromY);
  const auto visit = [&] {
    if (column >= 1 && column <= InteriorColumns && row >= 1 && row <= InteriorRows) {
      tiles.push_back(GridColumns * row + column);
    }
  };

  visit();
  while (column != lastColumn || row != lastRow) {
    if (column == lastColumn) {
      row += stepY;
    } else if (row == lastRow) {
      column += stepX;
    } else {
      // The bounds to cross next. Moving up a band, the bound itself still belongs to this band
      // and the stroke leaves just after it; moving down, the bound is in the next band already.
      const double boundX = stepX > 0 ? ColumnBounds[column] : ColumnBounds[column - 1];
      const double boundY = stepY > 0 ? RowBounds[row] : RowBounds[row - 1];
      // Which bound the stroke reaches first follows from the side of the stroke on which the
      // corner where the two bounds meet lies.
      const int xFirst = Orientation(fromX, fromY, toX, toY, boundX, boundY) * stepX * stepY;
      if (xFirst > 0) {
        column += stepX;
      } else if (xFirst < 0) {
        row += stepY;
      } else if (stepX == stepY) {
        // Through the corner. Moving right and down it still lies in this cell, moving left and
        // up in the diagonal one already: no cell beside holds a point of the stroke.
        column += stepX;
        row += stepY;
      } else if (stepX < 0) {
        // Through the corner, moving left and down: the corner lies in the cell on the left,
        // which holds this one point of the stroke.
        column += stepX;
      } else {
        // Moving right and up: the corner lies in the cell above.
        row += stepY;
      }
    }
    visit();
  }
  return tiles;
}

}  // namespace quilvo
