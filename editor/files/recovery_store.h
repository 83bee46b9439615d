#pragma once

#include <QCoreApplication>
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

#include "formats/file_error.h"
#include "formats/recovery_file.h"
#include "formats/safe_file.h"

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
  // The file the copy belongs to, empty for a new pack.
  QString OriginalPath() const;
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
  std::vector<LeftCopy> copies;   // readable copies, the newest first, at most MaxCopiesOffered
  std::vector<QString> setAside;  // the new path of each damaged or foreign copy, set aside
  int moreKept = 0;               // older copies left in the folder for a later start
  QString refusal;                // why the folder was not read, or empty
};

// The recovery copies of one running editor, in a folder that every editor of the user shares
// and nobody else may open (one that another user owns, or that others may open, is not used).
// Each editor writes one copy, <id>.recovery, and holds an exclusive flock on <id>.lock for as
// long as it runs, so that a copy whose lock can be taken was left by an editor that is no
// longer running. Writing and removing run in order on a thread of the store's own: the caller
// only hands over a snapshot. A copy is replaced as Save replaces a file (ReplaceFileContents),
// mode 0600, so that it is whole at every moment.
class RecoveryStore {
  Q_DECLARE_TR_FUNCTIONS(RecoveryStore)

 public:
  // The left copies offered at one start, the newest; the others wait for a later start.
  static constexpr int MaxCopiesOffered = 5;

  // Called on the store's thread after each write: nothing when the copy was written, otherwise
  // what went wrong, naming the file.
  using Report = std::function<void(const FileError& error)>;

  RecoveryStore(QString folder, Report report, ReplaceSeams seams = {});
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

  // Takes the newest copies left by editors no longer running, up to MaxCopiesOffered readable
  // ones held for the caller, the damaged ones among them set aside (renamed with ".set-aside",
  // never deleted), and counts the older ones. Only the user's own files are touched: another's
  // are neither read nor set aside. Locks and temporary files left without a copy are removed.
  // Runs on the caller's thread, with a few descriptors and copies in memory at most.
  LeftCopies TakeLeftCopies();
  // Removes a left copy and its lock.
  static void Discard(LeftCopy copy);

 private:
  struct RemoveJob {};
  using Job = std::variant<std::shared_ptr<const RecoverySnapshot>, RemoveJob, LeftCopy>;

  void Post(Job job);
  void Run();
  // The store's thread only, as is everything below.
  FileError WriteCopy(const RecoverySnapshot& snapshot);
  FileError TakeOwnLock();
  void RemoveOwnFiles(bool lockToo);
  // The temporary files that the editor of a copy's id left, this user's alone.
  void RemoveTemporaryFiles(const QString& id) const;
  QString PathOf(const QString& id, const char* suffix) const;

  const QString folder_;
  const Report report_;
  const ReplaceSeams seams_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::thread worker_;  // started by the first job

  QString id_;  // this editor's copy and lock, once it has one
  int lockFd_ = -1;
};

}  // namespace quilvo
