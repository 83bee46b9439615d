#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editor/document/commands/paint_step.h"
#include "model/level_region.h"
#include "model/level_set.h"
#include "model/level_transforms.h"

namespace quilvo {

class PackCommand;
enum class LevelReplacement : int;
enum class TileEdit;

// What a command changed, as it tells the document.
struct PackChange {
  // The level to make current, or -1 to keep the current level.
  int current = -1;
  // Levels first..last (inclusive) may each hold other tiles than before, or -1.
  int firstLevel = -1;
  int lastLevel = -1;
  // Tiles of one level that changed, or -1.
  int tilesLevel = -1;
  TileMask tiles{};
  bool caption = false;
  // The levels to select, ascending and holding the current level. Empty: the current level alone
  // when the current level or the level count changed, and otherwise the selection as it was.
  std::vector<int> selection{};
  // The selected tiles after the change, or nothing to keep them.
  std::optional<TileRegion> tileSelection{};
};

// The level pack being edited: the level set, the path of the file it belongs to and the one undo
// stack through which every change goes. Each operation pushes a command, or is refused and
// changes nothing; its signals tell every view what changed. Only the commands change the level
// set (through PackCommand); the file work is PackFiles'. The pack is modified exactly when the
// stack is not at its clean index.
class PackDocument : public QObject {
  Q_OBJECT

 public:
  explicit PackDocument(QObject* parent = nullptr);
  ~PackDocument() override;

  const LevelSet& Levels() const { return levels_; }
  int CurrentLevel() const { return levels_.CurrentLevel(); }
  int LevelCount() const { return levels_.LastLevelIndex() + 1; }
  const LevelTiles& CurrentTiles() const { return levels_.Level(levels_.CurrentLevel()); }
  // The selected levels: ascending, never empty, always holding the current level. The Level
  // menu's Delete, Duplicate, Copy and Move act on them.
  const std::vector<int>& SelectedLevels() const { return selection_; }
  // Bytes of the file that Save writes for the pack as it is.
  std::size_t SavedSize() const;

  QUndoStack& UndoStack() { return undoStack_; }
  bool IsModified() const { return !undoStack_.isClean(); }

  // The file the pack was opened from or last saved to; empty for a new pack.
  const QString& FilePath() const { return filePath_; }
  // The file's bare name, or empty.
  QString FileName() const;

  // A new pack: one blank level, the default caption, no file, nothing to undo.
  void New() { ReplacePack(LevelSet(), QString()); }
  // Replaces the whole pack, as opening a file does: its levels, with the level they make current,
  // belonging to path (empty: no file), with nothing to undo and unmodified.
  void ReplacePack(LevelSet levels, const QString& path);
  // The pack's file as read again, in place of the pack, as the step "Reload" that gives back the
  // pack as it was; the level shown and the selected levels stay where they still are. The pack
  // is then its file's again: unmodified. No step when the file holds the pack as it is.
  void ReloadPack(LevelSet levels);
  // The pack was written to path, which it now belongs to: unmodified.
  void MarkSaved(const QString& path);
  // The pack counts as modified until it is saved, whatever is undone: its file is not what it
  // holds (another program changed the file, or the pack came from a recovery copy).
  void MarkModified() { undoStack_.resetClean(); }

  // The selected tiles: a region of the interior that belongs to the pack, not to a level, so
  // that it stays where it is when another level is shown. None after a new pack or a file is
  // opened.
  const TileRegion& SelectedTiles() const { return selectedTiles_; }
  // Selects the tiles; not a change of the pack.
  void SelectTiles(const TileRegion& region);
  // Shows another level, which becomes the selection alone; not a change of the pack.
  void SetCurrentLevel(int level);
  // Selects the levels (in any order; those that are no level are left out) and shows current,
  // which is selected with them; not a change of the pack. Ignored when current is no level.
  void SetSelection(std::vector<int> levels, int current);

