// The level overview in its dock, the View menu, the zoom of the level area, and the settings that
// keep them for the next start.
#include <QAction>
#include <QDockWidget>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWindow>

#include <algorithm>
#include <utility>

#include "editor/views/caption_box.h"
#include "editor/views/cell_array.h"
#include "editor/views/level_overview.h"
#include "editor/views/overlay_label.h"
#include "editor/views/twips.h"
#include "editor/window/centred_area.h"
#include "editor/window/editor_settings.h"
#include "editor/window/frm_main.h"
#include "editor/window/named.h"
#include "editor/window/when_placed.h"

namespace quilvo {

namespace {
// The version of the window's docks that a saved state belongs to.
constexpr int DockStateVersion = 1;
// The controls' font at 100 %, as the window's.
constexpr double ActualSizePoints = 8.25;

QSize ClientSize(int zoom) {
  return {ZoomedPixels(ClientWidthTwips, zoom), ZoomedPixels(ClientHeightTwips, zoom)};
}

// The largest zoom whose level area fits in space; Actual Size when none is larger.
int FittingZoom(QSize space) {
  int zoom = MaxZoom;
  while (zoom > ActualSizeZoom &&
         (ClientSize(zoom).width() > space.width() || ClientSize(zoom).height() > space.height())) {
    --zoom;
  }
  return zoom;
}
}  // namespace

void frmMain::CreateOverview() {
  // saveState names the dock so.
  overviewDock_ = Named(new QDockWidget(tr("Levels"), this), "levelOverviewDock");
  overview_ = Named(new LevelOverview(document_, overviewDock_), "levelOverview");
  overview_->setAccessibleName(tr("Levels"));
  overview_->DeleteRequested = [this] { cmdDelete_Click(); };
  overviewDock_->setWidget(overview_);
  addDockWidget(Qt::RightDockWidgetArea, overviewDock_);
  // Closed, the overview shows no selection, so the selection becomes the current level alone:
  // no command then acts on levels out of sight.
  connect(overviewDock_->toggleViewAction(), &QAction::toggled, this, [this](bool shown) {
    if (!shown) document_.SetCurrentLevel(document_.CurrentLevel());
  });
}

void frmMain::CreateViewMenu() {
  CreateOverview();
  QMenu* view = Named(menuBar()->addMenu(tr("&View")), "viewMenu");
  QAction* overview = overviewDock_->toggleViewAction();
  overview->setText(tr("Level O&verview"));
  overview->setObjectName(QStringLiteral("levelOverviewAction"));
  view->addAction(overview);
  view->addSeparator();
  zoomInAction_ = NamedAction(this, "zoomInAction", tr("Zoom &In"),
                              {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal});
  zoomOutAction_ = NamedAction(this, "zoomOutAction", tr("Zoom &Out"), {Qt::CTRL | Qt::Key_Minus});
  actualSizeAction_ =
      NamedAction(this, "actualSizeAction", tr("&Actual Size"), {Qt::CTRL | Qt::Key_0});
  QAction* zoomToFit =
      NamedAction(this, "zoomToFitAction", tr("Zoom to &Fit"), {Qt::CTRL | Qt::Key_9});
  fitToWindowAction_ = NamedAction(this, "fitToWindowAction", tr("Fit to &Window"));
  fitToWindowAction_->setCheckable(true);
  view->addActions({zoomInAction_, zoomOutAction_, actualSizeAction_, zoomToFit});
  view->addSeparator();
  view->addAction(fitToWindowAction_);
  connect(zoomInAction_, &QAction::triggered, this, [this] { StepZoom(1); });
  connect(zoomOutAction_, &QAction::triggered, this, [this] { StepZoom(-1); });
  connect(actualSizeAction_, &QAction::triggered, this, [this] { SetZoom(ActualSizeZoom); });
  connect(zoomToFit, &QAction::triggered, this, &frmMain::ZoomToFit);
  connect(fitToWindowAction_, &QAction::toggled, this, &frmMain::SetFitToWindow);
}

void frmMain::StepZoom(int by) {
  // From a zoom between steps, the next step that way.
  int zoom = by > 0 ? ZoomSteps[std::size(ZoomSteps) - 1] : ZoomSteps[0];
  for (const int step : ZoomSteps) {
    if (by > 0 && step > zoom_) {
      zoom = step;
      break;
    }
    if (by < 0 && step < zoom_) zoom = step;
  }
  SetZoom(zoom);
}

void frmMain::SetZoom(int zoom) {
  // The room the user gave the window beyond what it asks for stays; so the window grows or
  // shrinks by as much as the level area.
  const QSize extra = (size() - sizeHint()).expandedTo(QSize(0, 0));
  LeaveFitToWindow();
  ApplyZoom(std::clamp(zoom, ActualSizeZoom, LargestFittingZoom()));
  if (!isMaximized() && !isFullScreen()) {
    resize(sizeHint() + extra);
    KeepOnScreen();
  }
}

void frmMain::LeaveFitToWindow() {
  // Quietly: the zoom that follows is the caller's.
  const QSignalBlocker quiet(fitToWindowAction_);
  fitToWindowAction_->setChecked(false);
}

void frmMain::ZoomToFit() {
  LeaveFitToWindow();
  ApplyZoom(FittingZoom(centralWidget()->size()));
}

void frmMain::SetFitToWindow(bool fit) {
  if (fit) {
    ApplyZoom(FittingZoom(centralWidget()->size()));
  } else {
    ApplyZoom(zoom_);  // the window's least size follows the zoom again
  }
}

void frmMain::LevelAreaResized() {
  if (!fitToWindowAction_ || !fitToWindowAction_->isChecked()) return;
  const int zoom = FittingZoom(centralWidget()->size());
  if (zoom != zoom_) ApplyZoom(zoom);
}

void frmMain::ApplyZoom(int zoom) {
  zoom_ = zoom;
  // The controls take the font at the zoom from the client area; the menus and the status bar
  // keep the window's.
  QFont font = this->font();
  font.setPointSizeF(ActualSizePoints * zoom / ActualSizeZoom);
  centralWidget()->setFont(font);
  lblLevel->SetZoom(zoom);
  lblSelect->SetZoom(zoom);
  lvlScroller->setGeometry(ZoomedRect(ScrollerBox, zoom));
  cmdAdd->setGeometry(ZoomedRect(AddButtonBox, zoom));
  cmdDelete->setGeometry(ZoomedRect(DeleteButtonBox, zoom));
  LevelCaption->setGeometry(ZoomedRect(LevelCaptionBox, zoom));
  levelArea_->SetAreaSize(ClientSize(zoom));
  // No smaller than the level area with the menu bar and the status bar, so no control is cut;
  // fitting the window, the area follows it down to Actual Size.
  const bool fit = fitToWindowAction_->isChecked();
  centralWidget()->setMinimumSize(ClientSize(fit ? ActualSizeZoom : zoom));
  layout()->activate();
  const auto next = std::upper_bound(std::begin(ZoomSteps), std::end(ZoomSteps), zoom);
  zoomInAction_->setEnabled(next != std::end(ZoomSteps) && *next <= LargestFittingZoom());
  zoomOutAction_->setEnabled(zoom > ZoomSteps[0]);
  actualSizeAction_->setEnabled(zoom != ActualSizeZoom || fit);
}

int frmMain::LargestFittingZoom() const {
  const QScreen* on = screen();
  if (!on) return MaxZoom;
  // The window's least size beside the level area's (the menus, the tool bar, the overview, the
  // status bar and the frame), which no zoom changes.
  const QSize frame = frameGeometry().size() - size();
  const QSize around = minimumSizeHint() - centralWidget()->minimumSize() + frame;
  return FittingZoom(on->availableGeometry().size() - around);
}

void frmMain::KeepOnScreen() {
  const QScreen* on = screen();
  if (!on || isMaximized() || isFullScreen()) return;
  const QRect available = on->availableGeometry();
  const QSize frame = frameGeometry().size() - size();
  // A screen too narrow for the level area beside one column of thumbnails: the overview gives up
  // the room it asks for.
  const int excess = minimumSizeHint().width() + frame.width() - available.width();
  if (excess > 0) {
    overview_->setMinimumWidth(std::max(overview_->minimumWidth() - excess, 0));
    layout()->activate();
  }
  const QSize fitted = size().boundedTo(available.size() - frame).expandedTo(minimumSize());
  if (fitted != size()) resize(fitted);
  const QRect outer = frameGeometry();
  const QPoint inside(
      std::clamp(outer.left(), available.left(),
                 std::max(available.left(), available.right() + 1 - outer.width())),
      std::clamp(outer.top(), available.top(),
                 std::max(available.top(), available.bottom() + 1 - outer.height())));
  if (inside != outer.topLeft()) move(inside);
}

void frmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (std::exchange(shown_, true)) return;
  // Its frame and its screen are known only once the window manager has placed the window; moved
  // to another screen, it fits that one.
  const auto fit = [this] {
    if (zoom_ > LargestFittingZoom()) ApplyZoom(LargestFittingZoom());
    KeepOnScreen();
  };
  new WhenPlaced(*this, fit);
  connect(windowHandle(), &QWindow::screenChanged, this, fit);
}

