// The drawing tools' shapes and the level transforms, in the core alone: what each tool's press,
// each preview's move and each transform costs before the window paints anything.
#include <benchmark/benchmark.h>

#include "model/level_drawing.h"
#include "model/level_transforms.h"
#include "worst_case.h"

namespace quilvo::bench {
namespace {

// A level of the largest pack, painted in a checkerboard.
const LevelTiles& CheckerboardLevel() {
  static const LevelTiles level = WorstCasePack().Level(0);
  return level;
}

// The largest region a fill can take.
void BM_FillWholeBlankInterior(benchmark::State& state) {
  const LevelTiles level = BlankLevel();
  for (auto _ : state) benchmark::DoNotOptimize(FillTiles(level, TileAt(5, 9)));
}
BENCHMARK(BM_FillWholeBlankInterior)->Unit(benchmark::kNanosecond);

// A line from corner to corner of the interior, the longest there is: what a line preview's move
// computes.
void BM_LineAcrossTheGrid(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LineTiles(TileAt(1, 1), TileAt(9, 18)));
}
BENCHMARK(BM_LineAcrossTheGrid)->Unit(benchmark::kNanosecond);

// The rectangle over the whole interior, its outline (50 tiles) and its area (162).
void BM_RectangleOverTheInterior(benchmark::State& state) {
  const bool filled = state.range(0) != 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RectangleTiles(TileAt(1, 1), TileAt(9, 18), filled));
  }
}
BENCHMARK(BM_RectangleOverTheInterior)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

template <typename Transform>
void TransformBenchmark(benchmark::State& state, Transform transform) {
  for (auto _ : state) benchmark::DoNotOptimize(transform(CheckerboardLevel()));
}

void BM_ShiftUp(benchmark::State& state) {
  TransformBenchmark(state,
                     [](const LevelTiles& t) { return ShiftedLevel(t, ShiftDirection::Up); });
}
void BM_ShiftDown(benchmark::State& state) {
  TransformBenchmark(state,
                     [](const LevelTiles& t) { return ShiftedLevel(t, ShiftDirection::Down); });
}
void BM_ShiftLeft(benchmark::State& state) {
  TransformBenchmark(state,
                     [](const LevelTiles& t) { return ShiftedLevel(t, ShiftDirection::Left); });
}
void BM_ShiftRight(benchmark::State& state) {
  TransformBenchmark(state,
                     [](const LevelTiles& t) { return ShiftedLevel(t, ShiftDirection::Right); });
}
void BM_MirrorLeftToRight(benchmark::State& state) {
  TransformBenchmark(state, MirroredLeftToRight);
}
void BM_MirrorTopToBottom(benchmark::State& state) {
  TransformBenchmark(state, MirroredTopToBottom);
}
void BM_RotateHalfATurn(benchmark::State& state) { TransformBenchmark(state, RotatedHalfTurn); }
BENCHMARK(BM_ShiftUp)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_ShiftDown)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_ShiftLeft)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_ShiftRight)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_MirrorLeftToRight)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_MirrorTopToBottom)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_RotateHalfATurn)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace quilvo::bench
