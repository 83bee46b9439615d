// The outline of the tile under the pointer: the tile a press would paint.
#include <QImage>
#include <QPaintEvent>

#include "editor_fixture.h"

namespace quilvo::testing {
namespace {

class OutlineTest : public EditorTest {
 public:
  // Paint events of the cells, with the region each repaints.
  class PaintRecorder : public QObject {
   public:
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint)
        regions.push_back(static_cast<QPaintEvent*>(event)->region());
      return false;
    }
    std::vector<QRegion> regions;
  };
  // Cell i in the cells' own pixels, its border included.
  static QRect CellPixels(int i) { return {24 * (i % 20), 24 * (i / 20), 25, 25}; }
  void Hover(double x, double y) { Move(x, y, Qt::NoButton); }
  void HoverTile(int tile) { Hover(TileX(tile), TileY(tile)); }
};

// The outline follows the rule of a press: the tile a press would paint, and no tile of the ring or
// of the strips the ring shares with the interior.
TEST_F(OutlineTest, OutlinesTheTileAPressWouldPaintAndNoOther) {
  struct Case {
    const char* name;
    double x, y;  // overlay twips
    int tile;     // -1: no outline
  };
  const Case cases[] = {
      {"FirstInterior", TileX(21), TileY(21), 21},
      {"LastInterior", TileX(198), TileY(198), 198},
      {"RingCorner", TileX(0), TileY(0), -1},
      {"RingLeft", TileX(40), TileY(40), -1},
      {"RingRight", TileX(59), TileY(59), -1},
      {"RingBottom", TileX(210), TileY(210), -1},
      {"StripSharedWithTheRightRing", 6960 - 120, TileY(58), -1},
      {"JustInsideThatStrip", 6959 - 120, TileY(58), 58},
      {"OffTheGrid", -50, -50, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HoverTile(101);  // a tile outlined before
    Hover(c.x, c.y);
    EXPECT_EQ(cells->OutlinedTile(), c.tile);
  }
  EXPECT_TRUE(PaintedTiles().empty());  // hovering paints nothing
}

TEST_F(OutlineTest, FollowsAPressAndADragAndGoesWhenThePointerLeaves) {
  PressTile(45);
  EXPECT_EQ(cells->OutlinedTile(), 45);
  Move(TileX(47), TileY(47));
  EXPECT_EQ(cells->OutlinedTile(), 47);
  EXPECT_EQ(cells->BackColour(47), PaintedColour);  // the cell keeps its colour
  Release(TileX(47), TileY(47));
  EXPECT_EQ(cells->OutlinedTile(), 47);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(overlay, &leave);
  EXPECT_EQ(cells->OutlinedTile(), -1);
}

TEST_F(OutlineTest, IsALightFrameInsideTheBorderAndRepaintsOnlyTheTwoCells) {
  HoverTile(21);
  QApplication::processEvents();
  PaintRecorder recorder;
  cells->installEventFilter(&recorder);
  HoverTile(198);
  QApplication::processEvents();
  cells->removeEventFilter(&recorder);
  QRegion painted;
  for (const QRegion& r : recorder.regions) painted += r;
  EXPECT_EQ(painted, QRegion(CellPixels(21)) + QRegion(CellPixels(198)));

  // Cell 198 has its inside's outer pixels light; the border stays black and the rest is navy.
  PressTile(198);  // painted red, so that the frame is seen against both colours
  const QImage image = cells->grab().toImage();
  const QRect cell = CellPixels(198);
  const auto at = [&](int dx, int dy) {
    return image.pixelColor(cell.left() + dx, cell.top() + dy);
  };
  EXPECT_EQ(at(0, 0), QColor(Qt::black));
  EXPECT_EQ(at(1, 1), QColor(0xE0, 0xE0, 0xE0));
  EXPECT_EQ(at(12, 1), QColor(0xE0, 0xE0, 0xE0));
  EXPECT_EQ(at(23, 12), QColor(0xE0, 0xE0, 0xE0));
  EXPECT_EQ(at(12, 23), QColor(0xE0, 0xE0, 0xE0));
  EXPECT_EQ(at(2, 2), QColor(Qt::red));
  EXPECT_EQ(at(12, 12), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(CellPixels(21).topLeft() + QPoint(1, 1)), QColor(0, 0, 128));
}

}  // namespace
}  // namespace quilvo::testing
