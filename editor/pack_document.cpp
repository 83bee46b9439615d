/*
 * Edits the level pack along one path: an editing method builds a command, and Perform runs it
 * and, unless it is refused, puts it on the undo stack and tells the recovery keeper. Commands
 * report through Changed, which emits signals for what differs from the state last told. New, Open
 * and Recover bring in a whole pack instead: they empty the undo stack, set the path, announce
 * everything through Replaced and watch the new path. The stack's clean mark decides whether the
 * pack counts as modified.
 */
#include "editor/pack_document.h"

#include <QFileInfo>

#include <algorithm>

#include "editor/commands/change_caption_command.h"
#include "editor/commands/delete_levels_command.h"
#include "editor/commands/insert_levels_command.h"
#include "editor/commands/paint_tiles_command.h"
#include "editor/commands/reorder_levels_command.h"
#include "editor/commands/replace_level_command.h"
#include "editor/commands/transform_levels_command.h"
#include "editor/file_watch.h"
#include "editor/native_path.h"
#include "editor/recovery_keeper.h"
#include "formats/latin1.h"
#include "formats/level_picture.h"
#include "formats/pack_file.h"
#include "formats/png_file.h"

namespace quilvo {

PackDocument::PackDocument(QObject* parent)
    : QObject(parent),
      recovery_(std::make_unique<RecoveryKeeper>(*this)),
      watch_(std::make_unique<FileWatch>()) {
  captionBytes_ = Latin1FromUtf8(levels_.Caption()).size();
  connect(&undoStack_, &QUndoStack::cleanChanged, this,
          [this](bool clean) { emit ModifiedChanged(!clean); });
  // Undo, redo and a change of the saved state; pushes tell it in Perform.
  connect(&undoStack_, &QUndoStack::indexChanged, recovery_.get(), &RecoveryKeeper::PackChanged);
  // setClean and resetClean leave the index where it is, so indexChanged alone would miss them.
  connect(&undoStack_, &QUndoStack::cleanChanged, recovery_.get(), &RecoveryKeeper::PackChanged);
  connect(watch_.get(), &FileWatch::ChangedOutside, this, &PackDocument::FileChangedOutside);
}

PackDocument::~PackDocument() = default;

// Uses the caption's length in Latin-1 as last cached. The constructor, Changed and Replaced renew
// it; a caption changed without one of them would leave this size stale.
std::size_t PackDocument::SavedSize() const {
  return PackFileSize(captionBytes_, levels_.LastLevelIndex());
}

QString PackDocument::FileName() const {
  return filePath_.isEmpty() ? QString() : QFileInfo(filePath_).fileName();
}

void PackDocument::New() {
  undoStack_.clear();
  levels_.Reset();
  SetFilePath(QString());
  Replaced();
  watch_->Watch(QString());
}

OpenResult PackDocument::Open(const QString& path) {
  const PackReading reading = ReadPackFile(
      FileSystemPath(path), QFileInfo(path).fileName().toStdString(), levels_, loaded_);
  // A refused file returns before the undo stack, the path and the watch are touched.
  switch (reading.outcome) {
    case PackReading::Outcome::Unreadable:
      return {OpenResult::Outcome::Unreadable, QString::fromStdString(reading.error)};
    case PackReading::Outcome::NotAPack:
      return {OpenResult::Outcome::NotAPack, QString::fromStdString(reading.error)};
    case PackReading::Outcome::Read:
      break;
  }
  undoStack_.clear();
  SetFilePath(path);
  Replaced();
  watch_->Watch(path);
  // A damaged file that could be read still counts as opened; the text then describes the damage,
  // and is empty otherwise.
  return {OpenResult::Outcome::Opened,
          reading.damage ? QString::fromStdString(*reading.damage) : QString()};
}

FileError PackDocument::Save(const QString& path, const QString& title) {
  // After a failed write the clean mark, path and watch stay as they were, so unsaved changes
  // still count as unsaved.
  if (FileError error = WritePackFile(FileSystemPath(path), title.toStdString(), levels_)) {
    return error;
  }
  undoStack_.setClean();
  SetFilePath(path);
  watch_->Watch(path);
  return std::nullopt;
}

void PackDocument::BeginStroke() { recovery_->StrokeBegan(); }

void PackDocument::EndStroke() { recovery_->StrokeEnded(); }

bool PackDocument::FileChangedOnDisk() const {
  return !filePath_.isEmpty() && watch_->ChangedOnDisk();
}

// Without a clean index the pack counts as modified even with nothing to undo, and no undo or redo
// can bring it back to unmodified; a later save sets a new mark.
void PackDocument::KeepDespiteOutsideChange() { undoStack_.resetClean(); }

void PackDocument::Recover(LeftCopy copy) {
  undoStack_.clear();
  levels_ = copy.Snapshot().levels;
  SetFilePath(copy.Snapshot().originalPath);
  Replaced();
  watch_->Watch(filePath_);
  // The copy is this editor's before the pack counts as modified, so that the next copy replaces
  // it instead of standing beside it.
  recovery_->Adopt(std::move(copy));
  // Has to come after clear(), which leaves the stack clean: the recovered levels must count as
  // unsaved though there is no step to undo.
  undoStack_.resetClean();
}

FileError PackDocument::ExportPicture(const QString& path, int tileSize, bool wholePack) const {
  const Picture picture =
      wholePack ? PackPicture(levels_, tileSize) : LevelPicture(CurrentTiles(), tileSize);
  return WritePngFile(FileSystemPath(path), picture);
}

// Ignores a level out of range. The choice is no undo step; Changed gets an empty change and finds
// the new level by comparing, so choosing the level already current emits no CurrentLevelChanged.
void PackDocument::SetCurrentLevel(int level) {
  if (level < 0 || level > levels_.LastLevelIndex()) return;
  levels_.SetCurrentLevel(level);
  Changed({});
}

bool PackDocument::AddLevel() {
  return Perform(std::make_unique<InsertLevelsCommand>(
      *this, CurrentLevel() + 1, std::vector<LevelTiles>{BlankLevel()}, LevelInsertion::Add));
}

bool PackDocument::DeleteLevel() {
  return Perform(std::make_unique<DeleteLevelsCommand>(*this, std::vector<int>{CurrentLevel()}));
}

bool PackDocument::DuplicateLevel() {
  return Perform(std::make_unique<InsertLevelsCommand>(*this, CurrentLevel() + 1,
                                                       std::vector<LevelTiles>{CurrentTiles()},
                                                       LevelInsertion::Duplicate));
}

bool PackDocument::MoveLevel(int by) {
  const int from = CurrentLevel();
  const int to = from + by;
  if (by != -1 && by != 1) return false;
  // The two neighbours change places.
  const int first = std::min(from, to);
  // The list gives the old positions in their new order. From level 3 with by = -1, first is 2,
  // the order is {3, 2} and level 2 becomes current; with by = 1, first is 3, the order is {4, 3}
  // and level 4 becomes current.
  return Perform(std::make_unique<ReorderLevelsCommand>(
      *this, first, std::vector<int>{first + 1, first}, to,
      by < 0 ? LevelReordering::MoveEarlier : LevelReordering::MoveLater));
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

bool PackDocument::PaintTiles(int level, std::span<const int> tiles, TileColour colour, int stroke,
                              PaintStep step) {
  return Perform(std::make_unique<PaintTilesCommand>(*this, level, tiles, colour, stroke, step));
}

bool PackDocument::DrawShape(int level, std::span<const int> tiles, TileColour colour,
                             PaintStep step) {
  return Perform(std::make_unique<PaintTilesCommand>(*this, level, tiles, colour, 0, step));
}

// Sorting puts the lowest and highest level at the ends, so two comparisons check the whole range,
// and repeats fall away: {5, 2, 5} becomes {2, 5}. One level out of range refuses them all. The
// test for empty comes first because front() and back() need an element.
bool PackDocument::TransformLevels(std::vector<int> levels, LevelTransform transform) {
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  if (levels.empty() || levels.front() < 0 || levels.back() > levels_.LastLevelIndex()) {
    return false;
  }
  return Perform(std::make_unique<TransformLevelsCommand>(*this, levels, transform));
}

bool PackDocument::SetCaption(const std::string& caption) {
  // An unchanged caption is refused here, so it leaves no step on the undo stack.
  if (caption == levels_.Caption()) return false;
  return Perform(
      std::make_unique<ChangeCaptionCommand>(*this, levels_.Caption(), caption, captionRun_));
}

// A command whose Do refuses is destroyed here and never reaches the stack. push calls the
// command's redo at once, so MarkDone has to tell it beforehand that Do has already run. The stack
// owns the command from push on and may delete it when merging, so it must not be used afterwards.
bool PackDocument::Perform(std::unique_ptr<PackCommand> command) {
  if (!command->Do()) return false;
  command->MarkDone();
  undoStack_.push(command.release());
  recovery_->PackChanged();  // a merged step may leave the index where it was
  return true;
}

void PackDocument::Changed(const PackChange& change) {
  if (change.current >= 0) levels_.SetCurrentLevel(change.current);
  // The count first, so that a view's range holds the current level when it is told of that.
  if (LevelCount() != reportedCount_) {
    // Noted before the signal goes out, so that a slot that leads back into Changed does not
    // announce the same count again.
    reportedCount_ = LevelCount();
    emit LevelCountChanged(reportedCount_);
  }
  if (change.caption) {
    captionBytes_ = Latin1FromUtf8(levels_.Caption()).size();
    emit CaptionChanged();
  }
  if (change.firstLevel >= 0) emit LevelsChanged(change.firstLevel, change.lastLevel);
  if (change.tilesLevel >= 0) emit TilesChanged(change.tilesLevel, change.tiles);
  // Compared with the level last told, not with change.current, so that it also catches
  // SetCurrentLevel, which has set the level before calling.
  if (CurrentLevel() != reportedCurrent_) {
    reportedCurrent_ = CurrentLevel();
    emit CurrentLevelChanged(reportedCurrent_);
  }
}

// Emits without comparing, since another pack may have the same count and current level: with 12
// levels replaced by 12 others, Changed would report neither. The reported values are stored
// first, so that later calls of Changed compare with the new pack.
void PackDocument::Replaced() {
  captionBytes_ = Latin1FromUtf8(levels_.Caption()).size();
  reportedCount_ = LevelCount();
  reportedCurrent_ = CurrentLevel();
  emit LevelCountChanged(reportedCount_);
  emit CaptionChanged();
  emit LevelsChanged(0, levels_.LastLevelIndex());
  emit CurrentLevelChanged(reportedCurrent_);
}

void PackDocument::SetFilePath(const QString& path) {
  filePath_ = path;
  // Sent even when the path is the same, as when saving to the same file again.
  emit FileChanged();
}

}  // namespace quilvo
