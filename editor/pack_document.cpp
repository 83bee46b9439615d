#include "editor/pack_document.h"

#include <QFileInfo>

namespace quilvo {

PackDocument::PackDocument() = default;

QString PackDocument::FileName() const {
  return file_path_.isEmpty() ? QString() : QFileInfo(file_path_).fileName();
}

void PackDocument::Reset() {
  undo_stack_.clear();
  levels_.Reset();
  SetFilePath(QString());
}

void PackDocument::Opened(const QString& path) {
  undo_stack_.clear();
  levels_.SetCurrentLevel(0);
  SetFilePath(path);
}

void PackDocument::Saved(const QString& path) {
  undo_stack_.setClean();
  SetFilePath(path);
}

void PackDocument::Changed(const PackChange& change) {
  if (change.level >= 0) levels_.SetCurrentLevel(change.level);
  if (onChanged) onChanged(change);
}

void PackDocument::SetFilePath(const QString& path) {
  file_path_ = path;
  if (onFileChanged) onFileChanged();
}

}  // namespace quilvo
