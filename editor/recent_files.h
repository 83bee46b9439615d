#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace quilvo {

// The files last opened or saved, newest first, kept in the editor's settings (OpenSettings), so
// that every editor of the user shares them and the next start finds them. The settings are read
// each time the list is asked for, never at start-up. When they cannot be read or written, the
// list lives on for this run only and nothing is said: the editor works as without it.
class RecentFiles {
 public:
  static constexpr int MaxFiles = 10;

  // Full paths, newest first, at most MaxFiles.
  QStringList Files();
  // Puts the file first, once.
  void Add(const QString& path);
  void Remove(const QString& path);
  void Clear();

 private:
  void Change(const std::function<void(QStringList&)>& change);

  QStringList files_;  // as last read or written
  bool settingsWork_ = true;
};

}  // namespace quilvo
