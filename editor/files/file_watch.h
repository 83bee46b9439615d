#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

#include "formats/file_identity.h"

class QFileSystemWatcher;

namespace quilvo {

// What a file on disk was at one moment: enough to tell that another program wrote, replaced or
// removed it since. Empty when there was no file.
struct FileStamp {
  std::optional<FileIdentity> file;
  bool exists() const { return file.has_value(); }
  bool operator==(const FileStamp&) const = default;

  // The file at path now (the end of a chain of links).
  static FileStamp Of(const QString& path);
};

// Whether the file was modified later than the moment, to the millisecond.
bool ModifiedAfter(const FileIdentity& file, const QDateTime& moment);

// Watches the pack's file, and its folder so that a file put back after a removal is seen too.
// A save, a rename or a replacement by another program gives the path a new file: the watch then
// moves to it. Events are let settle for SettleMs, then the file is compared with the one the
// editor last read or wrote: any other file there is reported once.
class FileWatch : public QObject {
  Q_OBJECT

 public:
  static constexpr int SettleMs = 250;

  explicit FileWatch(QObject* parent = nullptr);

  // From now on the file at path, as it is now, is the pack's own; empty: nothing is watched.
  void Watch(const QString& path);
  // From now on the file that own names, the one the editor read or wrote, is the pack's own, and
  // any other file at path is a change by another program, however soon it came.
  void Watch(const QString& path, const FileIdentity& own);
  // From now on the file at path, as it is now, is taken for another program's: the next Save
  // asks first. It is not told as a change.
  void WatchAsChanged(const QString& path);
  // The file is on disk and is not the one last read or written here.
  bool ChangedOnDisk() const;

 signals:
  // Another program changed or replaced the file, or removed it; once for each new state of it.
  void ChangedOutside(bool removed);

 private:
  void Watch(const QString& path, const FileStamp& own);
  void Arm(const FileStamp& now);
  void Check();

  QString path_;
  FileStamp own_;                          // as the editor last read or wrote it
  FileStamp told_;                         // as it was last reported
  FileStamp armed_;                        // the file the watch is on
  QFileSystemWatcher* watcher_ = nullptr;  // made for the first file watched
  QTimer settle_;
};

}  // namespace quilvo
