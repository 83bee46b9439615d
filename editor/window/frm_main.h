#pragma once

#include <QMainWindow>

#include <memory>
#include <optional>

#include "editor/core/layout.h"
#include "editor/document/pack_document.h"
#include "editor/window/dialogs.h"
#include "editor/window/recent_files.h"

class QDockWidget;
class QPushButton;
class QScrollBar;

namespace quilvo {

class CaptionBox;
class CellArray;
class CentredArea;
class FileFlow;
class GridInput;
class LevelOverview;
class OverlayLabel;
class PackFiles;

// The editor's only window: the grid of the current level, the scroll bar that picks the level,
// Add and Delete, the caption box, the menus and the Levels dock with the overview of all levels.
// It shows the pack document, which it is handed and which outlives it, and turns the user's input
// into the document's operations (the grid's through GridInput, the File menu's through FileFlow);
// the document's signals bring it into step. Controls carry their names as object names.
class frmMain : public QMainWindow {
  Q_OBJECT

 public:
  // dialogs stands in for the user in tests; by default Qt's own dialogs are used.
  explicit frmMain(PackFiles& files, std::unique_ptr<Dialogs> dialogs = nullptr);
  ~frmMain() override;

  PackDocument& Document() { return document_; }
  const LevelSet& Levels() const { return document_.Levels(); }

  // What File > Open does once a file is chosen, and the same after asking about unsaved
  // changes; then the recovery copies offered once the window is shown (FileFlow).
  void OpenFile(const QString& path);
  void OpenAfterAsking(const QString& path);
  void OfferRecovery();

  // The level area's zoom: the cells' pitch in pixels (layout.h).
  int Zoom() const { return zoom_; }

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateFileMenu();
  void CreateEditMenu();
  void CreateHelpMenu();
  void CreateControls();
  void CreateCaption(QWidget* client);
  void Form_Load();
  void ConnectDocument();

  // The 220 cells take the tiles of the current level.
  void ShowLevel();
  void lvlScroller_Change();
  // Brings the scroll bar and the menus' greyed items into step with the pack; after every change
  // and change of level.
  void SyncWithDocument();
  void UpdateTitle();

  // The grid's mouse, handed to GridInput, which has the hit test (getTileIndex).
  void lblSelect_MouseDown(int Button, int Shift, double X, double Y);
  void lblSelect_MouseMove(int Button, int Shift, double X, double Y);
  void lblSelect_MouseUp(int Button, int Shift, double X, double Y);
  void f_Open_Click();
  bool f_Save_Click();

  // The buttons and the Level menu (frm_main_level_menu.cpp).
  void CreateLevelMenu();
  void CreateLevelSteps();
  void cmdAdd_Click();
  void cmdDelete_Click();
  // Shows the level so many levels on (negative: back), through the scroll bar; stops at the ends.
  void StepLevel(int by);
  void GoToLevel();
  void CopyLevel();
  // Paste Level (asNew false) or Paste as New Levels of the levels on the clipboard.
  void PasteLevels(bool asNew);
  // The Level menu's items that act on the selected levels name them and are greyed at the ends.
  void UpdateSelectionActions();

  // The Edit menu's items for the selected tiles, their keys on the grid and the clipboard
  // (frm_main_selection.cpp).
  void CreateSelectionActions();
  void CopyTiles(bool cut);
  // Edit > Paste: whole levels as Paste Level, or tiles held under the pointer until a click.
  void PasteTiles();
  void PasteTilesInPlace();
  // Greys the items that need selected tiles while there are none.
  void UpdateTileActions();

  // The overview, the View menu, the zoom and the settings kept for the next start
  // (frm_main_view.cpp).
  void CreateOverview();
  void CreateViewMenu();
  // The View menu's zooms: Fit to Window ends, and the window grows or shrinks by as much as the
  // level area, within the screen. No larger than LargestFittingZoom.
  void SetZoom(int zoom);
  // The next zoom of ZoomSteps, larger (by > 0) or smaller, stopping at the ends.
  void StepZoom(int by);
  // The largest zoom at which the level area fills the window as it is (View > Zoom to Fit); the
  // window keeps its size.
  void ZoomToFit();
  // With Fit to Window the level area follows the window's size, which may then be as small as
  // at Actual Size.
  void SetFitToWindow(bool fit);
  // Fit to Window unchecked, as a zoom chosen otherwise does.
  void LeaveFitToWindow();
  void LevelAreaResized();
  // Places and sizes every control of the level area at the zoom, and the window's least size
  // with them.
  void ApplyZoom(int zoom);
  // The largest zoom whose window, at its least size, fits the screen the window is on.
  int LargestFittingZoom() const;
  // A window larger than its screen is made smaller, and one partly off it moved onto it.
  void KeepOnScreen();
  void RestoreSettings();
  void SaveSettings() const;

  // The Tools menu, the tool bar and the grid's keys and focus (frm_main_tools.cpp).
  void CreateToolsMenu();
  void CreateTools();
  // F6 (by 1) and Shift+F6 (by -1): the focus to the next or previous part of the window.
  void CyclePane(int by);

  CellArray* lblLevel = nullptr;
  OverlayLabel* lblSelect = nullptr;
  QScrollBar* lvlScroller = nullptr;
  QPushButton* cmdAdd = nullptr;
  QPushButton* cmdDelete = nullptr;
  CaptionBox* LevelCaption = nullptr;
  QMenu* mnuFile = nullptr;
  QAction* f_Open = nullptr;
  QAction* f_Save = nullptr;
  std::unique_ptr<Dialogs> ComDlg;

  PackDocument& document_;
  RecentFiles recentFiles_;
  std::unique_ptr<FileFlow> flow_;
  std::unique_ptr<GridInput> input_;
  QList<QAction*> tileActions_;  // greyed with no tile selected
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
  QAction* moveEarlierAction_ = nullptr;
  QAction* moveLaterAction_ = nullptr;
  QAction* deleteAction_ = nullptr;
  // Whether the Level menu's items are named for several levels; none before they are first named.
  std::optional<bool> namedForSeveral_;
  QAction* duplicateAction_ = nullptr;
  QAction* copyAction_ = nullptr;
  QDockWidget* overviewDock_ = nullptr;
  LevelOverview* overview_ = nullptr;
  QAction* zoomInAction_ = nullptr;
  QAction* zoomOutAction_ = nullptr;
  QAction* actualSizeAction_ = nullptr;
  QAction* fitToWindowAction_ = nullptr;
  CentredArea* levelArea_ = nullptr;
  int zoom_ = ActualSizeZoom;
  bool shown_ = false;
  QList<QAction*> toolActions_;
  QList<QAction*> letterActions_;  // keys that act where the level is drawn, as the tools' do
};

}  // namespace quilvo
