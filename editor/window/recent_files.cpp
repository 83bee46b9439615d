#include "editor/window/recent_files.h"

#include "editor/window/editor_settings.h"

namespace quilvo {

namespace {
const QString FilesKey = QStringLiteral("recentFiles");

QStringList Cleaned(QStringList files) {
  // Only whole paths, and none with a zero byte, which would end the name early.
  files.removeIf([](const QString& path) {
    return !path.startsWith(QLatin1Char('/')) || path.contains(QChar());
  });
  files.removeDuplicates();
  if (files.size() > RecentFiles::MaxFiles) files.resize(RecentFiles::MaxFiles);
  return files;
}
}  // namespace

RecentFiles::RecentFiles() { writer_.setMaxThreadCount(1); }

RecentFiles::~RecentFiles() { writer_.waitForDone(); }

bool RecentFiles::Read() {
  read_ = true;
  const std::unique_ptr<QSettings> settings = OpenSettings();
  const QStringList stored = settings->value(FilesKey).toStringList();
  if (settings->status() != QSettings::NoError) return false;
  files_ = Cleaned(stored);
  return true;
}

QStringList RecentFiles::Files() {
  writer_.waitForDone();
  if (settingsWork_ && !Read()) settingsWork_ = false;
  return files_;
}

void RecentFiles::Apply(const Change& change) {
  // The list as stored first, so that a change that cannot be written still shows with it.
  if (!read_ && !Read()) settingsWork_ = false;
  change(files_);
  files_ = Cleaned(files_);
  if (!settingsWork_) return;
  // Applied again to the settings as they are then, so that what another editor added meanwhile
  // stays.
  writer_.start([this, change] {
    if (!settingsWork_) return;
    const std::unique_ptr<QSettings> settings = OpenSettings();
    const QStringList stored = settings->value(FilesKey).toStringList();
    if (settings->status() == QSettings::NoError) {
      QStringList files = stored;
      change(files);
      files = Cleaned(files);
      // Saving the file that heads the list again writes nothing, and syncs nothing.
      if (files == stored) return;
      if (files.isEmpty()) {
        settings->remove(FilesKey);
      } else {
        settings->setValue(FilesKey, files);
      }
      settings->sync();
    }
    if (settings->status() != QSettings::NoError) settingsWork_ = false;
  });
}

void RecentFiles::Add(const QString& path) {
  Apply([path](QStringList& files) {
    files.removeAll(path);
    files.prepend(path);
  });
}

void RecentFiles::Remove(const QString& path) {
  Apply([path](QStringList& files) { files.removeAll(path); });
}

void RecentFiles::Clear() {
  Apply([](QStringList& files) { files.clear(); });
}

}  // namespace quilvo
