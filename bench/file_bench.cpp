// The pack's bytes and file: writing, reading, and the same file read by TI's own file library.
#define restrict __restrict
#include <tifiles.h>
#undef restrict

#include <benchmark/benchmark.h>

#include "formats/level_pack.h"
#include "formats/variable_file.h"
#include "worst_case.h"

namespace quilvo::bench {
namespace {

const LevelSet& Pack() {
  static const LevelSet pack = WorstCasePack();
  return pack;
}

// The pack's file, written once for every reader.
const std::filesystem::path& PackFile() {
  static const TempDir dir;
  static const std::filesystem::path path = [] {
    const std::filesystem::path p = dir / "LEVELS1.8xp";
    WritePackFile(p, Pack());
    return p;
  }();
  return path;
}

void BM_EncodeLevelPack(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(EncodeLevelPack(Pack()));
}
BENCHMARK(BM_EncodeLevelPack)->Unit(benchmark::kMicrosecond);

// Includes the flush to disk that every save makes.
void BM_EncodeAndWriteVar(benchmark::State& state) {
  const TempDir dir;
  const std::filesystem::path path = dir / "LEVELS1.8xp";
  for (auto _ : state) {
    if (WriteVar(path, "LEVELS1.8xp", EncodeLevelPack(Pack()))) {
      state.SkipWithError("WriteVar failed");
      break;
    }
  }
}
BENCHMARK(BM_EncodeAndWriteVar)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_DecodeLevelPack(benchmark::State& state) {
  LoadedVariable loaded;
  if (ReadVar(PackFile(), loaded)) state.SkipWithError("ReadVar failed");
  LevelSet levels;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DecodeLevelPack(loaded.LoadedData(), levels));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DecodeLevelPack)->Unit(benchmark::kMicrosecond);

// The two readers of the file, like for like: from the path to the parsed variable in memory.
void BM_ReadVar(benchmark::State& state) {
  LoadedVariable loaded;
  for (auto _ : state) {
    if (ReadVar(PackFile(), loaded)) {
      state.SkipWithError("ReadVar failed");
      break;
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReadVar)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_TifilesReadRegular(benchmark::State& state) {
  const std::string path = PackFile().string();
  for (auto _ : state) {
    FileContent* content = tifiles_content_create_regular(CALC_TI83P);
    const int error = tifiles_file_read_regular(path.c_str(), content);
    benchmark::DoNotOptimize(content->entries);
    tifiles_content_delete_regular(content);
    if (error != 0) {
      state.SkipWithError("tifiles_file_read_regular failed");
      break;
    }
  }
}
BENCHMARK(BM_TifilesReadRegular)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What Open does with the file before the window shows it.
void BM_ReadVarAndDecode(benchmark::State& state) {
  LoadedVariable loaded;
  LevelSet levels;
  for (auto _ : state) {
    if (ReadVar(PackFile(), loaded) || !DecodeLevelPack(loaded.LoadedData(), levels)) {
      state.SkipWithError("reading the pack failed");
      break;
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReadVarAndDecode)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace quilvo::bench
