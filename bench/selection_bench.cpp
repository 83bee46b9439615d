// The selected tiles at the largest pack, through the real window with the overview shown: a move
// of a selection dragged from tile to tile with its preview, of a small room and of the whole
// interior, and Paste in Place onto 250 selected levels with its undo. Each action's time includes
// processing the events it leaves behind, so its repaint is counted.
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <vector>

#include "bench_dialogs.h"
#include "editor/document/pack_document.h"
#include "editor/files/pack_files.h"
#include "editor/views/twips.h"
#include "editor/window/frm_main.h"
#include "model/tile_list.h"
#include "worst_case.h"

namespace quilvo::bench {
namespace {

constexpr int FullPackLast = 255;

// A shown window with a 256-level pack and the Select tool.
class SelectionWindow {
 public:
  SelectionWindow() {
    window_ = std::make_unique<frmMain>(pack_.files, std::make_unique<BenchDialogs>());
    window_->show();
    // Level 1 unlike the others, so that its tiles pasted onto them change every one.
    LevelSet pack = WorstCasePack(FullPackLast);
    pack.SetLevel(0, InvertedLevel(pack.Level(0)));
    Document().ReplacePack(std::move(pack), QString());
    Action("selectAction")->trigger();
    if (!window_->findChild<QDockWidget*>(QStringLiteral("levelOverviewDock"))->isVisible()) {
      std::fprintf(stderr, "the overview is hidden\n");
      std::abort();
    }
    overlay_ = window_->findChild<QWidget*>(QStringLiteral("lblSelect"));
    Repaint();
  }

  static void Repaint() { QApplication::processEvents(); }
  PackDocument& Document() { return window_->Document(); }
  QAction* Action(const char* name) {
    QAction* action = window_->findChild<QAction*>(QString::fromLatin1(name));
    if (!action) {
      std::fprintf(stderr, "no action named %s\n", name);
      std::abort();
    }
    return action;
  }
  // A mouse event on the grid at the middle of a tile.
  void Mouse(QEvent::Type type, int tile, Qt::MouseButton button, Qt::MouseButtons buttons) {
    const QPointF at(TileMiddleXTwips(tile) / double(TwipsPerPixel),
                     TileMiddleYTwips(tile) / double(TwipsPerPixel));
    QMouseEvent event(type, at, overlay_->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(overlay_, &event);
  }

 private:
  EditedPack pack_;  // outlives the window, as in the editor
  std::unique_ptr<frmMain> window_;
  QWidget* overlay_ = nullptr;
};

// One move of a drag of the selected tiles, to the tile beside the last: the tiles shown where
// they would go, nothing changed yet. A room of 3 × 3, or the whole interior.
void BM_SelectionDragMove(benchmark::State& state) {
  SelectionWindow w;
  const bool whole = state.range(0) != 0;
  w.Document().SelectTiles(whole ? TileRegion::WholeInterior()
                                 : TileRegion::Rectangle(4, 8, 6, 10));
  const int from = TileAt(5, 9);
  w.Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  w.Repaint();
  int at = 0;
  for (auto _ : state) {
    at = (at + 1) % 2;
    w.Mouse(QEvent::MouseMove, from + 1 + at, Qt::NoButton, Qt::LeftButton);
    w.Repaint();
  }
  w.Mouse(QEvent::MouseButtonRelease, from + 1 + at, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_SelectionDragMove)
    ->ArgName("whole_interior")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// Edit > Paste in Place of level 1's whole interior onto the 250 other selected levels, as one
// step; or its undo.
void BM_PasteInPlace(benchmark::State& state) {
  SelectionWindow w;
  const bool undo = state.range(0) != 0;
  std::vector<int> levels(250);
  std::iota(levels.begin(), levels.end(), 1);
  w.Document().SelectTiles(TileRegion::WholeInterior());
  w.Document().SetCurrentLevel(0);
  w.Action("copyTilesAction")->trigger();
  w.Document().SetSelection(levels, 1);
  w.Repaint();
  QAction* paste = w.Action("pasteInPlaceAction");
  QAction* undoAction = w.Action("undoAction");
  for (auto _ : state) {
    if (undo) state.PauseTiming();
    paste->trigger();
    w.Repaint();
    if (undo) {
      state.ResumeTiming();
    } else {
      state.PauseTiming();
    }
    undoAction->trigger();
    w.Repaint();
    if (!undo) state.ResumeTiming();
  }
  if (w.Document().UndoStack().count() != 1) state.SkipWithError("not one step");
}
BENCHMARK(BM_PasteInPlace)
    ->ArgName("undo")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace quilvo::bench
