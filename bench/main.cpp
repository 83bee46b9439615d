#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#define restrict __restrict
#include <tifiles.h>
#undef restrict

// The window benchmarks run on Qt's offscreen platform unless another one is asked for.
int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The windows' settings and recovery copies go to folders of the run's own, never among the
  // user's, so that every run starts from the defaults.
  const QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
  qputenv("XDG_STATE_HOME", (home.path() + QStringLiteral("/state")).toLocal8Bit());
  QApplication app(argc, argv);
  tifiles_library_init();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  tifiles_library_exit();
  return 0;
}
