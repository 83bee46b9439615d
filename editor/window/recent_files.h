#pragma once

#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <functional>

namespace quilvo {

// The files last opened or saved, newest first, kept in the editor's settings (OpenSettings), so
// that every editor of the user shares them and the next start finds them. The settings are read
// when the list is asked for, never at start-up, and written on a thread of the list's own, in
// order, so that opening and saving never wait for the settings file to reach the disk. When the
// settings cannot be read or written, the list lives on for this run only and nothing is said:
// the editor works as without it.
class RecentFiles {
 public:
  static constexpr int MaxFiles = 10;

  RecentFiles();
  // Waits for the settings to be written.
  ~RecentFiles();
  RecentFiles(const RecentFiles&) = delete;
  RecentFiles& operator=(const RecentFiles&) = delete;

  // Full paths, newest first, at most MaxFiles; after every change made before is written.
  QStringList Files();
  // Puts the file first, once.
  void Add(const QString& path);
  void Remove(const QString& path);
  void Clear();

 private:
  using Change = std::function<void(QStringList&)>;
  void Apply(const Change& change);
  // Reads the settings into files_; false when they cannot be read.
  bool Read();

  QStringList files_;  // as last read, with this run's changes since
  bool read_ = false;
  std::atomic<bool> settingsWork_ = true;  // cleared by the writer's thread too
  QThreadPool writer_;  // one thread, so that the changes reach the settings in order
};

}  // namespace quilvo
