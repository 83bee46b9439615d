#include <QTest>

#include <limits>

#include "editor_fixture.h"

namespace quilvo::testing {
namespace {

class PaintingTest : public EditorTest {};

struct HitCase {
  double x, y;  // overlay twips
  int tile;     // -1: nothing is painted
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ")"; }

class HitTest : public EditorTest, public ::testing::WithParamInterface<HitCase> {};

// A left press on a blank level paints exactly the tile under the pointer.
TEST_P(HitTest, PaintsTheTileUnderThePress) {
  const HitCase& c = GetParam();
  Press(c.x, c.y);
  EXPECT_EQ(PaintedTiles(), c.tile < 0 ? std::vector<int>{} : std::vector<int>{c.tile});
  ExpectCellsShowCurrentLevel();
}

// Window twips (px, py) are overlay twips plus 120. The ring's tiles, and the one-pixel strips
// they share with the interior, are never painted.
INSTANTIATE_TEST_SUITE_P(
    WindowTwips, HitTest,
    ::testing::Values(HitCase{480 - 120, 480 - 120, -1}, HitCase{494 - 120, 494 - 120, -1},
                      HitCase{495 - 120, 495 - 120, 21}, HitCase{500 - 120, 500 - 120, 21},
                      HitCase{840 - 120, 1000 - 120, 41}, HitCase{855 - 120, 1000 - 120, 42},
                      HitCase{480 - 120, 1000 - 120, -1}, HitCase{494 - 120, 1000 - 120, -1},
                      HitCase{495 - 120, 1000 - 120, 41}, HitCase{6959 - 120, 1000 - 120, 58},
                      HitCase{6960 - 120, 1000 - 120, -1}, HitCase{1000 - 120, 494 - 120, -1},
                      HitCase{1000 - 120, 495 - 120, 22}, HitCase{1000 - 120, 3719 - 120, 182},
                      HitCase{1000 - 120, 3720 - 120, -1}, HitCase{6959 - 120, 3719 - 120, 198},
                      HitCase{6960 - 120, 3720 - 120, -1}, HitCase{6961 - 120, 3720 - 120, -1},
                      HitCase{479 - 120, 1000 - 120, -1}, HitCase{0, 0, -1},
                      HitCase{7000, 3900, -1}));

// Exact halves go to the even whole twip; points far outside the 16-bit range hit nothing. These
// come straight through the overlay's notification, as the toolkit reports twips.
TEST_F(PaintingTest, RoundsHalfTwipsToEvenAndRejectsFarPoints) {
  const HitCase cases[] = {
      {734.5, 1000, 41},   {735.5, 1000, 42},
      {374.5, 1000, -1},   {375.5, 1000, 41},
      {1000, 374.5, -1},   {1000, 375.5, 22},
      {32647.4, 1000, -1}, {-40000, 1000, -1},
      {1e12, 1e12, -1},    {std::numeric_limits<double>::quiet_NaN(), 1000, -1},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c));
    overlay->MouseDown(1, 0, c.x, c.y);
    EXPECT_EQ(PaintedTiles(), c.tile < 0 ? std::vector<int>{} : std::vector<int>{c.tile});
    if (c.tile >= 0) overlay->MouseDown(1, 0, c.x, c.y);  // clear it again for the next case
  }
}

TEST_F(PaintingTest, AFastDragPaintsEveryTileItPasses) {
  // One report every 50 pixels along row 1, then a diagonal jump down to the far corner.
  PressTile(21);
  for (double x = TileX(21) + 750; x < TileX(38); x += 750) Move(x, TileY(21));
  Move(TileX(38), TileY(38));
  Move(TileX(198), TileY(198));
  std::vector<int> expected;
  for (int tile = 21; tile <= 38; ++tile) expected.push_back(tile);
  for (const int tile : {58, 78, 98, 118, 138, 158, 178, 198}) expected.push_back(tile);
  EXPECT_EQ(PaintedTiles(), expected);
  EXPECT_EQ(window->Document().UndoStack().count(), 1);
  ExpectCellsShowCurrentLevel();
}

