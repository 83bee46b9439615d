#pragma once

#include <QDateTime>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

#include "editor/recovery_file.h"

namespace quilvo {

// A recovery copy that an editor no longer running left behind, read and held: its lock stays
// taken while this object lives, so that no other editor takes the copy meanwhile. Letting it go
// leaves the copy for the next start.
class LeftCopy {
 public:
  LeftCopy(LeftCopy&& other) noexcept;
  LeftCopy& operator=(LeftCopy&& other) noexcept;
  ~LeftCopy();

  // The copy's file.
  const QString& Path() const { return path_; }
  const RecoverySnapshot& Snapshot() const { return snapshot_; }
  // When the copy was last written.
  const QDateTime& Written() const { return written_; }

 private:
  friend class RecoveryStore;
  LeftCopy() = default;

  QString id_;
  QString path_;
  RecoverySnapshot snapshot_;
  QDateTime written_;
  int lockFd_ = -1;
};

// What the recovery folder held from editors no longer running.
struct LeftCopies {
  std::vector<LeftCopy> copies;   // readable copies, the newest first
  std::vector<QString> setAside;  // the new path of each damaged or foreign copy, set aside
};

// The recovery copies of one running editor, in a folder that every editor of the user shares.
// Each editor writes one copy, <id>.recovery, and holds an exclusive flock on <id>.lock for as
// long as it runs, so that a copy whose lock can be taken was left by an editor that is no
// longer running. Writing and removing run in order on a thread of the store's own: the caller
// only hands over a snapshot. A copy is written to <id>.tmp (mode 0600), synced and renamed over
// the copy, and the folder synced, so that the copy is whole at every moment.
class RecoveryStore {
 public:
  // Called on the store's thread after each write: nothing when the copy was written, otherwise
  // what went wrong, naming the file.
  using Report = std::function<void(const std::optional<QString>& error)>;

  RecoveryStore(QString folder, Report report);
  // Removes this editor's copy and lock, after the work handed over before.
  ~RecoveryStore();
  RecoveryStore(const RecoveryStore&) = delete;
  RecoveryStore& operator=(const RecoveryStore&) = delete;

  // $XDG_STATE_HOME/quilvo-editor/recovery, or ~/.local/state/quilvo-editor/recovery when the
  // variable is unset or not an absolute path.
  static QString DefaultFolder();
  const QString& Folder() const { return folder_; }

  // Writes the copy of the snapshot, in place of any older one not yet written.
  void Write(std::shared_ptr<const RecoverySnapshot> snapshot);
  // Removes this editor's copy, and any write not yet done.
  void Remove();
  // Makes a left copy this editor's own: its copy and lock from now on, in place of any it had.
  void Adopt(LeftCopy copy);

  // Takes every copy left by editors no longer running: the readable ones held for the caller,
  // the damaged or foreign ones set aside (renamed with ".set-aside", never deleted). Locks and
  // temporary files left without a copy are removed. Runs on the caller's thread.
  LeftCopies TakeLeftCopies();
  // Removes a left copy and its lock.
  static void Discard(LeftCopy copy);

 private:
  struct RemoveJob {};
  using Job = std::variant<std::shared_ptr<const RecoverySnapshot>, RemoveJob, LeftCopy>;

  void Post(Job job);
  void Run();
  // The store's thread only, as is everything below.
  std::optional<QString> WriteCopy(const RecoverySnapshot& snapshot);
  std::optional<QString> TakeOwnLock();
  void RemoveOwnFiles(bool lockToo);
  QString PathOf(const QString& id, const char* suffix) const;

  const QString folder_;
  const Report report_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::thread worker_;  // started by the first job

  QString id_;  // this editor's copy and lock, once it has one
  int lockFd_ = -1;
};

}  // namespace quilvo
