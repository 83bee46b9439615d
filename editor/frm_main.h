#pragma once

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "editor/core/layout.h"
#include "editor/dialogs.h"
#include "editor/pack_document.h"
#include "model/level_set.h"

class QAction;
class QDockWidget;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

namespace quilvo {

class CaptionBox;
class CellArray;
class LevelOverview;
class OverlayLabel;

// The editor's only window: the grid of the current level, the scroll bar that picks the level,
// Add and Delete, the caption box, the menus and the Levels dock with the overview of all levels.
// It shows the pack document and turns the user's input into the document's operations; the
// document's signals bring it into step. Controls carry their names as object names.
class frmMain : public QMainWindow {
  Q_OBJECT

 public:
  // dialogs stands in for the user in tests; by default Qt's own dialogs are used.
  explicit frmMain(std::unique_ptr<Dialogs> dialogs = nullptr);
  ~frmMain() override;

  PackDocument& Document() { return document_; }
  const LevelSet& Levels() const { return document_.Levels(); }

  // Loads the pack at path as File > Open does once a file is chosen; failures are shown as
  // messages and change nothing.
  void OpenFile(const QString& path);

  // The level area's zoom, in percent (one of ZoomSteps).
  int Zoom() const { return zoom_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateControls();
  void CreateFileMenu();
  void CreateEditMenu();
  void CreateLevelMenu();  // frm_main_level_menu.cpp
  void CreateHelpMenu();
  void CreateStatusBar();
  void Form_Load();
  void ConnectDocument();

  // The 220 cells take the tiles of the current level.
  void ShowLevel();
  void lvlScroller_Change();
  // Brings the scroll bar, the status bar and the menus' greyed items into step with the pack;
  // after every change and change of level.
  void SyncWithDocument();
  void UpdateTitle();

  // Tile under a point given in whole twips from the overlay's corner, or -1.
  std::int16_t getTileIndex(std::int16_t x, std::int16_t Y) const;
  // The tile that a press or move at a reported point paints, or -1: the hit test's tile, but no
  // tile of the ring.
  std::int16_t PaintableTileAt(double X, double Y) const;
  void lblSelect_MouseDown(int Button, int Shift, double X, double Y);
  void lblSelect_MouseMove(int Button, int Shift, double X, double Y);
  void CaptionEdited(const QString& text);
  void ShowAbout();

  // The File menu (frm_main_file.cpp).
  void NewPack();
  void f_Open_Click();
  // True when the pack was written.
  bool f_Save_Click();
  // With unsaved changes, asks whether to save them first; before completes the question
  // ("before closing?"). True when the caller may go on and discard the pack.
  bool MaySaveChanges(const QString& before);

  // The buttons and the Level menu (frm_main_level_menu.cpp).
  void cmdAdd_Click();
  void cmdDelete_Click();
  void DuplicateLevel();
  void CopyLevel();
  void PasteLevel();
  // Shows the level so many levels on (negative: back), through the scroll bar; stops at the ends.
  void StepLevel(int by);
  void ShowAddRefusal();
  // Edit > Go to Level.
  void GoToLevel();
  // Level > Paste as New Levels.
  void PasteAsNewLevels();
  // The levels on the clipboard; when there are none, the message that says why.
  std::optional<std::vector<LevelTiles>> ClipboardLevels();
  // The Level menu's items that act on the selected levels name them and are greyed at the ends.
  void UpdateSelectionActions();

  // The level overview, the View menu, the zoom and the settings kept for the next start
  // (frm_main_view.cpp).
  void CreateOverview();
  void CreateViewMenu();
  // Places and sizes every control of the level area at the zoom, and the window's least size
  // with them; the window grows or shrinks by as much as the level area.
  void SetZoom(int zoom);
  // To the next zoom of ZoomSteps, by -1 smaller or +1 larger, stopping at the ends.
  void StepZoom(int by);
  void RestoreSettings();
  void SaveSettings() const;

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

  QAction* newAction_ = nullptr;
  QAction* quitAction_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QMenu* levelMenu_ = nullptr;
  QAction* moveEarlierAction_ = nullptr;
  QAction* moveLaterAction_ = nullptr;
  QAction* deleteAction_ = nullptr;
  QAction* duplicateAction_ = nullptr;
  QAction* copyAction_ = nullptr;

  QDockWidget* overviewDock_ = nullptr;
  LevelOverview* overview_ = nullptr;
  QAction* zoomInAction_ = nullptr;
  QAction* zoomOutAction_ = nullptr;
  QAction* actualSizeAction_ = nullptr;
  int zoom_ = ActualSizeZoom;
  QLabel* statusLevel_ = nullptr;
  QLabel* statusSize_ = nullptr;

  PackDocument document_;
  TileColour PaintColour = 0;
  // Moves paint only in a stroke that began with a press on a tile; each such press starts a
  // stroke of its own number, which makes its moves one undo step.
  bool strokeOnTile_ = false;
  int stroke_ = 0;
  // The last reported pointer position, in the overlay's twips: a move paints from there.
  double lastX_ = 0;
  double lastY_ = 0;
};

}  // namespace quilvo
