/*
 * Keeps the list of recent paths in step with the settings: Add, Remove and Clear each pass an
 * edit to Change, which reads the list, applies the edit, cleans it and writes it back. The first
 * settings error turns settingsWork_ off for good, and files_ alone serves from then on.
 */
#include "editor/recent_files.h"

#include "editor/editor_settings.h"

namespace quilvo {

namespace {
const QString FilesKey = QStringLiteral("recentFiles");

QStringList Cleaned(QStringList files) {
  // Empty and repeated paths go before the cut, so that they take none of the ten places.
  files.removeAll(QString());
  files.removeDuplicates();
  if (files.size() > RecentFiles::MaxFiles) files.resize(RecentFiles::MaxFiles);
  return files;
}
}  // namespace

QStringList RecentFiles::Files() {
  if (!settingsWork_) return files_;
  const std::unique_ptr<QSettings> settings = OpenSettings();
  const QStringList stored = settings->value(FilesKey).toStringList();
  if (settings->status() != QSettings::NoError) {
    settingsWork_ = false;
    return files_;
  }
  files_ = Cleaned(stored);
  return files_;
}

void RecentFiles::Change(const std::function<void(QStringList&)>& change) {
  // From the settings as they are now, so that what another editor added meanwhile stays.
  QStringList files = Files();
  change(files);
  files_ = Cleaned(files);
  // Files() above may just have turned this off.
  if (!settingsWork_) return;
  const std::unique_ptr<QSettings> settings = OpenSettings();
  if (files_.isEmpty()) {
    settings->remove(FilesKey);
  } else {
    settings->setValue(FilesKey, files_);
  }
  // Writes now, so that the status below tells whether the write worked.
  settings->sync();
  if (settings->status() != QSettings::NoError) settingsWork_ = false;
}

void RecentFiles::Add(const QString& path) {
  Change([&path](QStringList& files) {
    files.removeAll(path);
    files.prepend(path);
  });
}

void RecentFiles::Remove(const QString& path) {
  Change([&path](QStringList& files) { files.removeAll(path); });
}

void RecentFiles::Clear() {
  Change([](QStringList& files) { files.clear(); });
}

}  // namespace quilvo
