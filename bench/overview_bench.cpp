// The level overview at the largest pack, through the real window: Open and a stroke's moves with
// the overview shown and hidden, the commands on 100 selected levels, a drag of 100 thumbnails,
// the reload of a file another program changed, and the overview's memory. Each action's time
// includes processing the events it leaves behind, so its repaint is counted.
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>

#include "bench_dialogs.h"
#include "editor/files/pack_files.h"
#include "editor/views/level_overview.h"
#include "editor/window/frm_main.h"
#include "worst_case.h"

namespace quilvo::bench {
namespace {

constexpr int FullPackLast = 255;
constexpr int Selected = 100;

const std::filesystem::path& FullPack() {
  static const TempDir dir;
  static const std::filesystem::path path = [] {
    const std::filesystem::path p = dir / "FULL.8xp";
    WritePackFile(p, WorstCasePack(FullPackLast));
    return p;
  }();
  return path;
}

// A shown window with the 256-level pack opened, the overview shown or hidden.
class OverviewWindow {
 public:
  OverviewWindow(benchmark::State& state, bool overviewShown) : state_(state) {
    auto dialogs = std::make_unique<BenchDialogs>();
    dialogs->open = FileChoice{ToQString(FullPack()), "FULL.8xp"};
    window_ = std::make_unique<frmMain>(pack_.files, std::move(dialogs));
    window_->show();
    if (!overviewShown) Find<QDockWidget>("levelOverviewDock")->hide();
    overview = Find<LevelOverview>("levelOverview");
    open = Find<QAction>("f_Open");
    undo = Find<QAction>("undoAction");
    remove = Find<QAction>("deleteLevelAction");
    Open();
    if (Document().LevelCount() != FullPackLast + 1) state.SkipWithError("pack not opened");
  }

  static void Repaint() { QApplication::processEvents(); }
  void Open() {
    open->trigger();
    Repaint();
  }
  PackDocument& Document() { return window_->Document(); }
  PackFiles& Files() { return pack_.files; }
  frmMain& Window() { return *window_; }
  void Pause() { state_.PauseTiming(); }
  void Resume() { state_.ResumeTiming(); }

  // Mouse events on a widget, at a point in its pixels.
  static void Mouse(QWidget* to, QEvent::Type type, QPointF at, Qt::MouseButton button,
                    Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, to->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
  }
  QWidget* Overlay() { return Find<QWidget>("lblSelect"); }

  LevelOverview* overview = nullptr;
  QAction* open = nullptr;
  QAction* undo = nullptr;
  QAction* remove = nullptr;

 private:
  template <typename T>
  T* Find(const char* name) {
    T* found = window_->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
      std::fprintf(stderr, "no control named %s\n", name);
      std::abort();
    }
    return found;
  }

