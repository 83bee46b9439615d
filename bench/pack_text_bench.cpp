// The text form and the Tiled map of the largest pack, both ways, a merge of it, and its picture.
#include <benchmark/benchmark.h>

#include "formats/level_picture.h"
#include "formats/pack_merge.h"
#include "formats/pack_text.h"
#include "formats/png_file.h"
#include "formats/tiled_map.h"
#include "worst_case.h"

namespace quilvo::bench {
namespace {

const LevelSet& Pack() {
  static const LevelSet pack = WorstCasePack();
  return pack;
}

void BM_PackToText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PackToText(Pack()));
}
BENCHMARK(BM_PackToText)->Unit(benchmark::kMicrosecond);

void BM_PackFromText(benchmark::State& state) {
  const std::string text = PackToText(Pack());
  for (auto _ : state) {
    PackTextResult read = PackFromText(text);
    if (!read.levels) {
      state.SkipWithError(read.error.c_str());
      break;
    }
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_PackFromText)->Unit(benchmark::kMicrosecond);

// The 256-level pack as a Tiled map, and back: what quilvo-pack's conversions spend in memory.
void BM_PackToTiledMap(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PackToTiledMap(Pack(), "levels1-tiles.png"));
}
BENCHMARK(BM_PackToTiledMap)->Unit(benchmark::kMicrosecond);

void BM_PackFromTiledMap(benchmark::State& state) {
  const std::string map = PackToTiledMap(Pack(), "levels1-tiles.png");
  for (auto _ : state) {
    TiledMapResult read = PackFromTiledMap(map);
    if (!read.levels) {
      state.SkipWithError(read.error.c_str());
      break;
    }
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_PackFromTiledMap)->Unit(benchmark::kMicrosecond);

// Two sides that changed different levels of the 256-level pack, merged.
void BM_MergePacks(benchmark::State& state) {
  LevelSet ours = Pack();
  LevelSet theirs = Pack();
  ours.SetTile(2, InteriorTile(40), FlippedColour(ours.GetTile(2, InteriorTile(40))));
  theirs.SetTile(199, InteriorTile(80), FlippedColour(theirs.GetTile(199, InteriorTile(80))));
  for (auto _ : state) benchmark::DoNotOptimize(MergePacks(&Pack(), ours, theirs));
}
BENCHMARK(BM_MergePacks)->Unit(benchmark::kMicrosecond);

// The sheet of all 256 levels at the default size, 1,336 x 3,576 pixels, as a PNG file's bytes.
void BM_PackPictureAsPng(benchmark::State& state) {
  Bytes png;
  for (auto _ : state) {
    if (EncodePng(PackPicture(Pack()), png)) state.SkipWithError("not encoded");
    benchmark::DoNotOptimize(png);
  }
}
BENCHMARK(BM_PackPictureAsPng)->Unit(benchmark::kMillisecond);

// The same sheet's encoding alone, drawn once: what Pack as PNG spends in the PNG writer.
void BM_EncodePackPng(benchmark::State& state) {
  const Picture sheet = PackPicture(Pack());
  Bytes png;
  for (auto _ : state) {
    if (EncodePng(sheet, png)) state.SkipWithError("not encoded");
    benchmark::DoNotOptimize(png);
  }
}
BENCHMARK(BM_EncodePackPng)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quilvo::bench
