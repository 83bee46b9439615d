#pragma once

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "editor/core/layout.h"
#include "editor/document/pack_document.h"
#include "editor/window/dialogs.h"
#include "editor/window/recent_files.h"
#include "model/level_set.h"

class QAction;
class QDockWidget;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QToolBar;

namespace quilvo {

class CaptionBox;
class CellArray;
class DrawingTools;
class LevelOverview;
class OverlayLabel;
class RecentMenu;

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
  // Opens the pack at path as OpenFile does, after asking about unsaved changes; cancelled, it
  // changes nothing.
  void OpenAfterAsking(const QString& path);
  // At start-up, once the window is shown: asks about each recovery copy that an editor no longer
  // running left, and notes in the status bar each damaged or foreign copy set aside
  // (frm_main_recovery.cpp).
  void OfferRecovery();

  // The level area's zoom, in percent (one of ZoomSteps).
  int Zoom() const { return zoom_; }

 protected:
  void changeEvent(QEvent* event) override;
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
  // Writes the pack to its own file, without a dialog; acts as Save As for a pack without a file
  // (or whose file's name gives no program name). True when the pack was written.
  bool f_Save_Click();
  // The dialog, the name rules, the walk through every level and the save. True when written.
  bool SaveAs();
  // File > Export (frm_main_export.cpp): the level shown, or the whole pack, as a PNG picture.
  void CreateExportMenu();
  void ExportPicture(bool wholePack);
  // Level > Import Levels: another pack's levels after the current one.
  void ImportLevels();
  // The message for a file that holds no pack; a text pack's names the line at fault.
  void ShowNotAPack(const QString& path, const QString& reason);
  // File > Open Recent: the file opened, or, when it no longer exists, taken off the list with
  // the message that Open gives.
  void OpenRecent(const QString& path);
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

  // The drawing tools and the grid's keyboard (frm_main_tools.cpp).
  void CreateToolsMenu();
  // After the controls: the tools, the tool bar, and the grid's keys and focus.
  void CreateTools();
  // Gives a widget the tools' one-letter keys, which then work while it or a child of it has the
  // focus (the grid has them).
  void AddToolActions(QWidget* widget);
  void lblSelect_MouseUp(int Button, int Shift, double X, double Y);
  // The interior tile nearest a reported point, or -1 for a point that is not finite: where a
  // shape dragged off the interior ends.
  int NearestInteriorTile(double X, double Y) const;
  // Outlines a tile, or none (-1); an interior tile outlined is where the keyboard cursor is.
  void OutlineTile(int tile);
  void GridPointerLeft();
  void GridFocusChanged(bool focused);
  bool GridKeyDown(int key, int shift, bool repeat);
  void GridKeyUp(int key);
  // The keyboard cursor's tile: the outlined one, or where it last was.
  int CursorTile() const;
  // Ends the stroke that Shift and the arrow keys paint, if one is going on.
  void EndKeyStroke();
  void DescribeCursor();

  // The level transforms of the Level menu (frm_main_transforms.cpp).
  void AddTransformItems();
  void TransformLevels(LevelTransform transform);

  // Keeping the work safe (frm_main_recovery.cpp): the end of a stroke, then the question held
  // back for it or for the window to be active, once for each change of the file.
  void ConnectSafety();
  void EndStroke();
  void TellOutsideChange();
  void ShowRecoveryFailure(const QString& message);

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

  QAction* saveAsAction_ = nullptr;
  RecentMenu* recentMenu_ = nullptr;
  RecentFiles recentFiles_;
  bool inStroke_ = false;  // from a press on the grid to its release
  bool outsideChangeToTell_ = false;
  bool outsideRemoval_ = false;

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
  // The last reported pointer position, in the overlay's twips: a move paints from there.
  double lastX_ = 0;
  double lastY_ = 0;

  std::unique_ptr<DrawingTools> tools_;
  QMenu* toolsMenu_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QList<QAction*> toolActions_;
  // The keyboard cursor's last interior tile, at first the interior's top-left one.
  int keyCursor_ = GridColumns + 1;
  bool keyStroke_ = false;  // Shift and the arrow keys are painting a stroke
};

}  // namespace quilvo