  benchmark::State& state_;
  EditedPack pack_;  // outlives the window, as in the editor
  std::unique_ptr<frmMain> window_;
};

// Opened while another level is shown, so that every cell, every thumbnail and the overview's
// place change.
void BM_OpenOverview(benchmark::State& state) {
  OverviewWindow w(state, state.range(0) != 0);
  for (auto _ : state) {
    w.Pause();
    w.Document().SetCurrentLevel(FullPackLast);
    w.Repaint();
    w.Resume();
    w.Open();
  }
}
BENCHMARK(BM_OpenOverview)
    ->ArgName("overview_shown")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A stroke along the interior's first row, each move entering the next tile, which it paints: the
// thumbnail of level 0 changes with every move. The next stroke's press finds the first tile in
// the other colour, so that every stroke paints all 18 tiles again.
void BM_StrokeMoveWithThumbnail(benchmark::State& state) {
  OverviewWindow w(state, state.range(0) != 0);
  QWidget* overlay = w.Overlay();
  const auto at = [](int tile) {
    return QPointF(TileMiddleXTwips(tile) / double(TwipsPerPixel),
                   TileMiddleYTwips(tile) / double(TwipsPerPixel));
  };
  constexpr int First = GridColumns + 1;
  for (auto _ : state) {
    OverviewWindow::Mouse(overlay, QEvent::MouseButtonPress, at(First), Qt::LeftButton,
                          Qt::LeftButton);
    w.Repaint();
    for (int tile = First + 1; tile < First + InteriorColumns; ++tile) {
      OverviewWindow::Mouse(overlay, QEvent::MouseMove, at(tile), Qt::NoButton, Qt::LeftButton);
      w.Repaint();
    }
    OverviewWindow::Mouse(overlay, QEvent::MouseButtonRelease, at(First + InteriorColumns - 1),
                          Qt::LeftButton, Qt::NoButton);
    w.Repaint();
  }
  // A press and 17 moves, each changing one tile.
  state.counters["per_move"] = benchmark::Counter(
      InteriorColumns, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StrokeMoveWithThumbnail)
    ->ArgName("overview_shown")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

std::vector<int> Run(int first, int count) {
  std::vector<int> levels(static_cast<std::size_t>(count));
  std::iota(levels.begin(), levels.end(), first);
  return levels;
}

// Delete of levels 100..199, and its undo, which puts every one back.
void BM_DeleteSelectedLevels(benchmark::State& state) {
  const bool timeUndo = state.range(0) != 0;
  OverviewWindow w(state, true);
  for (auto _ : state) {
    w.Pause();
    w.Document().SetSelection(Run(100, Selected), 100);
    w.Repaint();
    if (timeUndo) {
      w.remove->trigger();
      w.Repaint();
      w.Resume();
      w.undo->trigger();
      w.Repaint();
    } else {
      w.Resume();
      w.remove->trigger();
      w.Repaint();
    }
    w.Pause();
    if (w.Document().LevelCount() != FullPackLast + 1 - (timeUndo ? 0 : Selected)) {
      state.SkipWithError("delete failed");
    }
    w.Open();
    w.Resume();
  }
}
BENCHMARK(BM_DeleteSelectedLevels)
    ->ArgName("undo")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Levels 5..104 dragged by the thumbnail of level 5 to the front of the pack, with the mouse: a
// press, two moves and the release that drops them.
void BM_DragSelectedLevels(benchmark::State& state) {
  OverviewWindow w(state, true);
  LevelOverview* view = w.overview;
  QWidget* viewport = view->viewport();
  for (auto _ : state) {
    w.Pause();
    w.Document().SetSelection(Run(5, Selected), 5);
    view->scrollTo(view->model()->index(0, 0));
    w.Repaint();
    const QPoint from = view->visualRect(view->model()->index(5, 0)).center();
    const QPoint to = view->visualRect(view->model()->index(0, 0)).topLeft() + QPoint(3, 20);
    w.Resume();
    OverviewWindow::Mouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    OverviewWindow::Mouse(viewport, QEvent::MouseMove, from + QPoint(20, 0), Qt::NoButton,
                          Qt::LeftButton);
    OverviewWindow::Mouse(viewport, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    OverviewWindow::Mouse(viewport, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    w.Repaint();
    w.Pause();
    if (w.Document().UndoStack().count() != 1 || w.Document().CurrentLevel() != 0) {
      state.SkipWithError("drag failed");
    }
    w.Open();
    w.Resume();
  }
}
BENCHMARK(BM_DragSelectedLevels)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 256-level pack's file rewritten by another program with every interior inverted, and back,
// with nothing unsaved: from the watch's report to the pack reloaded, as one step, and shown with
// its thumbnails. The watch's wait for the file to settle is not counted.
void BM_SilentReload(benchmark::State& state) {
  OverviewWindow w(state, true);
  w.Window().activateWindow();
  if (!QTest::qWaitForWindowActive(&w.Window())) state.SkipWithError("window not active");
  const LevelSet packs[2] = {WorstCasePack(FullPackLast), [] {
                               LevelSet inverted = WorstCasePack(FullPackLast);
                               for (int j = 0; j <= FullPackLast; ++j) {
                                 inverted.SetLevel(j, InvertedLevel(inverted.Level(j)));
                               }
                               return inverted;
                             }()};
  using Clock = std::chrono::steady_clock;
  Clock::time_point told;
  QObject::connect(&w.Files(), &PackFiles::FileChangedOutside, [&told] { told = Clock::now(); });
  int round = 0;
  for (auto _ : state) {
    WritePackFile(FullPack(), packs[++round % 2]);
    const int steps = w.Document().UndoStack().index();
    const Clock::time_point until = Clock::now() + std::chrono::seconds(5);
    while (w.Document().UndoStack().index() == steps && Clock::now() < until) {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    w.Repaint();
    const Clock::time_point done = Clock::now();
    if (w.Document().UndoStack().index() != steps + 1 || w.Document().IsModified()) {
      state.SkipWithError("not reloaded");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(done - told).count());
  }
}
BENCHMARK(BM_SilentReload)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

// The heap an overview of its own holds for the 256-level pack once shown and painted: its model
// with the thumbnails, the list and the layout of its rows.
void BM_OverviewMemory(benchmark::State& state) {
  OverviewWindow w(state, true);
  for (auto _ : state) {
    const std::size_t before = mallinfo2().uordblks;
    auto* overview = new LevelOverview(w.Document(), nullptr);
    overview->resize(overview->sizeHint());
    overview->show();
    w.Repaint();
    const std::size_t after = mallinfo2().uordblks;
    state.counters["heap_MB"] = static_cast<double>(after - before) / 1e6;
    delete overview;
  }
}
BENCHMARK(BM_OverviewMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace quilvo::bench
