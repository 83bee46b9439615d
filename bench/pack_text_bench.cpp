// The text form of the largest pack, both ways, and its picture.
#include <benchmark/benchmark.h>

#include "formats/level_picture.h"
#include "formats/pack_text.h"
#include "formats/png_file.h"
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

// The sheet of all 256 levels at the default size, 1,336 x 3,576 pixels, as a PNG file's bytes.
void BM_PackPictureAsPng(benchmark::State& state) {
  Bytes png;
  for (auto _ : state) {
    if (EncodePng(PackPicture(Pack()), png)) state.SkipWithError("not encoded");
    benchmark::DoNotOptimize(png);
  }
}
BENCHMARK(BM_PackPictureAsPng)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quilvo::bench
