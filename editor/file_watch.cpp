#include "editor/file_watch.h"
#include "editor/native_path.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <sys/stat.h>

namespace quilvo {

FileStamp FileStamp::Of(const QString& path) {
  struct stat status = {};
  if (path.isEmpty() || stat(NativeFromPath(path).constData(), &status) != 0) return {};
  return {true,
          status.st_dev,
          status.st_ino,
          static_cast<std::int64_t>(status.st_size),
          static_cast<std::int64_t>(status.st_mtim.tv_sec),
          static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}

FileWatch::FileWatch(QObject* parent) : QObject(parent) {
  settle_.setSingleShot(true);
  settle_.setInterval(SettleMs);
  connect(&settle_, &QTimer::timeout, this, &FileWatch::Check);
}

void FileWatch::Watch(const QString& path) {
  // The watches of another file go; those of the same file stay, for Arm to move if need be.
  if (watcher_ && path != path_) {
    const QStringList watched = watcher_->files() + watcher_->directories();
    if (!watched.isEmpty()) watcher_->removePaths(watched);
    armed_ = {};
  }
  path_ = path;
  own_ = told_ = FileStamp::Of(path);
  settle_.stop();
  if (path.isEmpty()) return;
  if (!watcher_) {
    // Made only once a file is watched, so that a start with a new pack makes none.
    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
  }
  Arm(own_);
}

bool FileWatch::ChangedOnDisk() const {
  const FileStamp now = FileStamp::Of(path_);
  return now.exists && now != own_;
}

void FileWatch::Arm(const FileStamp& now) {
  const QString folder = QFileInfo(path_).absolutePath();
  if (!watcher_->directories().contains(folder)) watcher_->addPath(folder);
  // A watch stays with the file it was put on: a new file at the path needs a new watch, and so
  // does one whose watch went with a removal (a new file may take the old one's inode number).
  const bool watching = watcher_->files().contains(path_);
  const bool sameFile =
      now.exists && armed_.exists && now.device == armed_.device && now.inode == armed_.inode;
  if (sameFile && watching) return;
  if (watching) watcher_->removePath(path_);
  armed_ = {};
  if (now.exists && watcher_->addPath(path_)) armed_ = now;
}

void FileWatch::Check() {
  if (path_.isEmpty()) return;
  const FileStamp now = FileStamp::Of(path_);
  Arm(now);
  if (now == own_ || now == told_) return;
  told_ = now;
  emit ChangedOutside(!now.exists);
}

}  // namespace quilvo
