/*
 * Holds the pack being edited, its undo history, and the selections of levels and tiles, and tells
 * views of changes by signals. Editing methods check their input, build a command and pass it to
 * Perform(), which does it and puts it on the stack. Commands report back to Changed(), the one
 * place where current level, selection and signals are brought into step; plain selection changes
 * call it directly, without a step. The level selection is kept ascending, distinct and containing
 * the current level, and much of the index arithmetic depends on that.
 */
#include "editor/document/pack_document.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <numeric>

#include "editor/document/commands/change_caption_command.h"
#include "editor/document/commands/delete_levels_command.h"
#include "editor/document/commands/edit_tiles_command.h"
#include "editor/document/commands/insert_levels_command.h"
#include "editor/document/commands/paint_tiles_command.h"
#include "editor/document/commands/reload_pack_command.h"
#include "editor/document/commands/reorder_levels_command.h"
#include "editor/document/commands/replace_level_command.h"
#include "editor/document/commands/transform_levels_command.h"
#include "formats/latin1.h"
#include "formats/pack_file.h"

namespace quilvo {

PackDocument::PackDocument(QObject* parent) : QObject(parent) {
  captionBytes_ = Latin1FromUtf8(levels_.Caption()).size();
  // The stack reports being clean, the document being modified, hence the negation.
  connect(&undoStack_, &QUndoStack::cleanChanged, this,
          [this](bool clean) { emit ModifiedChanged(!clean); });
}

PackDocument::~PackDocument() = default;

std::size_t PackDocument::SavedSize() const {
  // Counts the caption in Latin-1 bytes, which can be fewer than its UTF-8 bytes: "é" takes one
  // instead of two. The count is cached and must be refreshed wherever the caption changes.
  return PackFileSize(captionBytes_, levels_.LastLevelIndex());
}

QString PackDocument::FileName() const {
  return filePath_.isEmpty() ? QString() : QFileInfo(filePath_).fileName();
}

void PackDocument::ReplacePack(LevelSet levels, const QString& path) {
  // The steps hold positions and tiles of the old pack, so they must go before the levels are
  // replaced.
  undoStack_.clear();
  levels_ = std::move(levels);
  SetFilePath(path);
  Replaced();
}

void PackDocument::ReloadPack(LevelSet levels) {
  Perform(std::make_unique<ReloadPackCommand>(*this, std::move(levels)));
  // Right even when Perform() refuses: that means the pack already equals the one read.
  undoStack_.setClean();
}

void PackDocument::MarkSaved(const QString& path) {
  undoStack_.setClean();
  SetFilePath(path);
}

// Not a step on the undo stack: selecting tiles alone changes no level.
void PackDocument::SelectTiles(const TileRegion& region) { Changed({.tileSelection = region}); }

bool PackDocument::MoveSelectedTiles(int rows, int columns) {
  if (selectedTiles_.Empty() || (rows == 0 && columns == 0)) return false;
  const TileRegion moved = selectedTiles_.Moved(rows, columns);
  return Perform(std::make_unique<EditTilesCommand>(
      *this, TileEdit::Move, std::vector<int>{CurrentLevel()},
      std::vector<LevelTiles>{MovedRegion(CurrentTiles(), selectedTiles_, rows, columns)}, moved));
}

// Runs edit on each selected level and makes all the results one step. The new tiles are worked
// out before the command is performed, so edit sees the levels as they were.
bool PackDocument::EditSelectedLevels(TileEdit kind,
                                      const std::function<LevelTiles(const LevelTiles&)>& edit,
                                      const TileRegion& selectionAfter, int* count) {
  std::vector<LevelTiles> after;
  after.reserve(selection_.size());
  for (const int level : selection_) after.push_back(edit(levels_.Level(level)));
  auto command =
      std::make_unique<EditTilesCommand>(*this, kind, selection_, std::move(after), selectionAfter);
  // Read before the command is moved into Perform(); it is set even when the command is then
  // refused.
  if (count) *count = command->LevelsChanged();
  return Perform(std::move(command));
}

bool PackDocument::DeleteSelectedTiles(bool cut, int* count) {
  if (selectedTiles_.Empty()) return false;
  const TileRegion& region = selectedTiles_;
  const auto clear = [&region](const LevelTiles& tiles) { return WithoutRegion(tiles, region); };
  return EditSelectedLevels(cut ? TileEdit::Cut : TileEdit::Delete, clear, region, count);
}

bool PackDocument::PasteInPlace(const TilePatch& patch, int* count) {
  if (patch.Empty()) return false;
  const auto paste = [&patch](const LevelTiles& tiles) {
    return WithPatch(tiles, patch, patch.row, patch.column, true);
  };
  return EditSelectedLevels(TileEdit::PasteInPlace, paste,
                            PatchRegion(patch, patch.row, patch.column), count);
}

bool PackDocument::PastePatch(const TilePatch& patch, int row, int column) {
  if (patch.Empty()) return false;
  return Perform(std::make_unique<EditTilesCommand>(
      *this, TileEdit::Paste, std::vector<int>{CurrentLevel()},
      std::vector<LevelTiles>{WithPatch(CurrentTiles(), patch, row, column, true)},
      PatchRegion(patch, row, column)));
}

bool PackDocument::StampPatch(const TilePatch& patch, int row, int column, bool blankToo,
                              int stroke) {
  if (patch.Empty()) return false;
  const LevelTiles stamped = WithPatch(CurrentTiles(), patch, row, column, blankToo);
  // Dragging over places that already match the patch adds nothing to the stroke.
  if (stamped == CurrentTiles()) return false;
  return Perform(
      std::make_unique<EditTilesCommand>(*this, TileEdit::Stamp, std::vector<int>{CurrentLevel()},
                                         std::vector<LevelTiles>{stamped}, selectedTiles_, stroke));
}

void PackDocument::SetCurrentLevel(int level) {
  if (level < 0 || level > levels_.LastLevelIndex()) return;
  Changed({.current = level, .selection = {level}});
}

void PackDocument::SetSelection(std::vector<int> levels, int current) {
  if (current < 0 || current > levels_.LastLevelIndex()) return;
  std::erase_if(levels,
                [this](int level) { return level < 0 || level > levels_.LastLevelIndex(); });
  // Adding current and then removing duplicates ensures it is selected exactly once: levels {5, 2,
  // 99} with current 3 and a last index of 9 give {2, 3, 5}.
  levels.push_back(current);
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  Changed({.current = current, .selection = std::move(levels)});
}

bool PackDocument::AddLevel() {
  // The blank level gives the step its count of one, which undo uses; Do() has the model add its
  // own.
  return Perform(std::make_unique<InsertLevelsCommand>(
      *this, CurrentLevel() + 1, std::vector<LevelTiles>{BlankLevel()}, LevelInsertion::Add));
}

bool PackDocument::DeleteLevels() {
  return Perform(std::make_unique<DeleteLevelsCommand>(*this, selection_));
}

bool PackDocument::DuplicateLevels() {
  std::vector<LevelTiles> copies;
  copies.reserve(selection_.size());
  for (const int level : selection_) copies.push_back(levels_.Level(level));
  // The copies go in together after the last selected level: for a selection of {1, 4} they land
  // at 5 and 6.
  return Perform(std::make_unique<InsertLevelsCommand>(
      *this, selection_.back() + 1, std::move(copies), LevelInsertion::Duplicate));
}

bool PackDocument::MoveLevels(int by) {
  if (by != -1 && by != 1) return false;
  // At the end of the pack there is no neighbour to change places with; this check also keeps the
  // indexes below in range.
  if (by < 0 ? selection_.front() == 0 : selection_.back() == levels_.LastLevelIndex()) {
    return false;
  }
  // Each selected level changes places with the level beside it, the one nearest that end first,
  // so that a run of selected levels moves as one and the level beside it goes round to its other
  // side.
  const int first = by < 0 ? selection_.front() - 1 : selection_.front();
  const int last = by < 0 ? selection_.back() : selection_.back() + 1;
  std::vector<int> order(static_cast<std::size_t>(last - first + 1));
  std::iota(order.begin(), order.end(), first);
  const auto swapWithNeighbour = [&](int level) {
    std::swap(order[static_cast<std::size_t>(level - first)],
              order[static_cast<std::size_t>(level + by - first)]);
  };
  if (by < 0) {
    // Selection {2, 3} moved earlier starts from {1, 2, 3}; swapping for 2 gives {2, 1, 3}, then
    // for 3 gives {2, 3, 1}.
    std::for_each(selection_.begin(), selection_.end(), swapWithNeighbour);
  } else {
    // Backwards, as moving later must begin with the last selected level: {2, 3, 4} becomes {2, 4,
    // 3}, then {4, 2, 3}. Going forwards would carry level 2 past both others.
    std::for_each(selection_.rbegin(), selection_.rend(), swapWithNeighbour);
  }
  std::vector<int> moved = selection_;
  for (int& level : moved) level += by;
  return Perform(std::make_unique<ReorderLevelsCommand>(
      *this, first, std::move(order), CurrentLevel() + by,
      by < 0 ? LevelReordering::MoveEarlier : LevelReordering::MoveLater, std::move(moved)));
}

bool PackDocument::MoveLevelsTo(int at) {
  // at names a gap between levels, not a level, so LevelCount() itself is valid and means after
  // the last one.
  if (at < 0 || at > LevelCount()) return false;
  // The levels that stay, in their order, with the selected ones put in at the gap.
  const int before = static_cast<int>(std::lower_bound(selection_.begin(), selection_.end(), at) -
                                      selection_.begin());
  // With six levels, {1, 4} selected and at 5, two selected levels lie before the gap, so gap is 3
  // and order becomes {0, 2, 3, 1, 4, 5}. Trimming the ends leaves {2, 3, 1} from position 1, and
  // the moved levels end up at 3 and 4.
  const int gap = at - before;  // levels that stay before the gap
  std::vector<int> order;
  order.reserve(static_cast<std::size_t>(LevelCount()));
  for (int level = 0, kept = 0; level < LevelCount(); ++level) {
    if (std::binary_search(selection_.begin(), selection_.end(), level)) continue;
    if (kept++ == gap) order.insert(order.end(), selection_.begin(), selection_.end());
    order.push_back(level);
  }
  // The loop meets no staying level after the gap when the gap is at the end, so the selected ones
  // are still to be added.
  if (static_cast<int>(order.size()) < LevelCount()) {
    order.insert(order.end(), selection_.begin(), selection_.end());
  }
  // Only the positions between the first and the last level that moves.
  int first = 0;
  int last = LevelCount() - 1;
  while (first <= last && order[static_cast<std::size_t>(first)] == first) ++first;
  // Every level is already in its place. Past this check some position differs, which is what
  // stops the next loop.
  if (first > last) return false;
  while (order[static_cast<std::size_t>(last)] == last) --last;
  std::vector<int> moved(selection_.size());
  std::iota(moved.begin(), moved.end(), gap);
  // The first moved level becomes current, whichever of them was current before.
  return Perform(std::make_unique<ReorderLevelsCommand>(
      *this, first, std::vector<int>(order.begin() + first, order.begin() + last + 1), gap,
      LevelReordering::Drag, std::move(moved)));
}

bool PackDocument::ReplaceCurrentLevel(const LevelTiles& tiles, LevelReplacement kind) {
  return Perform(std::make_unique<ReplaceLevelCommand>(*this, CurrentLevel(), tiles, kind));
}

bool PackDocument::ClearLevel() {
  return ReplaceCurrentLevel(ClearedLevel(CurrentTiles()), LevelReplacement::Clear);
}

bool PackDocument::InvertLevel() {
  return ReplaceCurrentLevel(InvertedLevel(CurrentTiles()), LevelReplacement::Invert);
}

bool PackDocument::PasteLevel(const LevelTiles& interiorFrom) {
  return ReplaceCurrentLevel(WithInterior(CurrentTiles(), interiorFrom), LevelReplacement::Paste);
}

bool PackDocument::PasteLevels(std::span<const LevelTiles> levels) {
  if (levels.empty()) return false;
  // A single level replaces the current one and inserts nothing. With three pasted at level 4, the
  // first goes into 4 and the others are put in at 5 and 6.
  if (levels.size() == 1) return PasteLevel(levels.front());
  return Perform(std::make_unique<InsertLevelsCommand>(
      *this, CurrentLevel() + 1, std::vector<LevelTiles>(levels.begin() + 1, levels.end()),
      LevelInsertion::Paste, WithInterior(CurrentTiles(), levels.front())));
}

bool PackDocument::PasteAsNewLevels(std::span<const LevelTiles> levels) {
  if (levels.empty()) return false;
  return Perform(std::make_unique<InsertLevelsCommand>(
      *this, CurrentLevel() + 1, std::vector<LevelTiles>(levels.begin(), levels.end()),
      LevelInsertion::PasteAsNew));
}

bool PackDocument::ImportLevels(std::span<const LevelTiles> levels) {
  if (levels.empty()) return false;
  return Perform(std::make_unique<InsertLevelsCommand>(
      *this, CurrentLevel() + 1, std::vector<LevelTiles>(levels.begin(), levels.end()),
      LevelInsertion::Import));
}

bool PackDocument::PaintTiles(int level, std::span<const int> tiles, TileColour colour, int stroke,
                              PaintStep step) {
  return Perform(std::make_unique<PaintTilesCommand>(*this, level, tiles, colour, stroke, step));
}

bool PackDocument::DrawShape(int level, std::span<const int> tiles, TileColour colour,
                             PaintStep step) {
  // The stroke number 0 is never compared as long as step is a shape, because shapes don't merge.
  return Perform(std::make_unique<PaintTilesCommand>(*this, level, tiles, colour, 0, step));
}

bool PackDocument::TransformLevels(std::vector<int> levels, LevelTransform transform) {
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  // After sorting, checking the two ends covers all the indexes.
  if (levels.empty() || levels.front() < 0 || levels.back() > levels_.LastLevelIndex()) {
    return false;
  }
  // With tiles selected, within the rectangle round them alone.
  return Perform(
      std::make_unique<TransformLevelsCommand>(*this, levels, transform, selectedTiles_.Bounds()));
}

bool PackDocument::SetCaption(const std::string& caption) {
  if (caption == levels_.Caption()) return false;
  return Perform(
      std::make_unique<ChangeCaptionCommand>(*this, levels_.Caption(), caption, captionRun_));
}

// Order matters: the command is done first, so a refused one is simply destroyed here. MarkDone()
// must come before push(), which calls redo() and would otherwise do the change twice. The stack
// then owns the command and may delete it on merging, so it must not be touched after the push.
bool PackDocument::Perform(std::unique_ptr<PackCommand> command) {
  if (!command->Do()) return false;
  command->MarkDone();
  undoStack_.push(command.release());
  emit Edited();  // a merged step may leave the index where it was
  return true;
}

void PackDocument::Changed(const PackChange& change) {
  // A negative current leaves the level as it is.
  if (change.current >= 0) levels_.SetCurrentLevel(change.current);
  // The selection is settled before any view is told, so that each finds it in step.
  bool selectionChanged = false;
  const auto select = [&](std::vector<int> selection) {
    if (selection == selection_) return;
    selection_ = std::move(selection);
    selectionChanged = true;
  };
  // An empty selection means that none was asked for. The present one then stays only if the count
  // and current level are as last reported and it still holds the current level; otherwise its
  // indexes may be stale, and it shrinks to the current level.
  if (!change.selection.empty()) {
    select(change.selection);
  } else if (LevelCount() != reportedCount_ || CurrentLevel() != reportedCurrent_ ||
             !std::binary_search(selection_.begin(), selection_.end(), CurrentLevel())) {
    select({CurrentLevel()});
  }
  // The count first, so that a view's range holds the current level when it is told of that.
  if (LevelCount() != reportedCount_) {
    // Stored before the signal, so that a slot which leads back into Changed() compares with the
    // new count.
    reportedCount_ = LevelCount();
    emit LevelCountChanged(reportedCount_);
  }
  if (change.caption) {
    captionBytes_ = Latin1FromUtf8(levels_.Caption()).size();
    emit CaptionChanged();
  }
  // Negative level indexes mean no such change. Tiles are reported before the current level, so a
  // view moving to it has already heard of its new content.
  if (change.firstLevel >= 0) emit LevelsChanged(change.firstLevel, change.lastLevel);
  if (change.tilesLevel >= 0) emit TilesChanged(change.tilesLevel, change.tiles);
  if (CurrentLevel() != reportedCurrent_) {
    reportedCurrent_ = CurrentLevel();
    emit CurrentLevelChanged(reportedCurrent_);
  }
  if (selectionChanged) emit SelectionChanged();
  if (change.tileSelection && *change.tileSelection != selectedTiles_) {
    selectedTiles_ = *change.tileSelection;
    emit TileSelectionChanged();
  }
}

// Signals without comparing, unlike Changed(): a new pack may have the same count and current
// level as the old one and still differ in all its content.
void PackDocument::Replaced() {
  captionBytes_ = Latin1FromUtf8(levels_.Caption()).size();
  reportedCount_ = LevelCount();
  reportedCurrent_ = CurrentLevel();
  selection_ = {reportedCurrent_};
  emit LevelCountChanged(reportedCount_);
  emit CaptionChanged();
  emit LevelsChanged(0, levels_.LastLevelIndex());
  emit CurrentLevelChanged(reportedCurrent_);
  emit SelectionChanged();
  if (!selectedTiles_.Empty()) {
    selectedTiles_ = TileRegion();
    emit TileSelectionChanged();
  }
}

// These two are defined here because they need the full PackDocument, which the command header
// only declares.
LevelSet& PackCommand::Levels() { return owner_.MutableLevels(); }

void PackCommand::Changed(const PackChange& change) { owner_.Changed(change); }

void PackDocument::SetFilePath(const QString& path) {
  // Signals even for an unchanged path, so saving again to the same file is announced too.
  filePath_ = path;
  emit FileChanged();
}

}  // namespace quilvo