void frmMain::RestoreSettings() {
  // Any value that is missing or makes no sense leaves the default: 100 %, the overview shown on
  // the right, the window as large as its contents ask. A zoom, a size or a place that does not
  // fit the screen is brought inside it.
  const WindowSettings settings = ReadWindowSettings();
  const int zoom = ZoomOfPercent(settings.zoom);
  ApplyZoom(settings.zoom > 0 && zoom >= ActualSizeZoom && zoom <= MaxZoom ? zoom : ActualSizeZoom);
  restoreState(settings.state, DockStateVersion);
  if (settings.overviewShown) overviewDock_->setVisible(*settings.overviewShown);
  if (!restoreGeometry(settings.geometry)) {
    // The least size and the size asked for as they are now, without the overview if it is hidden.
    layout()->invalidate();
    layout()->activate();
    resize(sizeHint());
  }
  if (zoom_ > LargestFittingZoom()) ApplyZoom(LargestFittingZoom());
  if (settings.fitToWindow.value_or(false)) fitToWindowAction_->setChecked(true);
  KeepOnScreen();
}

void frmMain::SaveSettings() const {
  WriteWindowSettings({PercentOfZoom(zoom_), !overviewDock_->isHidden(), saveGeometry(),
                       saveState(DockStateVersion), fitToWindowAction_->isChecked()});
}

}  // namespace quilvo
