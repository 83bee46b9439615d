#include "editor/core/stroke_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace quilvo {
namespace {

// Overlay twips of a position given in window twips; the overlay lies at 120, 120.
constexpr double W(double windowTwips) { return windowTwips - 120; }

constexpr int Tile(int column, int row) { return 20 * row + column; }

std::vector<int> Reversed(std::vector<int> tiles) {
  std::reverse(tiles.begin(), tiles.end());
  return tiles;
}

std::vector<int> Range(int first, int last, int step) {
  std::vector<int> tiles;
  for (int t = first; step > 0 ? t <= last : t >= last; t += step) tiles.push_back(t);
  return tiles;
}

// Strokes in window twips.
struct StrokeCase {
  const char* name;
  double fromX, fromY, toX, toY;
  std::vector<int> tiles;
};

TEST(StrokeTiles, ListsEveryTileTheStrokeCrossesInOrder) {
  const StrokeCase cases[] = {
      {"Horizontal", 500, 600, 1300, 600, {21, 22, 23}},
      {"HorizontalAcrossTheWindow", 0, 600, 7400, 600, Range(21, 38, 1)},
      {"Vertical", 600, 0, 600, 4000, Range(21, 181, 20)},
      // Column 1 up to y 2536, where the stroke crosses into column 2 within row 6.
      {"Steep", 600, 500, 1000, 3700, {21, 41, 61, 81, 101, 121, 122, 142, 162, 182}},
      {"Shallow", 500, 600, 3700, 1000, {21, 22, 23, 24, 25, 26, 46, 47, 48, 49}},
      // x = y passes every corner where four cells meet; a corner belongs to the cell above and
      // to the left, so no cell beside the diagonal holds a point of the stroke.
      {"DiagonalThroughCorners", 500, 500, 3700, 3700, Range(21, 189, 21)},
      // x + y = 4589 passes corners too, going down to the left: each corner belongs to the cell
      // on the left of the one the stroke comes from, so that cell is touched at one point.
      {"AntiDiagonalThroughCorners",
       4089,
       500,
       500,
       4089,
       {30, 29, 49, 48, 68, 67, 87, 86, 106, 105, 125, 124, 144, 143, 163, 162, 182}},
      {"EndingOnACorner", 600, 600, 854.5, 854.5, {21}},
      {"GrazingACornerDownToTheLeft", 1209, 500, 500, 1209, {22, 21, 41}},
      {"JustMissingACorner", 1209, 500.01, 500, 1209.01, {22, 42, 41}},
      // Column 1 ends at 854 and 854.5 rounds to it; 855 begins column 2.
      {"AlongTheLastHalfTwipOfColumn1", 854.5, 500, 854.5, 3700, Range(21, 181, 20)},
      {"AlongTheFirstTwipOfColumn2", 855, 500, 855, 3700, Range(22, 182, 20)},
      {"AlongAStripTwoCellsShare", 850, 500, 850, 3700, Range(21, 181, 20)},
      {"AlongTheTopRingsStrip", 400, 494.5, 7000, 494.5, {}},
      {"AlongRow1sFirstTwip", 400, 495, 1000, 495, {21, 22}},
      {"AlongTheLeftRingsStrip", 485, 400, 485, 4000, {}},
      {"AlongColumn18sLastTwip", 6959.4, 3000, 6959.4, 4000, {158, 178, 198}},
      {"AlongTheStripColumn18SharesWithTheRing", 6959.5, 400, 6959.5, 4000, {}},
      {"AlongTheRightRing", 6960.6, 400, 6960.6, 4000, {}},
      {"AlongRow9sLastTwip", 6000, 3719.4, 7000, 3719.4, {196, 197, 198}},
      {"AlongTheStripRow9SharesWithTheRing", 6000, 3720, 7000, 3720, {}},
      {"AlongTheBottomRing", 400, 3720.6, 7000, 3720.6, {}},
      {"FromTheRingIntoTheGrid", 300, 600, 1000, 600, {21, 22}},
      {"InAndOutThroughTheRing", 480, 480, 1300, 1300, {21, 42, 63}},
      {"CuttingTheGridsCorner", 6000, 100, 7300, 1400, {37, 38, 58}},
      {"PassingTheGridsCorner", 6600, 100, 7500, 1000, {}},
      {"FarOutside", -20000, -20000, 30000, -100, {}},
      {"AcrossFromFarAway", -1e14, 600, 1e14, 600, Range(21, 38, 1)},
      {"ZeroLengthOnATile", 600, 600, 600, 600, {21}},
      {"ZeroLengthOnTheLastTile", 6959, 3719, 6959, 3719, {198}},
      {"ZeroLengthOnTheRingsCornerStrip", 6960, 3720, 6960, 3720, {}},
      {"ZeroLengthOnTheRing", 490, 600, 490, 600, {}},
  };
  for (const StrokeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StrokeTiles(W(c.fromX), W(c.fromY), W(c.toX), W(c.toY)), c.tiles);
    EXPECT_EQ(StrokeTiles(W(c.toX), W(c.toY), W(c.fromX), W(c.fromY)), Reversed(c.tiles));
  }
}

// Strokes that pass a corner (overlay 734.5, 734.5) closer than rounding can tell: above it by
// 5e-16 twips, and below it by 1.3e-14, as exact rational arithmetic finds.
TEST(StrokeTiles, TellsTheSideOfACornerExactly) {
  EXPECT_EQ(StrokeTiles(0x1.b7946f06f063fp+8, 0x1.f53c272b51c8fp+8, 0x1.7c18d9ad493b8p+9,
                        0x1.79694af7a373ep+9),
            (std::vector<int>{21, 22, 42}));
  EXPECT_EQ(StrokeTiles(0x1.9addf2ebf7ceep+8, 0x1.da689719af1fbp+8, 0x1.66bf43d85a062p+10,
                        0x1.445d2b4110015p+10),
            (std::vector<int>{21, 41, 42, 43, 63}));
}

