// The drawing tools and the level transforms through the real window at the largest pack, each
// figure with the repaint it causes: a fill, a shape's preview following the pointer, each
// transform, and their undo.
#include <QAction>
#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <vector>

#include "bench_dialogs.h"
#include "editor/files/pack_files.h"
#include "editor/views/twips.h"
#include "editor/window/frm_main.h"
#include "model/tile_list.h"
#include "worst_case.h"

namespace quilvo::bench {
namespace {

constexpr int PackLast = 255;

// The 256-level checkerboard pack, opened and shown at level 0.
class ToolsWindow {
 public:
  ToolsWindow() {
    static const TempDir dir;
    static const std::filesystem::path pack = [] {
      const std::filesystem::path p = dir / "TOOLS.8xp";
      WritePackFile(p, WorstCasePack(PackLast));
      return p;
    }();
    window_ = std::make_unique<frmMain>(pack_.files, std::make_unique<BenchDialogs>());
    window_->show();
    window_->OpenFile(ToQString(pack));
    overlay_ = window_->findChild<QWidget*>(QStringLiteral("lblSelect"));
    if (overlay_ == nullptr || window_->Levels().LastLevelIndex() != PackLast) std::abort();
    Repaint();
  }

  static void Repaint() { QApplication::processEvents(); }
  PackDocument& Document() { return window_->Document(); }
  QUndoStack& Stack() { return Document().UndoStack(); }
  void Trigger(const char* action) {
    auto* found = window_->findChild<QAction*>(QString::fromLatin1(action));
    if (found == nullptr) {
      std::fprintf(stderr, "no action named %s\n", action);
      std::abort();
    }
    found->trigger();
  }

