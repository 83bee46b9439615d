// Every user action through the real window, each including the repaint it causes: after the
// action the pending events are processed, which paints and flushes the window.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench_dialogs.h"
#include "editor/files/pack_files.h"
#include "editor/views/twips.h"
#include "editor/window/frm_main.h"
#include "formats/level_text.h"
#include "worst_case.h"

namespace quilvo::bench {
namespace {

// The largest pack, the largest that still takes another level, and a small one, whose scroll
// bar's handle is long.
constexpr int FullPackLast = 255;
constexpr int AddablePackLast = MaxLevelIndex - 1;
constexpr int SmallPackLast = 15;

const std::filesystem::path& PackFile(int lastLevelIndex) {
  static const TempDir dir;
  static const std::filesystem::path full = [] {
    const std::filesystem::path p = dir / "FULL.8xp";
    WritePackFile(p, WorstCasePack(FullPackLast));
    return p;
  }();
  static const std::filesystem::path addable = [] {
    const std::filesystem::path p = dir / "ADDABLE.8xp";
    WritePackFile(p, WorstCasePack(AddablePackLast));
    return p;
  }();
  static const std::filesystem::path small = [] {
    const std::filesystem::path p = dir / "SMALL.8xp";
    WritePackFile(p, WorstCasePack(SmallPackLast));
    return p;
  }();
  return lastLevelIndex == FullPackLast ? full : lastLevelIndex == SmallPackLast ? small : addable;
}

// Counts the paint events of the cells, to show that a figure holds the repaint.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

// A shown window with the pack opened and painted, and its controls found by name.
class EditorWindow {
 public:
  EditorWindow(benchmark::State& state, int lastLevelIndex) : state_(state) {
    auto dialogs = std::make_unique<BenchDialogs>();
    dialogs_ = dialogs.get();
    const std::filesystem::path& pack = PackFile(lastLevelIndex);
    dialogs_->open = FileChoice{ToQString(pack), ToQString(pack.filename())};
    dialogs_->save = FileChoice{ToQString(saveDir_ / "LEVELS1.8xp"), "LEVELS1.8xp"};
    window_ = std::make_unique<frmMain>(pack_.files, std::move(dialogs));
    window_->show();
    cells = Find<QWidget>("lblLevel");
    overlay = Find<QWidget>("lblSelect");
    scroller = Find<QScrollBar>("lvlScroller");
    add = Find<QPushButton>("cmdAdd");
    remove = Find<QPushButton>("cmdDelete");
    caption = Find<QLineEdit>("LevelCaption");
    open = Find<QAction>("f_Open");
    saveAs = Find<QAction>("saveAsAction");
    undo = Find<QAction>("undoAction");
    redo = Find<QAction>("redoAction");
    duplicate = Find<QAction>("duplicateLevelAction");
    moveLater = Find<QAction>("moveLaterAction");
    paste = Find<QAction>("pasteLevelAction");
    Repaint();
    Open();
    if (window_->Levels().LastLevelIndex() != lastLevelIndex)
      state.SkipWithError("pack not opened");
    cells->installEventFilter(&counter_);
  }
  ~EditorWindow() {
    state_.counters["cell_paints"] =
        benchmark::Counter(counter_.paints - untimedPaints_, benchmark::Counter::kAvgIterations);
  }

  // Setting up the next iteration, outside the timed region and its paint count.
  void Pause() {
    state_.PauseTiming();
    pausedAt_ = counter_.paints;
  }
  void Resume() {
    untimedPaints_ += counter_.paints - pausedAt_;
    state_.ResumeTiming();
  }

  static void Repaint() { QApplication::processEvents(); }
  void Open() {
    open->trigger();
    Repaint();
  }
  const LevelSet& Levels() const { return window_->Levels(); }
  int Messages() const { return dialogs_->messages; }

