#pragma once

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <optional>

#include "editor/dialogs.h"
#include "formats/variable_file.h"
#include "model/level_set.h"

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;

namespace quilvo {

class CellArray;
class OverlayLabel;

// The editor's only window: the grid of the current level, the scroll bar that picks the level,
// Add and Delete, the caption box and the File menu. Controls carry their names as object names.
class frmMain : public QMainWindow {
 public:
  // dialogs stands in for the user in tests; by default Qt's own dialogs are used.
  explicit frmMain(std::unique_ptr<Dialogs> dialogs = nullptr);
  ~frmMain() override;

  const LevelSet& Levels() const { return levels_; }
  TileColour CurrentPaintColour() const { return PaintColour; }

  // Loads the pack at path as File > Open does once a file is chosen; failures are shown as
  // messages and change nothing.
  void OpenFile(const QString& path);

 private:
  void CreateControls();
  void CreateMenu();
  void Form_Load();

  // The 220 cells take the tiles of the current level.
  void ShowLevel();
  void lvlScroller_Change();

  // Tile under a point given in whole twips from the overlay's corner, or -1.
  std::int16_t getTileIndex(std::int16_t x, std::int16_t Y) const;
  void lblSelect_MouseDown(int Button, int Shift, double X, double Y);
  void lblSelect_MouseMove(int Button, int Shift, double X, double Y);

  void cmdAdd_Click();
  void cmdDelete_Click();
  void f_Open_Click();
  void f_Save_Click();
  // Brings the scroll bar into step after the level count or the current level changed.
  void SyncScroller();

  CellArray* lblLevel = nullptr;
  OverlayLabel* lblSelect = nullptr;
  QScrollBar* lvlScroller = nullptr;
  QPushButton* cmdAdd = nullptr;
  QPushButton* cmdDelete = nullptr;
  QLineEdit* LevelCaption = nullptr;
  QMenu* mnuFile = nullptr;
  QAction* f_Open = nullptr;
  QAction* f_Save = nullptr;
  std::unique_ptr<Dialogs> ComDlg;

  LevelSet levels_;
  LoadedVariable loaded_;
  TileColour PaintColour = 0;
  // Moves paint only in a stroke that began with a press on a tile.
  bool stroke_on_tile_ = false;
};

}  // namespace quilvo
