// Saving a 256-level pack with Ctrl+S, and the recovery copy of the same pack: the whole write, and
// the main thread's share of it. Ctrl+S writes on the main thread, so all of it is the main
// thread's; the recovery copy is written on a thread of its own, and the main thread only copies
// the pack and hands it over.
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench_dialogs.h"
#include "editor/files/pack_files.h"
#include "editor/files/recovery_keeper.h"
#include "editor/views/twips.h"
#include "editor/window/frm_main.h"
#include "worst_case.h"

namespace quilvo::bench {
namespace {

// The window with the largest pack opened from a file of its own, and one change made.
class SavingWindow {
 public:
  explicit SavingWindow(benchmark::State& state) {
    WritePackFile(dir_ / "LEVELS1.8xp", WorstCasePack(255));
    auto dialogs = std::make_unique<BenchDialogs>();
    dialogs_ = dialogs.get();
    window_ = std::make_unique<frmMain>(pack_.files, std::move(dialogs));
    window_->show();
    window_->OpenFile(ToQString(dir_ / "LEVELS1.8xp"));
    save_ = window_->findChild<QAction*>(QStringLiteral("f_Save"));
    overlay_ = window_->findChild<QWidget*>(QStringLiteral("lblSelect"));
    if (!save_ || !overlay_ || window_->Levels().LastLevelIndex() != 255) {
      state.SkipWithError("the pack was not opened");
    }
    Change();
  }

  // A click on a tile, flipping it: the pack has unsaved changes.
  void Change() {
    const QPointF at(TileMiddleXTwips(21) / TwipsPerPixel, TileMiddleYTwips(21) / TwipsPerPixel);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, overlay_->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(overlay_, &event);
    }
    QApplication::processEvents();
  }

  frmMain& Window() { return *window_; }
  PackFiles& Files() { return pack_.files; }
  QAction& Save() { return *save_; }
  int Messages() const { return dialogs_->messages; }

 private:
  TempDir dir_;
  BenchDialogs* dialogs_ = nullptr;
  EditedPack pack_;  // outlives the window, as in the editor
  std::unique_ptr<frmMain> window_;
  QAction* save_ = nullptr;
  QWidget* overlay_ = nullptr;
};

// Ctrl+S: the pack packed, written beside the file, synced, renamed over it and the folder synced,
// then the title's mark cleared and the window repainted. The main thread waits for all of it.
void BM_QuietSave(benchmark::State& state) {
  SavingWindow w(state);
  for (auto _ : state) {
    w.Save().trigger();
    QApplication::processEvents();
    state.PauseTiming();
    if (w.Window().isWindowModified() || w.Messages() != 0) state.SkipWithError("save failed");
    w.Change();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_QuietSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// The main thread's share of a recovery copy: the level set copied and handed to the store's
// thread. Each copy is let finish outside the timed part, so that none waits behind another.
void BM_RecoveryCopyHandOver(benchmark::State& state) {
  SavingWindow w(state);
  RecoveryKeeper& keeper = w.Files().Recovery();
  int written = 0;
  QObject::connect(&keeper, &RecoveryKeeper::CopyWritten, [&] { ++written; });
  for (auto _ : state) {
    keeper.WriteCopyNow();
    state.PauseTiming();
    const int expected = written + 1;
    while (written < expected) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RecoveryCopyHandOver)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The whole recovery write as the user's work waits on it: from the hand-over to the copy on disk
// (packed, written to a temporary file, synced, renamed, the folder synced) and reported back.
void BM_RecoveryWrite(benchmark::State& state) {
  SavingWindow w(state);
  RecoveryKeeper& keeper = w.Files().Recovery();
  QEventLoop loop;
  QObject::connect(&keeper, &RecoveryKeeper::CopyWritten, &loop, &QEventLoop::quit);
  QObject::connect(&keeper, &RecoveryKeeper::CopyFailed, [&] {
    state.SkipWithError("the copy could not be written");
    loop.quit();
  });
  for (auto _ : state) {
    keeper.WriteCopyNow();
    loop.exec();
  }
}
BENCHMARK(BM_RecoveryWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quilvo::bench
