#include "editor/files/pack_files.h"

#include <QFileInfo>

#include <filesystem>

#include "editor/document/pack_document.h"
#include "editor/files/native_path.h"
#include "editor/files/recovery_keeper.h"
#include "formats/level_picture.h"
#include "formats/pack_file.h"
#include "formats/png_file.h"

namespace quilvo {

namespace {
// Reads the pack at path into levels: the one mapping of a reading to what the window tells.
ReadResult Read(const QString& path, LevelSet& levels, FileIdentity* identity = nullptr) {
  LoadedVariable loaded;
  const PackReading reading =
      ReadPackFile(FileSystemPath(path), QFileInfo(path).fileName().toStdString(), levels, loaded);
  if (identity) *identity = reading.identity;
  switch (reading.outcome) {
    case PackReading::Outcome::Unreadable:
      return {ReadResult::Outcome::Unreadable, QString::fromStdString(reading.error)};
    case PackReading::Outcome::NotAPack:
      return {ReadResult::Outcome::NotAPack, QString::fromStdString(reading.error)};
    case PackReading::Outcome::Read:
      break;
  }
  // A damaged .8xp, or what a Tiled map held that a pack cannot.
  const std::optional<std::string>& warning = reading.damage ? reading.damage : reading.leftOut;
  return {ReadResult::Outcome::Done, warning ? QString::fromStdString(*warning) : QString()};
}
}  // namespace

PackFiles::PackFiles(PackDocument& document, const QString& recoveryFolder)
    : document_(document), recovery_(std::make_unique<RecoveryKeeper>(document, recoveryFolder)) {
  // Every step, undo, redo and change of the saved state.
  QUndoStack* stack = &document_.UndoStack();
  connect(stack, &QUndoStack::indexChanged, recovery_.get(), &RecoveryKeeper::PackChanged);
  connect(stack, &QUndoStack::cleanChanged, recovery_.get(), &RecoveryKeeper::PackChanged);
  connect(&document_, &PackDocument::Edited, recovery_.get(), &RecoveryKeeper::PackChanged);
  connect(&watch_, &FileWatch::ChangedOutside, this, &PackFiles::FileChangedOutside);
}

PackFiles::~PackFiles() = default;

void PackFiles::New() {
  document_.New();
  watch_.Watch(QString());
}

ReadResult PackFiles::Open(const QString& path) {
  // Read as the pack's own set is, whose slots past the file's last level keep their tiles.
  LevelSet levels = document_.Levels();
  FileIdentity identity;
  ReadResult result = Read(path, levels, &identity);
  if (result.outcome != ReadResult::Outcome::Done) return result;
  document_.ReplacePack(std::move(levels), path);
  // The file read is the pack's own, not whatever the path holds by now.
  watch_.Watch(path, identity);
  return result;
}

ReadResult PackFiles::Reload() {
  const QString path = document_.FilePath();
  LevelSet levels = document_.Levels();
  FileIdentity identity;
  ReadResult result = Read(path, levels, &identity);
  if (result.outcome != ReadResult::Outcome::Done) return result;
  document_.ReloadPack(std::move(levels));
  watch_.Watch(path, identity);
  return result;
}

FileError PackFiles::Save(const QString& path, const QString& title) {
  FileIdentity written;
  if (FileError error =
          WritePackFile(FileSystemPath(path), title.toStdString(), document_.Levels(), &written)) {
    // In place but perhaps not on disk: still this editor's file, not another program's.
    if (written != FileIdentity{} && path == document_.FilePath()) watch_.Watch(path, written);
    return error;
  }
  document_.MarkSaved(path);
  // The file written is the pack's own, not whatever the path holds by now.
  watch_.Watch(path, written);
  return std::nullopt;
}

ReadResult PackFiles::ImportLevels(const QString& path) {
  // Read aside, so that nothing of this pack changes until its levels go in as one step.
  LevelSet other;
  ReadResult result = Read(path, other);
  if (result.outcome != ReadResult::Outcome::Done) return result;
  std::vector<LevelTiles> imported;
  for (int j = 0; j <= other.LastLevelIndex(); ++j) imported.push_back(other.Level(j));
  if (!document_.ImportLevels(imported)) return {ReadResult::Outcome::Refused, QString()};
  return result;
}

bool PackFiles::IsOwnFile(const QString& path) const {
  std::error_code ec;
  const QString& own = document_.FilePath();
  return !own.isEmpty() &&
         std::filesystem::equivalent(FileSystemPath(path), FileSystemPath(own), ec);
}

FileError PackFiles::ExportPack(const QString& path, const QString& title) const {
  if (IsOwnFile(path)) {
    return tr("Cannot export to %1: it is the level pack's own file, which Save writes.")
        .arg(QString::fromStdString(Quoted(FileSystemPath(path))))
        .toStdString();
  }
  return WritePackFile(FileSystemPath(path), title.toStdString(), document_.Levels());
}

FileError PackFiles::ExportPicture(const QString& path, int tileSize, bool wholePack) const {
  if (IsOwnFile(path)) {
    return tr("Cannot export to %1: it is the level pack's own file. Choose another name for the "
              "picture.")
        .arg(QString::fromStdString(Quoted(FileSystemPath(path))))
        .toStdString();
  }
  const Picture picture = wholePack ? PackPicture(document_.Levels(), tileSize)
                                    : LevelPicture(document_.CurrentTiles(), tileSize);
  return WritePngFile(FileSystemPath(path), picture);
}

void PackFiles::BeginStroke() { recovery_->StrokeBegan(); }

void PackFiles::EndStroke() { recovery_->StrokeEnded(); }

bool PackFiles::FileChangedOnDisk() const {
  return !document_.FilePath().isEmpty() && watch_.ChangedOnDisk();
}

void PackFiles::KeepDespiteOutsideChange() { document_.MarkModified(); }

void PackFiles::Recover(LeftCopy copy) {
  const QString original = copy.OriginalPath();
  document_.ReplacePack(copy.Snapshot().levels, original);
  // A file written after the copy is not the one the lost editor knew: the first Save asks first.
  const FileStamp now = FileStamp::Of(original);
  if (now.exists() && ModifiedAfter(*now.file, copy.Written())) {
    watch_.WatchAsChanged(original);
  } else {
    watch_.Watch(original);
  }
  // The copy is this editor's before the pack counts as modified, so that the next copy replaces
  // it instead of standing beside it.
  recovery_->Adopt(std::move(copy));
  document_.MarkModified();
}

}  // namespace quilvo