  // The operations on the pack, each one undo step. False when refused: nothing changed, and
  // nothing was pushed.
  // A blank level after the current one; refused once the pack has MaxLevelIndex + 1 levels.
  bool AddLevel();
  // The selected levels; refused when they are all the levels.
  bool DeleteLevels();
  // Copies of the selected levels after the last of them, the copies selected and the first
  // current; refused when the pack would pass MaxLevelIndex + 1 levels.
  bool DuplicateLevels();
  // Moves each selected level one place, by -1 earlier or +1 later, past the level beside it; they
  // stay selected and current. Refused when a selected level is at that end of the pack.
  bool MoveLevels(int by);
  // Moves the selected levels, in their order, to the gap before the level at position at
  // (0..LevelCount(), the end included), as a drag does; they stay selected and the first of them
  // becomes current. Refused when no level changes its place.
  bool MoveLevelsTo(int at);
  // Clears, inverts or replaces the interior of the current level; refused when that changes no
  // tile.
  bool ClearLevel();
  bool InvertLevel();
  bool PasteLevel(const LevelTiles& interiorFrom);
  // The first level's interior replaces the current level's, as PasteLevel does, and the other
  // levels are put in after it, all of them selected; refused as PasteLevel is, and when the pack
  // would pass MaxLevelIndex + 1 levels.
  bool PasteLevels(std::span<const LevelTiles> levels);
  // The levels put in after the current one, selected, the first current; refused when the pack
  // would pass MaxLevelIndex + 1 levels.
  bool PasteAsNewLevels(std::span<const LevelTiles> levels);
  // Another pack's levels put in after the current one, as PasteAsNewLevels does, as the step
  // "Import Levels"; the caption stays this pack's.
  bool ImportLevels(std::span<const LevelTiles> levels);
  // Gives the tiles of a level one colour. The parts of one stroke, told by its number, are one
  // step, named by step (Paint or Erase). Refused when no tile changes.
  bool PaintTiles(int level, std::span<const int> tiles, TileColour colour, int stroke,
                  PaintStep step = PaintStep::Paint);
  // Gives the tiles of a level one colour as a shape drawn at once (Line, Rectangle or Fill): a
  // step of its own that nothing merges into. Refused when no tile changes.
  bool DrawShape(int level, std::span<const int> tiles, TileColour colour, PaintStep step);
  // Shifts, mirrors or turns the interiors of the levels (in any order, each in use) at once, or
  // with tiles selected the rectangle round them alone, wrapping within it: one step, after which
  // the current level is the one current now. Refused when a level is not in
  // use, when there are none, or when no level would change (a blank level, for one).
  bool TransformLevels(std::vector<int> levels, LevelTransform transform);
  // The selected tiles of the current level moved by rows and columns, the selection with them,
  // as the step "Move": the tiles left behind blank, those leaving the interior lost. Refused with
  // no tile selected, or when nothing would move (a move off the interior keeps nothing).
  bool MoveSelectedTiles(int rows, int columns);
  // The selected tiles blank in every selected level, as the step "Delete", or "Cut" with cut.
  // Refused when no tile changes. count, when given, is how many levels changed.
  bool DeleteSelectedTiles(bool cut = false, int* count = nullptr);
  // The patch put in every selected level where it was copied from, as the step "Paste in
  // Place": its blank tiles as well as its painted ones, the tiles outside its region left as
  // they are. The pasted tiles become the selection. Refused when nothing changes. count, when
  // given, is how many levels changed.
  bool PasteInPlace(const TilePatch& patch, int* count = nullptr);
  // The patch put in the current level with its top-left at row and column, as the step "Paste":
  // its blank tiles as well as its painted ones; the pasted tiles become the selection. Refused
  // when nothing changes.
  bool PastePatch(const TilePatch& patch, int row, int column);
  // The patch stamped on the current level with its top-left at row and column: its painted tiles,
  // and its blank ones with blankToo. The stamps of one stroke, told by its number, are one step
  // "Stamp". Refused when no tile changes.
  bool StampPatch(const TilePatch& patch, int row, int column, bool blankToo, int stroke);
  // Replaces the caption (UTF-8). The typing of one run in the caption box is one step; refused
  // when the caption stays as it is.
  bool SetCaption(const std::string& caption);
  // Ends a run of typing, so that the next edit of the caption is a step of its own.
  void EndCaptionRun() { ++captionRun_; }

 signals:
  // Tiles of a level changed.
  void TilesChanged(int level, const quilvo::TileMask& tiles);
  // Any of levels first..last may hold other tiles: levels were put in, taken out, reordered or
  // replaced. Also after a new pack or a file was opened.
  void LevelsChanged(int first, int last);
  void LevelCountChanged(int count);
  void CurrentLevelChanged(int level);
  // The selected levels changed; after CurrentLevelChanged when both did.
  void SelectionChanged();
  // The selected tiles changed.
  void TileSelectionChanged();
  void CaptionChanged();
  // The file path changed.
  void FileChanged();
  void ModifiedChanged(bool modified);
  // An operation was done: pushed, or merged into the step before.
  void Edited();

 private:
  // The commands change the level set, and report what they changed, through PackCommand.
  friend class PackCommand;
  LevelSet& MutableLevels() { return levels_; }
  void Changed(const PackChange& change);

  // Does the command's change and pushes it; false, with nothing changed or pushed, when the
  // command refuses.
  bool Perform(std::unique_ptr<PackCommand> command);
  // After the whole pack was replaced: every view starts afresh.
  void Replaced();
  void SetFilePath(const QString& path);
  bool ReplaceCurrentLevel(const LevelTiles& tiles, LevelReplacement kind);
  // Every selected level's tiles changed by edit as one step, the tile selection then
  // selectionAfter; count, when given, is how many levels changed.
  bool EditSelectedLevels(TileEdit kind, const std::function<LevelTiles(const LevelTiles&)>& edit,
                          const TileRegion& selectionAfter, int* count);

  LevelSet levels_;
  QString filePath_;
  QUndoStack undoStack_;
  std::size_t captionBytes_ = 0;  // the caption's length as stored
  int captionRun_ = 0;
  // What the views were last told, so that each signal comes only with a change.
  int reportedCount_ = 1;
  int reportedCurrent_ = 0;
  std::vector<int> selection_{0};
  TileRegion selectedTiles_;
};

}  // namespace quilvo
