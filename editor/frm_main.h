#pragma once

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <optional>

#include "editor/dialogs.h"
#include "editor/pack_document.h"
#include "formats/variable_file.h"
#include "model/level_set.h"

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

namespace quilvo {

class CaptionBox;
class CellArray;
class OverlayLabel;

// The editor's only window: the grid of the current level, the scroll bar that picks the level,
// Add and Delete, the caption box and the menus. It shows the pack document and turns the user's
// input into commands on the document's undo stack. Controls carry their names as object names.
class frmMain : public QMainWindow {
  Q_OBJECT

 public:
  // dialogs stands in for the user in tests; by default Qt's own dialogs are used.
  explicit frmMain(std::unique_ptr<Dialogs> dialogs = nullptr);
  ~frmMain() override;

  const LevelSet& Levels() const { return document_.Levels(); }
  const LevelTiles& CurrentTiles() const { return Levels().Level(Levels().CurrentLevel()); }
  PackDocument& Document() { return document_; }
  TileColour CurrentPaintColour() const { return PaintColour; }

  // Loads the pack at path as File > Open does once a file is chosen; failures are shown as
  // messages and change nothing.
  void OpenFile(const QString& path);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateControls();
  void CreateMenu();
  void CreateStatusBar();
  void CreateHelpMenu();
  void h_About_Click();
  // The status bar's level and the pack's size as saved, and the Level menu's greyed items.
  void UpdateStatus();
  void Form_Load();

  // The 220 cells take the tiles of the current level.
  void ShowLevel();
  void lvlScroller_Change();

  // Tile under a point given in whole twips from the overlay's corner, or -1.
  std::int16_t getTileIndex(std::int16_t x, std::int16_t Y) const;
  // The tile that a press or move at a reported point paints, or -1: the hit test's tile, but no
  // tile of the ring.
  std::int16_t PaintableTileAt(double X, double Y) const;
  void lblSelect_MouseDown(int Button, int Shift, double X, double Y);
  void lblSelect_MouseMove(int Button, int Shift, double X, double Y);
  void LevelCaption_Edited(const QString& text);

  // Inserts a level after the current one as the step named step, or shows Add's refusal.
  void InsertAfterCurrent(const LevelTiles& tiles, const QString& step);
  void cmdAdd_Click();
  void cmdDelete_Click();
  void f_New_Click();
  void f_Open_Click();
  // True when the pack was written.
  bool f_Save_Click();
  void f_Quit_Click();

  // With unsaved changes, asks whether to save them first; before completes the question
  // ("before closing?"). True when the caller may go on and discard the pack.
  bool MaySaveChanges(const QString& before);
  // Brings the display into step with a change of the document.
  void DocumentChanged(const PackChange& change);
  // Shows the whole pack afresh after New or Open.
  void ShowPack();
  void UpdateTitle();
  // Brings the scroll bar into step after the level count or the current level changed.
  void SyncScroller();

  CellArray* lblLevel = nullptr;
  OverlayLabel* lblSelect = nullptr;
  QScrollBar* lvlScroller = nullptr;
  QPushButton* cmdAdd = nullptr;
  QPushButton* cmdDelete = nullptr;
  CaptionBox* LevelCaption = nullptr;
  QMenu* mnuFile = nullptr;
  QAction* f_New = nullptr;
  QAction* f_Open = nullptr;
  QAction* f_Save = nullptr;
  QAction* f_Quit = nullptr;
  QMenu* mnuEdit = nullptr;
  QAction* e_Undo = nullptr;
  QAction* e_Redo = nullptr;
  QLabel* lblStatusLevel = nullptr;
  QLabel* lblStatusSize = nullptr;
  std::unique_ptr<Dialogs> ComDlg;

  PackDocument document_;
  LoadedVariable loaded_;
  TileColour PaintColour = 0;
  std::size_t caption_bytes_ = 0;  // the caption's length as stored
  // Moves paint only in a stroke that began with a press on a tile; each such press starts a
  // stroke of its own number, which makes its moves one undo step.
  bool stroke_on_tile_ = false;
  int stroke_ = 0;
  // The last reported pointer position, in the overlay's twips: a move paints from there.
  double last_x_ = 0;
  double last_y_ = 0;

  // The Level menu and the keys that move between levels (frm_main_level_commands.cpp).
  void CreateLevelMenu();
  // Greys the items that cannot act on the level shown; after every change and change of level.
  void UpdateLevelActions();
  void l_Duplicate_Click();
  // Swaps the current level with its neighbour, by -1 earlier or +1 later; it stays shown.
  void MoveCurrentLevel(int by);
  void l_Clear_Click();
  void l_Invert_Click();
  void l_Copy_Click();
  void l_Paste_Click();
  // One step that gives the current level these tiles; no step when they are the ones it has.
  void ReplaceCurrentLevel(const LevelTiles& tiles, const QString& text);
  // Shows the level so many levels on (negative: back), through the scroll bar; stops at the ends.
  void StepLevel(int by);
  void lblSelect_Wheel(int notches);

  QMenu* mnuLevel = nullptr;
  QAction* l_Add = nullptr;
  QAction* l_Delete = nullptr;
  QAction* l_Duplicate = nullptr;
  QAction* l_MoveEarlier = nullptr;
  QAction* l_MoveLater = nullptr;
  QAction* l_Clear = nullptr;
  QAction* l_Invert = nullptr;
  QAction* l_Copy = nullptr;
  QAction* l_Paste = nullptr;
  // Window actions with no menu item: Alt+Left, Alt+Right, Alt+Home and Alt+End.
  QAction* nav_Previous = nullptr;
  QAction* nav_Next = nullptr;
  QAction* nav_First = nullptr;
  QAction* nav_Last = nullptr;
};

}  // namespace quilvo
