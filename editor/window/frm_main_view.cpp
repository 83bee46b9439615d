// The level overview in its dock, the View menu, the zoom of the level area, and the settings that
// keep them for the next start.
#include <QAction>
#include <QDockWidget>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <iterator>

#include "editor/views/caption_box.h"
#include "editor/views/cell_array.h"
#include "editor/views/level_overview.h"
#include "editor/views/overlay_label.h"
#include "editor/views/twips.h"
#include "editor/window/editor_settings.h"
#include "editor/window/frm_main.h"
#include "editor/window/named.h"

namespace quilvo {

namespace {
// The version of the window's docks that a saved state belongs to.
constexpr int DockStateVersion = 1;
// The controls' font at 100 %, as the window's.
constexpr double ActualSizePoints = 8.25;

bool IsZoomStep(int zoom) {
  return std::find(std::begin(ZoomSteps), std::end(ZoomSteps), zoom) != std::end(ZoomSteps);
}
}  // namespace

void frmMain::CreateOverview() {
  // saveState names the dock so.
  overviewDock_ = Named(new QDockWidget(QStringLiteral("Levels"), this), "levelOverviewDock");
  overview_ = Named(new LevelOverview(document_, overviewDock_), "levelOverview");
  overview_->setAccessibleName(QStringLiteral("Levels"));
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
  QMenu* view = Named(menuBar()->addMenu(QStringLiteral("&View")), "viewMenu");
  QAction* overview = overviewDock_->toggleViewAction();
  overview->setText(QStringLiteral("Level O&verview"));
  overview->setObjectName(QStringLiteral("levelOverviewAction"));
  view->addAction(overview);
  view->addSeparator();
  zoomInAction_ = NamedAction(this, "zoomInAction", QStringLiteral("Zoom &In"),
                              {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal});
  zoomOutAction_ =
      NamedAction(this, "zoomOutAction", QStringLiteral("Zoom &Out"), {Qt::CTRL | Qt::Key_Minus});
  actualSizeAction_ =
      NamedAction(this, "actualSizeAction", QStringLiteral("&Actual Size"), {Qt::CTRL | Qt::Key_0});
  view->addActions({zoomInAction_, zoomOutAction_, actualSizeAction_});
  connect(zoomInAction_, &QAction::triggered, this, [this] { StepZoom(1); });
  connect(zoomOutAction_, &QAction::triggered, this, [this] { StepZoom(-1); });
  connect(actualSizeAction_, &QAction::triggered, this, [this] { SetZoom(ActualSizeZoom); });
}

void frmMain::StepZoom(int by) {
  const auto at = std::find(std::begin(ZoomSteps), std::end(ZoomSteps), zoom_);
  const auto index = std::distance(std::begin(ZoomSteps), at) + by;
  SetZoom(ZoomSteps[std::clamp<std::ptrdiff_t>(index, 0, std::ssize(ZoomSteps) - 1)]);
}

void frmMain::SetZoom(int zoom) {
  if (!IsZoomStep(zoom)) return;
  // The room the user gave the window beyond what it asks for stays; so the window grows or
  // shrinks by as much as the level area.
  const QSize extra = (size() - sizeHint()).expandedTo(QSize(0, 0));
  zoom_ = zoom;
  // The controls take the font at the zoom from the client area; the menus and the status bar
  // keep the window's.
  QFont font = this->font();
  font.setPointSizeF(ActualSizePoints * zoom / 100);
  centralWidget()->setFont(font);
  lblLevel->SetZoom(zoom);
  lblSelect->SetZoom(zoom);
  lvlScroller->setGeometry(ZoomedRect(ScrollerBox, zoom));
  cmdAdd->setGeometry(ZoomedRect(AddButtonBox, zoom));
  cmdDelete->setGeometry(ZoomedRect(DeleteButtonBox, zoom));
  LevelCaption->setGeometry(ZoomedRect(LevelCaptionBox, zoom));
  // No smaller than the level area with the menu bar and the status bar, so no control is cut.
  centralWidget()->setMinimumSize(ZoomedPixels(ClientWidthTwips, zoom),
                                  ZoomedPixels(ClientHeightTwips, zoom));
  layout()->activate();
  zoomInAction_->setEnabled(zoom < ZoomSteps[std::size(ZoomSteps) - 1]);
  zoomOutAction_->setEnabled(zoom > ZoomSteps[0]);
  actualSizeAction_->setEnabled(zoom != ActualSizeZoom);
  if (!isMaximized() && !isFullScreen()) resize(sizeHint() + extra);
}

void frmMain::RestoreSettings() {
  // Any value that is missing or makes no sense leaves the default: 100 %, the overview shown on
  // the right, the window as large as its contents ask.
  const WindowSettings settings = ReadWindowSettings();
  SetZoom(IsZoomStep(settings.zoom) ? settings.zoom : ActualSizeZoom);
  restoreState(settings.state, DockStateVersion);
  if (settings.overviewShown) overviewDock_->setVisible(*settings.overviewShown);
  if (!restoreGeometry(settings.geometry)) {
    // The least size and the size asked for as they are now, without the overview if it is hidden.
    layout()->invalidate();
    layout()->activate();
    resize(sizeHint());
  }
}

void frmMain::SaveSettings() const {
  WriteWindowSettings(
      {zoom_, !overviewDock_->isHidden(), saveGeometry(), saveState(DockStateVersion)});
}

}  // namespace quilvo
