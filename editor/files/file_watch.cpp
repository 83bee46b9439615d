#include "editor/files/file_watch.h"
#include "editor/files/native_path.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <sys/stat.h>

namespace quilvo {

FileStamp FileStamp::Of(const QString& path) {
  struct stat status = {};
  if (path.isEmpty() || stat(NativeFromPath(path).constData(), &status) != 0) return {};
  return {FileIdentity::Of(status)};
}

FileWatch::FileWatch(QObject* parent) : QObject(parent) {
  settle_.setSingleShot(true);
  settle_.setInterval(SettleMs);
  connect(&settle_, &QTimer::timeout, this, &FileWatch::Check);
}

void FileWatch::Watch(const QString& path) { Watch(path, FileStamp::Of(path)); }

void FileWatch::Watch(const QString& path, const FileIdentity& own) { Watch(path, FileStamp{own}); }

void FileWatch::WatchAsChanged(const QString& path) {
  Watch(path, FileStamp{});
  told_ = FileStamp::Of(path);
  settle_.stop();
}

bool ModifiedAfter(const FileIdentity& file, const QDateTime& moment) {
  return file.modifiedSeconds * 1000 + file.modifiedNanoseconds / 1000000 >
         moment.toMSecsSinceEpoch();
}

void FileWatch::Watch(const QString& path, const FileStamp& own) {
  // The watches of another file go; those of the same file stay, for Arm to move if need be.
  if (watcher_ && path != path_) {
    const QStringList watched = watcher_->files() + watcher_->directories();
    if (!watched.isEmpty()) watcher_->removePaths(watched);
    armed_ = {};
  }
  path_ = path;
  own_ = told_ = own;
  settle_.stop();
  if (path.isEmpty()) return;
  if (!watcher_) {
    // Made only once a file is watched, so that a start with a new pack makes none.
    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
  }
  // The watch goes on the file at the path now; should that already be another's, the first
  // check tells it.
  const FileStamp now = FileStamp::Of(path);
  Arm(now);
  if (now != own_) settle_.start();
}

bool FileWatch::ChangedOnDisk() const {
  const FileStamp now = FileStamp::Of(path_);
  return now.exists() && now != own_;
}

void FileWatch::Arm(const FileStamp& now) {
  const QString folder = QFileInfo(path_).absolutePath();
  if (!watcher_->directories().contains(folder)) watcher_->addPath(folder);
  // A watch stays with the file it was put on: a new file at the path needs a new watch, and so
  // does one whose watch went with a removal (a new file may take the old one's inode number).
  const bool watching = watcher_->files().contains(path_);
  const bool sameFile = now.exists() && armed_.exists() &&
                        now.file->device == armed_.file->device &&
                        now.file->inode == armed_.file->inode;
  if (sameFile && watching) return;
  if (watching) watcher_->removePath(path_);
  armed_ = {};
  if (now.exists() && watcher_->addPath(path_)) armed_ = now;
}

void FileWatch::Check() {
  if (path_.isEmpty()) return;
  const FileStamp now = FileStamp::Of(path_);
  Arm(now);
  if (now == own_ || now == told_) return;
  told_ = now;
  emit ChangedOutside(!now.exists());
}

}  // namespace quilvo