  // Mouse events on the overlay, at a point in its twips or at a tile's middle.
  void Mouse(QEvent::Type type, double x, double y, Qt::MouseButton button,
             Qt::MouseButtons buttons) {
    const QPointF at(x / TwipsPerPixel, y / TwipsPerPixel);
    QMouseEvent event(type, at, overlay_->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(overlay_, &event);
  }
  void Mouse(QEvent::Type type, int tile, Qt::MouseButton button, Qt::MouseButtons buttons) {
    Mouse(type, TileMiddleXTwips(tile), TileMiddleYTwips(tile), button, buttons);
  }
  void Press(int tile) { Mouse(QEvent::MouseButtonPress, tile, Qt::LeftButton, Qt::LeftButton); }
  void MoveTo(int tile) { Mouse(QEvent::MouseMove, tile, Qt::NoButton, Qt::LeftButton); }
  void MoveTo(double x, double y) { Mouse(QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton); }
  void Release(int tile) { Mouse(QEvent::MouseButtonRelease, tile, Qt::LeftButton, Qt::NoButton); }
  void Hover(int tile) { Mouse(QEvent::MouseMove, tile, Qt::NoButton, Qt::NoButton); }

 private:
  EditedPack pack_;  // outlives the window, as in the editor
  std::unique_ptr<frmMain> window_;
  QWidget* overlay_ = nullptr;
};

// A fill pressed on the middle of a blank level 0 paints all 162 interior tiles: the largest
// region there is. The undo after each is outside the timed region.
void BM_FillPressOnBlankLevel(benchmark::State& state) {
  ToolsWindow w;
  w.Trigger("clearLevelAction");
  w.Trigger("fillAction");
  w.Repaint();
  for (auto _ : state) {
    w.Press(TileAt(5, 9));
    w.Release(TileAt(5, 9));
    w.Repaint();
    state.PauseTiming();
    if (w.Document().CurrentTiles()[TileAt(9, 18)] != PaintedColour) state.SkipWithError("no fill");
    w.Stack().undo();
    w.Repaint();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FillPressOnBlankLevel)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The undo and the redo of that fill, each with its repaint.
void BM_UndoRedoFill(benchmark::State& state, bool redo) {
  ToolsWindow w;
  w.Trigger("clearLevelAction");
  w.Trigger("fillAction");
  w.Repaint();
  for (auto _ : state) {
    state.PauseTiming();
    w.Press(TileAt(5, 9));
    w.Release(TileAt(5, 9));
    if (redo) w.Stack().undo();
    w.Repaint();
    state.ResumeTiming();
    if (redo) {
      w.Stack().redo();
    } else {
      w.Stack().undo();
    }
    w.Repaint();
    state.PauseTiming();
    if (redo) w.Stack().undo();
    w.Repaint();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_UndoRedoFill, Undo, false)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_UndoRedoFill, Redo, true)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The interior tiles in the order a drag that sweeps the rows back and forth meets them: each move
// goes to the neighbouring tile.
std::vector<int> SweepOfTheInterior() {
  std::vector<int> tiles;
  for (int row = 1; row <= InteriorRows; ++row) {
    for (int k = 1; k <= InteriorColumns; ++k) {
      tiles.push_back(TileAt(row, row % 2 == 1 ? k : InteriorColumns + 1 - k));
    }
  }
  return tiles;
}

// A shape's preview as the pointer moves, the shape's first corner pressed on the interior's top
// left: each move takes its other end to the next tile of the sweep (moves within a tile change
// nothing and cost far less), or, with across set, from one far corner to the other, which
// changes the most cells.
void BM_PreviewMove(benchmark::State& state, const char* tool, bool across) {
  ToolsWindow w;
  w.Trigger(tool);
  w.Press(TileAt(1, 1));
  w.Repaint();
  const std::vector<int> sweep =
      across ? std::vector<int>{TileAt(9, 18), TileAt(9, 1), TileAt(1, 18)} : SweepOfTheInterior();
  std::size_t next = 0;
  for (auto _ : state) {
    w.MoveTo(sweep[next]);
    w.Repaint();
    next = (next + 1) % sweep.size();
  }
  w.Release(sweep[next]);
  if (w.Stack().count() != 1) state.SkipWithError("the shape was not drawn once");
}
BENCHMARK_CAPTURE(BM_PreviewMove, LineToTheNextTile, "lineAction", false)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PreviewMove, LineAcrossTheGrid, "lineAction", true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PreviewMove, RectangleToTheNextTile, "rectangleAction", false)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PreviewMove, RectangleAcrossTheGrid, "rectangleAction", true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The fill's preview following the pointer, no button held, between two tiles whose regions differ
// as much as they can: a cleared level 0 with one painted tile, so that each move takes the preview
// from the 161 blank tiles to the one painted and back, every cell of it repainted.
void BM_FillPreviewMove(benchmark::State& state) {
  ToolsWindow w;
  w.Trigger("clearLevelAction");
  w.Press(TileAt(5, 9));
  w.Release(TileAt(5, 9));
  w.Trigger("fillAction");
  w.Repaint();
  const int tiles[] = {TileAt(1, 1), TileAt(5, 9)};
  std::size_t next = 0;
  for (auto _ : state) {
    w.Hover(tiles[next]);
    w.Repaint();
    next = 1 - next;
  }
  if (w.Stack().count() != 2) state.SkipWithError("the hover changed the level");
}
BENCHMARK(BM_FillPreviewMove)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A drag of a shape as the stroke benchmark drags: from the interior's top left, 1,000 moves about
// four pixels apart that sweep the rows back and forth, each with its repaint, and the release.
// Most moves stay within a tile and leave the preview as it is; about one in six takes the
// shape's end to the next tile.
constexpr int DragMoves = 1000;
constexpr int MovesPerRow = 111;
static_assert(MovesPerRow * InteriorRows + 1 == DragMoves);

void BM_ShapeDrag(benchmark::State& state, const char* tool) {
  ToolsWindow w;
  w.Trigger(tool);
  const double left = OverlayColumnTwips(1) + 20;
  const double right = OverlayColumnTwips(GridColumns - 1) - 20;
  for (auto _ : state) {
    w.Press(TileAt(1, 1));
    w.Repaint();
    double x = left;
    double y = 0;
    for (int row = 1; row <= InteriorRows; ++row) {
      y = TileMiddleYTwips(TileAt(row, 0));
      for (int m = 0; m < MovesPerRow; ++m) {
        const double along = (right - left) * m / (MovesPerRow - 1);
        x = row % 2 == 1 ? left + along : right - along;
        w.MoveTo(x, y);
        w.Repaint();
      }
    }
    w.MoveTo(x, y + 20);
    w.Repaint();
    w.Mouse(QEvent::MouseButtonRelease, x, y + 20, Qt::LeftButton, Qt::NoButton);
    w.Repaint();
    state.PauseTiming();
    w.Stack().undo();
    w.Repaint();
    state.ResumeTiming();
  }
  state.counters["per_move"] = benchmark::Counter(
      DragMoves, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_ShapeDrag, Line, "lineAction")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ShapeDrag, Rectangle, "rectangleAction")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The whole line from corner to corner drawn at the release, and its undo.
void BM_LineRelease(benchmark::State& state, bool undo) {
  ToolsWindow w;
  w.Trigger("lineAction");
  for (auto _ : state) {
    state.PauseTiming();
    w.Press(TileAt(1, 1));
    w.MoveTo(TileAt(9, 18));
    w.Repaint();
    if (undo) {
      w.Release(TileAt(9, 18));
      w.Repaint();
    }
    state.ResumeTiming();
    if (undo) {
      w.Stack().undo();
    } else {
      w.Release(TileAt(9, 18));
    }
    w.Repaint();
    state.PauseTiming();
    if (!undo) w.Stack().undo();
    w.Repaint();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_LineRelease, Draw, false)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LineRelease, Undo, true)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Each transform of the Level menu on level 0, the checkerboard with one tile flipped so that no
// transform leaves it as it is: every interior tile moves and the grid repaints. With undo set, the
// transform is outside the timed region and its undo inside.
void BM_Transform(benchmark::State& state, const char* action, bool undo) {
  ToolsWindow w;
  w.Press(TileAt(1, 1));
  w.Release(TileAt(1, 1));
  w.Repaint();
  for (auto _ : state) {
    if (undo) state.PauseTiming();
    const int steps = w.Stack().index();
    w.Trigger(action);
    w.Repaint();
    if (undo) {
      state.ResumeTiming();
      w.Stack().undo();
      w.Repaint();
    }
    state.PauseTiming();
    if (w.Stack().index() != (undo ? steps : steps + 1)) state.SkipWithError("no step");
    state.ResumeTiming();
  }
}
#define QUILVO_TRANSFORM_BENCHMARKS(name, action)           \
  BENCHMARK_CAPTURE(BM_Transform, name, action, false)      \
      ->Unit(benchmark::kMicrosecond)                       \
      ->UseRealTime();                                      \
  BENCHMARK_CAPTURE(BM_Transform, Undo##name, action, true) \
      ->Unit(benchmark::kMicrosecond)                       \
      ->UseRealTime()
QUILVO_TRANSFORM_BENCHMARKS(ShiftUp, "shiftUpAction");
QUILVO_TRANSFORM_BENCHMARKS(ShiftDown, "shiftDownAction");
QUILVO_TRANSFORM_BENCHMARKS(ShiftLeft, "shiftLeftAction");
QUILVO_TRANSFORM_BENCHMARKS(ShiftRight, "shiftRightAction");
QUILVO_TRANSFORM_BENCHMARKS(MirrorLeftToRight, "mirrorLeftToRightAction");
QUILVO_TRANSFORM_BENCHMARKS(MirrorTopToBottom, "mirrorTopToBottomAction");
QUILVO_TRANSFORM_BENCHMARKS(RotateHalfTurn, "rotateHalfTurnAction");

// One transform of all 256 levels at once, as the document takes a selection of levels, and its
// undo: the most a transform can move.
void BM_TransformAllLevels(benchmark::State& state, bool undo) {
  ToolsWindow w;
  std::vector<int> all(PackLast + 1);
  std::iota(all.begin(), all.end(), 0);
  for (auto _ : state) {
    if (undo) state.PauseTiming();
    if (!w.Document().TransformLevels(all, LevelTransform::ShiftUp)) state.SkipWithError("no step");
    w.Repaint();
    if (undo) {
      state.ResumeTiming();
      w.Stack().undo();
      w.Repaint();
    }
  }
}
BENCHMARK_CAPTURE(BM_TransformAllLevels, Do, false)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_TransformAllLevels, Undo, true)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace quilvo::bench