TEST_F(PaintingTest, SideButtonsDoNothing) {
  for (const Qt::MouseButton side : {Qt::BackButton, Qt::ForwardButton}) {
    Press(TileX(30), TileY(30), side);
    Move(TileX(31), TileY(31), side);
  }
  EXPECT_TRUE(PaintedTiles().empty());
}

TEST_F(PaintingTest, ALeftDragCarriesThePressedTilesNewColour) {
  PressTile(22);  // paints 22
  Release(TileX(22), TileY(22));
  PressTile(21);
  for (const int tile : {22, 23, 43}) Move(TileX(tile), TileY(tile));
  Release(TileX(43), TileY(43));
  EXPECT_EQ(PaintedTiles(), (std::vector<int>{21, 22, 23, 43}));
  ExpectCellsShowCurrentLevel();

  PressTile(23);  // painted: this stroke clears
  Move(TileX(22), TileY(22));
  Move(TileX(24), TileY(24));  // already blank, stays blank
  EXPECT_EQ(PaintedTiles(), (std::vector<int>{21, 43}));
  ExpectCellsShowCurrentLevel();
}

TEST_F(PaintingTest, OnlyMovesWithTheLeftButtonAlonePaint) {
  struct Case {
    Qt::MouseButton pressed;
    Qt::MouseButtons heldWhileMoving;
    std::vector<int> painted;
  };
  const Case cases[] = {
      {Qt::RightButton, Qt::RightButton, {41}},
      {Qt::MiddleButton, Qt::MiddleButton, {41}},
      {Qt::LeftButton, Qt::LeftButton | Qt::RightButton, {41}},
      {Qt::LeftButton, Qt::NoButton, {41}},
      {Qt::LeftButton, Qt::LeftButton, {41, 42, 43}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.painted.size());
    EditorHarness fresh;
    fresh.PressTile(41, c.pressed);
    fresh.Move(TileX(42), TileY(42), c.heldWhileMoving);
    fresh.Move(TileX(43), TileY(43), c.heldWhileMoving);
    EXPECT_EQ(fresh.PaintedTiles(), c.painted);
    fresh.ExpectCellsShowCurrentLevel();
  }
}

TEST_F(PaintingTest, AStrokeThatBeganOffTheTilesPaintsNothing) {
  Press(0, 0);  // the overlay's corner, outside the editable area
  Move(TileX(21), TileY(21));
  Move(TileX(22), TileY(22));
  EXPECT_TRUE(PaintedTiles().empty());

  // The same after a stroke on the tiles: the press off them ends it.
  PressTile(50);
  Release(TileX(50), TileY(50));
  Press(100, 100);
  Move(TileX(51), TileY(51));
  EXPECT_EQ(PaintedTiles(), (std::vector<int>{50}));
}

TEST_F(PaintingTest, RealMouseEventsFromQTestPaint) {
  // Pixel (40, 40) of the overlay is twip 600: tile 21.
  QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
  QTest::mouseMove(overlay, QPoint(64, 40));
  QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(64, 40));
  QTest::mouseMove(overlay, QPoint(88, 40));
  EXPECT_EQ(PaintedTiles(), (std::vector<int>{21, 22}));
  ExpectCellsShowCurrentLevel();
}

TEST_F(PaintingTest, PaintingWritesTheCurrentLevelOnly) {
  QTest::mouseClick(add, Qt::LeftButton);
  PressTile(100 + 1);
  EXPECT_EQ(levels().CurrentLevel(), 1);
  EXPECT_EQ(PaintedTiles(), (std::vector<int>{101}));
  scroller->setValue(0);
  EXPECT_TRUE(PaintedTiles().empty());
  ExpectCellsShowCurrentLevel();
}

}  // namespace
}  // namespace quilvo::testing