  // Mouse events on the overlay, at a point in the overlay's twips.
  void Mouse(QEvent::Type type, double x, double y, Qt::MouseButton button,
             Qt::MouseButtons buttons) {
    const QPointF at(x / TwipsPerPixel, y / TwipsPerPixel);
    QMouseEvent event(type, at, overlay->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(overlay, &event);
  }

  QWidget* cells = nullptr;
  QWidget* overlay = nullptr;
  QScrollBar* scroller = nullptr;
  QPushButton* add = nullptr;
  QPushButton* remove = nullptr;
  QLineEdit* caption = nullptr;
  QAction* open = nullptr;
  QAction* saveAs = nullptr;
  QAction* undo = nullptr;
  QAction* redo = nullptr;
  QAction* duplicate = nullptr;
  QAction* moveLater = nullptr;
  QAction* paste = nullptr;
  QUndoStack& Stack() { return window_->Document().UndoStack(); }
  frmMain& Window() { return *window_; }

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
  TempDir saveDir_;
  PaintCounter counter_;
  BenchDialogs* dialogs_ = nullptr;
  EditedPack pack_;  // outlives the window, as in the editor
  std::unique_ptr<frmMain> window_;
  int pausedAt_ = 0;
  int untimedPaints_ = 0;
};

// Save As walks the scroll bar through all 256 levels, packs them and writes the file to disk.
void BM_SaveAs(benchmark::State& state) {
  EditorWindow w(state, FullPackLast);
  for (auto _ : state) {
    w.saveAs->trigger();
    w.Repaint();
  }
  if (w.Messages() != 0 || w.scroller->value() != FullPackLast) state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveAs)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opened while another level and caption are shown, so that every cell and the caption change.
void BM_Open(benchmark::State& state) {
  EditorWindow w(state, FullPackLast);
  for (auto _ : state) {
    w.Pause();
    w.scroller->setValue(1);
    w.caption->setText(QString());
    w.Repaint();
    w.Resume();
    w.Open();
  }
  if (w.Messages() != 0 || w.Levels().CurrentLevel() != 0) state.SkipWithError("open failed");
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond)->UseRealTime();

// At 256 levels Add is refused with a message.
void BM_AddRefused(benchmark::State& state) {
  EditorWindow w(state, FullPackLast);
  for (auto _ : state) {
    QTest::mouseClick(w.add, Qt::LeftButton);
    w.Repaint();
  }
  if (w.Levels().LastLevelIndex() != FullPackLast) state.SkipWithError("add was not refused");
}
BENCHMARK(BM_AddRefused)->Unit(benchmark::kMillisecond)->UseRealTime();

// The most levels moved by an Add that is taken: level 0 of the largest pack that takes one.
void BM_AddAtLevel0(benchmark::State& state) {
  EditorWindow w(state, AddablePackLast);
  for (auto _ : state) {
    QTest::mouseClick(w.add, Qt::LeftButton);
    w.Repaint();
    w.Pause();
    if (w.Levels().LastLevelIndex() != AddablePackLast + 1) state.SkipWithError("add failed");
    w.Open();
    w.Resume();
  }
}
BENCHMARK(BM_AddAtLevel0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every level after level 0 moves down one.
void BM_DeleteAtLevel0(benchmark::State& state) {
  EditorWindow w(state, FullPackLast);
  for (auto _ : state) {
    QTest::mouseClick(w.remove, Qt::LeftButton);
    w.Repaint();
    w.Pause();
    if (w.Levels().LastLevelIndex() != FullPackLast - 1) state.SkipWithError("delete failed");
    w.Open();
    w.Resume();
  }
}
BENCHMARK(BM_DeleteAtLevel0)->Unit(benchmark::kMillisecond)->UseRealTime();

// One step to the neighbouring level, which differs in every interior tile.
void BM_ScrollStep(benchmark::State& state) {
  EditorWindow w(state, FullPackLast);
  for (auto _ : state) {
    w.scroller->setValue(w.scroller->value() == 0 ? 1 : 0);
    w.Repaint();
  }
}
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same step in a pack of 16 levels, whose scroll bar's handle is 16 times as long: the scroll
// bar's painting costs the same whatever its handle's length.
void BM_ScrollStepSmallPack(benchmark::State& state) {
  EditorWindow w(state, SmallPackLast);
  for (auto _ : state) {
    w.scroller->setValue(w.scroller->value() == 0 ? 1 : 0);
    w.Repaint();
  }
}
BENCHMARK(BM_ScrollStepSmallPack)->Unit(benchmark::kMillisecond)->UseRealTime();

// With Fit to Window, the window resized by the user from one size to another, by a drag's last
// step or by maximising: the level area takes the zoom that fills it, and is laid out and painted.
void BM_FitToWindowResize(benchmark::State& state) {
  EditorWindow w(state, FullPackLast);
  w.Window().findChild<QAction*>(QStringLiteral("fitToWindowAction"))->trigger();
  const QSize sizes[] = {QSize(1000, 650), QSize(1300, 850)};
  int round = 0;
  int zooms = 0;
  for (auto _ : state) {
    const int before = w.Window().Zoom();
    w.Window().resize(sizes[++round % 2]);
    w.Repaint();
    zooms += w.Window().Zoom() != before;
  }
  if (zooms < state.iterations() - 1) state.SkipWithError("the zoom did not follow the window");
}
BENCHMARK(BM_FitToWindowResize)->Unit(benchmark::kMillisecond)->UseRealTime();

// A press, 1,000 moves with the button held and a release: the moves sweep the rows of the
// interior back and forth, about four pixels apart, clearing every painted tile they pass.
constexpr int StrokeMoves = 1000;
constexpr int MovesPerRow = 111;
static_assert(MovesPerRow * InteriorRows + 1 == StrokeMoves);

// The stroke, without the repaints outside it.
void Stroke(EditorWindow& w) {
  const double left = OverlayColumnTwips(1) + 20;
  const double right = OverlayColumnTwips(GridColumns - 1) - 20;
  const auto rowY = [](int row) { return double(TileMiddleYTwips(GridColumns * row)); };
  w.Mouse(QEvent::MouseButtonPress, left, rowY(1), Qt::LeftButton, Qt::LeftButton);
  w.Repaint();
  double x = left;
  double y = rowY(1);
  for (int row = 1; row <= InteriorRows; ++row) {
    y = rowY(row);
    for (int m = 0; m < MovesPerRow; ++m) {
      const double along = (right - left) * m / (MovesPerRow - 1);
      x = row % 2 == 1 ? left + along : right - along;
      w.Mouse(QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton);
      w.Repaint();
    }
  }
  w.Mouse(QEvent::MouseMove, x, y + 20, Qt::NoButton, Qt::LeftButton);
  w.Repaint();
  w.Mouse(QEvent::MouseButtonRelease, x, y + 20, Qt::LeftButton, Qt::NoButton);
  w.Repaint();
}

void BM_PaintStroke(benchmark::State& state) {
  EditorWindow w(state, FullPackLast);
  for (auto _ : state) {
    Stroke(w);
    w.Pause();
    w.Open();
    w.Resume();
  }
  state.SetItemsProcessed(state.iterations() * StrokeMoves);
  state.counters["per_move"] = benchmark::Counter(
      StrokeMoves, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PaintStroke)->Unit(benchmark::kMillisecond)->UseRealTime();

// A press on the first interior tile and 1,000 moves with the button held, each across the whole
// interior from one corner to the opposite one and back, so that every move walks the longest
// segment there is and paints it. Only the first crossing changes tiles: the stroke's
// colour is fixed at the press, so later crossings find their tiles painted already.
constexpr double NearCornerX = OverlayColumnTwips(1) + 20;
constexpr double NearCornerY = OverlayRowTwips(1) + 20;
constexpr double FarCornerX = OverlayColumnTwips(GridColumns - 1) - 20;
constexpr double FarCornerY = OverlayRowTwips(GridRows - 1) - 20;

void BM_DiagonalStroke(benchmark::State& state) {
  EditorWindow w(state, FullPackLast);
  for (auto _ : state) {
    w.Mouse(QEvent::MouseButtonPress, NearCornerX, NearCornerY, Qt::LeftButton, Qt::LeftButton);
    w.Repaint();
    for (int m = 0; m < StrokeMoves; ++m) {
      const bool far = m % 2 == 0;
      w.Mouse(QEvent::MouseMove, far ? FarCornerX : NearCornerX, far ? FarCornerY : NearCornerY,
              Qt::NoButton, Qt::LeftButton);
      w.Repaint();
    }
    w.Mouse(QEvent::MouseButtonRelease, NearCornerX, NearCornerY, Qt::LeftButton, Qt::NoButton);
    w.Repaint();
    w.Pause();
    if (w.Stack().count() != 1) state.SkipWithError("the stroke was not one step");
    w.Open();
    w.Resume();
  }
  state.SetItemsProcessed(state.iterations() * StrokeMoves);
  state.counters["per_move"] = benchmark::Counter(
      StrokeMoves, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DiagonalStroke)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first move of that stroke, the one that changes tiles: those of its segment that differ from
// the pressed tile's new colour, half of them on the checkerboard.
void BM_DiagonalMove(benchmark::State& state) {
  EditorWindow w(state, FullPackLast);
  for (auto _ : state) {
    w.Pause();
    w.Mouse(QEvent::MouseButtonPress, NearCornerX, NearCornerY, Qt::LeftButton, Qt::LeftButton);
    w.Repaint();
    w.Resume();
    w.Mouse(QEvent::MouseMove, FarCornerX, FarCornerY, Qt::NoButton, Qt::LeftButton);
    w.Repaint();
    w.Pause();
    w.Mouse(QEvent::MouseButtonRelease, FarCornerX, FarCornerY, Qt::LeftButton, Qt::NoButton);
    w.Open();
    w.Resume();
  }
}
BENCHMARK(BM_DiagonalMove)->Unit(benchmark::kMillisecond)->UseRealTime();

// Duplicate moves as many levels as Add: level 0 of the largest pack that takes another level.
void BM_DuplicateAtLevel0(benchmark::State& state) {
  EditorWindow w(state, AddablePackLast);
  for (auto _ : state) {
    w.duplicate->trigger();
    w.Repaint();
    w.Pause();
    if (w.Levels().LastLevelIndex() != AddablePackLast + 1 || w.Levels().CurrentLevel() != 1) {
      state.SkipWithError("duplicate failed");
    }
    w.Open();
    w.Resume();
  }
}
BENCHMARK(BM_DuplicateAtLevel0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Level 0 swapped with level 1. The moved level stays shown, so the cells keep their colours and
// only the scroll bar's thumb and the status bar change.
void BM_MoveLater(benchmark::State& state) {
  EditorWindow w(state, FullPackLast);
  for (auto _ : state) {
    w.moveLater->trigger();
    w.Repaint();
    w.Pause();
    if (w.Levels().CurrentLevel() != 1) state.SkipWithError("move failed");
    w.scroller->setValue(0);
    w.Repaint();
    w.Resume();
  }
}
BENCHMARK(BM_MoveLater)->Unit(benchmark::kMillisecond)->UseRealTime();

// A level pasted over level 0 from the clipboard's text, each paste flipping every interior tile:
// reading the text, the step and the whole grid's repaint.
void BM_Paste(benchmark::State& state) {
  EditorWindow w(state, FullPackLast);
  const LevelTiles& shown = w.Levels().Level(0);
  const QString texts[] = {QString::fromStdString(LevelToText(InvertedLevel(shown))),
                           QString::fromStdString(LevelToText(shown))};
  int next = 0;
  for (auto _ : state) {
    w.Pause();
    QGuiApplication::clipboard()->setText(texts[next]);
    next = 1 - next;
    w.Resume();
    w.paste->trigger();
    w.Repaint();
  }
  if (w.Messages() != 0 || w.Stack().count() != state.iterations()) {
    state.SkipWithError("paste failed");
  }
}
BENCHMARK(BM_Paste)->Unit(benchmark::kMillisecond)->UseRealTime();

// Undo and redo of the steps that change the most: a Delete at level 0 of 256 levels, which moves
// every level, and the 1,000-move stroke. Each is timed with its repaint; the step itself is made
// outside the timed region.
enum class Step { DeleteAtLevel0, Stroke };
enum class Direction { Undo, Redo };

void BM_UndoRedo(benchmark::State& state, Step step, Direction direction) {
  EditorWindow w(state, FullPackLast);
  QUndoStack& stack = w.Stack();
  for (auto _ : state) {
    w.Pause();
    if (step == Step::DeleteAtLevel0) {
      QTest::mouseClick(w.remove, Qt::LeftButton);
    } else {
      Stroke(w);
    }
    if (direction == Direction::Redo) stack.undo();
    w.Repaint();
    if (stack.count() != 1) state.SkipWithError("the step was not one step");
    w.Resume();
    if (direction == Direction::Undo) {
      w.undo->trigger();
    } else {
      w.redo->trigger();
    }
    w.Repaint();
    w.Pause();
    w.Open();
    w.Resume();
  }
}
BENCHMARK_CAPTURE(BM_UndoRedo, UndoDeleteAtLevel0, Step::DeleteAtLevel0, Direction::Undo)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_UndoRedo, RedoDeleteAtLevel0, Step::DeleteAtLevel0, Direction::Redo)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// The stroke outside the timed region takes far longer than its undo: a fixed count keeps the run
// short.
BENCHMARK_CAPTURE(BM_UndoRedo, UndoStroke, Step::Stroke, Direction::Undo)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(200);
BENCHMARK_CAPTURE(BM_UndoRedo, RedoStroke, Step::Stroke, Direction::Redo)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(200);

// The process's resident memory, in bytes.
long ResidentBytes() {
  long pages = 0;
  long resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * sysconf(_SC_PAGESIZE);
}

// The heap that the undo stack holds after 10,000 strokes of 10 tiles each: the strokes go back
// and forth over one row, so that each changes its 10 tiles.
void BM_UndoStackMemory(benchmark::State& state) {
  constexpr int Strokes = 10000;
  constexpr int TilesPerStroke = 10;
  EditorWindow w(state, FullPackLast);
  for (auto _ : state) {
    const std::size_t before = mallinfo2().uordblks;
    const long residentBefore = ResidentBytes();
    for (int s = 0; s < Strokes; ++s) {
      constexpr int Row = 2 * GridColumns;
      const double y = TileMiddleYTwips(Row);
      w.Mouse(QEvent::MouseButtonPress, TileMiddleXTwips(Row + 1), y, Qt::LeftButton,
              Qt::LeftButton);
      for (int t = 1; t < TilesPerStroke; ++t) {
        w.Mouse(QEvent::MouseMove, TileMiddleXTwips(Row + 1 + t), y, Qt::NoButton, Qt::LeftButton);
      }
      w.Mouse(QEvent::MouseButtonRelease, TileMiddleXTwips(Row + TilesPerStroke), y, Qt::LeftButton,
              Qt::NoButton);
    }
    w.Repaint();
    const std::size_t after = mallinfo2().uordblks;
    state.counters["resident_MB"] = static_cast<double>(ResidentBytes() - residentBefore) / 1e6;
    if (w.Stack().count() != Strokes) state.SkipWithError("not one step a stroke");
    state.counters["heap_MB"] = static_cast<double>(after - before) / 1e6;
    state.counters["bytes_per_stroke"] = static_cast<double>(after - before) / Strokes;
    w.Pause();
    w.Open();
    w.Resume();
  }
}
BENCHMARK(BM_UndoStackMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace quilvo::bench