TEST(StrokeTiles, PositionsThatAreNotNumbersGiveNoTiles) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(StrokeTiles(nan, 500, 600, 600).empty());
  EXPECT_TRUE(StrokeTiles(500, 500, 600, inf).empty());
  EXPECT_TRUE(StrokeTiles(-inf, 500, inf, 500).empty());
}

// The oracle: the hit test's rule on many points of the stroke. Cells carry the band outside the
// interior on each side too (column 0 or 19, row 0 or 10), so that every cell is convex and two
// points in one cell have nothing else between them.
struct Cell {
  int column, row;
  bool operator==(const Cell&) const = default;
};

int ColumnOf(int px) { return px < 495 ? 0 : px >= 6960 ? 19 : (px - 135) / 360; }
int RowOf(int py) { return py < 495 ? 0 : py >= 3720 ? 10 : (py - 135) / 360; }

Cell CellAt(double x, double y) {
  // Whole twips, half to even as the hit test rounds, then window twips.
  const int px = static_cast<int>(std::nearbyint(x)) + 120;
  const int py = static_cast<int>(std::nearbyint(y)) + 120;
  return {ColumnOf(px), RowOf(py)};
}

class SampledStroke {
 public:
  SampledStroke(double x0, double y0, double x1, double y1) : x0_(x0), y0_(y0), x1_(x1), y1_(y1) {}

  std::vector<int> Tiles() {
    constexpr int Samples = 4096;
    cells_ = {At(0)};
    for (int i = 1; i <= Samples; ++i) {
      const double t0 = double(i - 1) / Samples, t1 = double(i) / Samples;
      Refine(t0, At(t0), t1, At(t1));
    }
    std::vector<int> tiles;
    for (const Cell& c : cells_) {
      if (c.column >= 1 && c.column <= 18 && c.row >= 1 && c.row <= 9) {
        tiles.push_back(Tile(c.column, c.row));
      }
    }
    return tiles;
  }

 private:
  Cell At(double t) const {
    return t == 1 ? CellAt(x1_, y1_) : CellAt(x0_ + t * (x1_ - x0_), y0_ + t * (y1_ - y0_));
  }

  // Appends the cells after c0 up to c1, halving the interval until they are neighbours in time.
  void Refine(double t0, Cell c0, double t1, Cell c1) {
    if (c0 == c1) return;
    const double mid = (t0 + t1) / 2;
    if (mid <= t0 || mid >= t1) {
      cells_.push_back(c1);
      return;
    }
    const Cell cm = At(mid);
    Refine(t0, c0, mid, cm);
    Refine(mid, cm, t1, c1);
  }

  double x0_, y0_, x1_, y1_;
  std::vector<Cell> cells_;
};

TEST(StrokeTiles, AgreesWithTheHitTestOnEveryPointOfRandomStrokes) {
  std::mt19937 random(20240611);
  std::uniform_real_distribution<double> x(-600, 7600), y(-600, 4300), nearby(-60, 60);
  std::uniform_int_distribution<int> halfTwipX(-1200, 15200), halfTwipY(-1200, 8600);
  for (int k = 0; k < 3000; ++k) {
    double x0 = x(random), y0 = y(random), x1 = x(random), y1 = y(random);
    switch (k % 3) {
      case 1:  // a mouse move: a short step
        x1 = x0 + nearby(random);
        y1 = y0 + nearby(random);
        break;
      case 2:  // along one axis, on whole and half twips, so bounds are met exactly
        x0 = halfTwipX(random) / 2.0;
        y0 = halfTwipY(random) / 2.0;
        if (k % 2 == 0) {
          x1 = x0;
        } else {
          y1 = y0;
        }
        break;
      default:
        break;
    }
    SCOPED_TRACE(testing::Message()
                 << "stroke " << k << " from " << x0 << ", " << y0 << " to " << x1 << ", " << y1);
    EXPECT_EQ(StrokeTiles(x0, y0, x1, y1), SampledStroke(x0, y0, x1, y1).Tiles());
  }
}

// On whole and half twips many strokes pass exactly through corners, where no sampling can find
// a tile touched at one point; a stroke and its reverse must still touch the same tiles.
TEST(StrokeTiles, AStrokeAndItsReverseTouchTheSameTiles) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> halfTwipX(-1200, 15200), halfTwipY(-1200, 8600);
  std::uniform_int_distribution<int> cells(-20, 20);
  for (int k = 0; k < 3000; ++k) {
    const double x0 = halfTwipX(random) / 2.0, y0 = halfTwipY(random) / 2.0;
    // Every other stroke is at 45 degrees, so that it meets corners whenever it meets one.
    const double dx = 360.0 * cells(random) + (k % 2 == 0 ? 0 : halfTwipX(random) / 2.0);
    const double dy = k % 2 == 0 ? (cells(random) > 0 ? dx : -dx) : halfTwipY(random) / 2.0;
    SCOPED_TRACE(testing::Message()
                 << "stroke " << k << " from " << x0 << ", " << y0 << " by " << dx << ", " << dy);
    EXPECT_EQ(StrokeTiles(x0, y0, x0 + dx, y0 + dy),
              Reversed(StrokeTiles(x0 + dx, y0 + dy, x0, y0)));
  }
}

}  // namespace
}  // namespace quilvo
