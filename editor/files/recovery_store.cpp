#include "editor/files/recovery_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

#include "editor/files/native_path.h"
#include "formats/descriptor.h"
#include "formats/file_error.h"

namespace quilvo {

namespace {
const char CopySuffix[] = ".recovery";
const char LockSuffix[] = ".lock";
const char TemporarySuffix[] = ".tmp";
const QString SetAsideSuffix = QStringLiteral(".set-aside");
// A copy is a pack of at most 30,000 bytes and a header: anything much larger is none.
constexpr qint64 MaxCopyBytes = 1 << 20;
// A lock without a copy is removed only when older than this, so that the moment between an
// editor creating its lock and taking it is never mistaken for an editor gone.
constexpr qint64 StaleLockSeconds = 60;
constexpr int IdTries = 8;

QByteArray Native(const QString& path) { return NativeFromPath(path); }

// What the system says of an errno value; safe on any thread, unlike strerror.
QString Reason(int error) { return QString::fromStdString(SystemReason(error)); }

// Creates the folder and any missing folder above it, each open to the user alone.
bool MakeFolders(const QString& folder) {
  const QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString path;
  for (const QString& part : parts) {
    path += QLatin1Char('/') + part;
    if (mkdir(Native(path).constData(), 0700) != 0 && errno != EEXIST) return false;
  }
  return QFileInfo(folder).isDir();
}

// A failure in the words given, for the status of the file work.
FileError Said(const QString& words) { return words.toStdString(); }

// Why the folder may not keep recovery copies, or nothing: it must be a folder (not a link to
// one) of this user's that nobody else may change, so that nobody else can remove or plant files
// there. One that others may only read or search is made the user's alone (mode 0700).
FileError FolderRefusal(const QString& folder) {
  const Descriptor fd(
      open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.valid()) {
    return Said(
        RecoveryStore::tr("Cannot open the folder \"%1\" (%2).").arg(folder, Reason(errno)));
  }
  struct stat status = {};
  if (fstat(fd.get(), &status) != 0) {
    return Said(
        RecoveryStore::tr("Cannot examine the folder \"%1\" (%2).").arg(folder, Reason(errno)));
  }
  if (status.st_uid != geteuid()) {
    return Said(
        RecoveryStore::tr("The folder \"%1\" belongs to another user, so no recovery copies "
                          "are kept there.")
            .arg(folder));
  }
  const bool othersMayChange = (status.st_mode & 022) != 0;
  const bool othersMayLook = (status.st_mode & 077) != 0;
  if (othersMayChange || (othersMayLook && fchmod(fd.get(), 0700) != 0)) {
    return Said(
        RecoveryStore::tr("Other users may change the folder \"%1\", so no recovery copies are "
                          "kept there until it is yours alone (mode 0700).")
            .arg(folder));
  }
  return std::nullopt;
}

// Whether the entry is a regular file of this user's, the link itself examined.
bool IsOwnFile(const QString& path, struct stat* status = nullptr) {
  struct stat examined = {};
  if (lstat(Native(path).constData(), &examined) != 0) return false;
  if (status) *status = examined;
  return S_ISREG(examined.st_mode) && examined.st_uid == geteuid();
}

// An exclusive lock on the lock file at path, taken without waiting: its descriptor, or -1 when
// another holds it, or the file cannot be opened or is no regular file of this user's. A missing
// lock file is made when create is true. The open never waits nor takes a terminal, whatever
// stands at the name. The lock is only kept when the descriptor's file is still the one at path,
// so that a lock file removed meanwhile is never taken.
int TryLock(const QString& path, bool create = true) {
  const QByteArray native = Native(path);
  int fd = open(native.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT && create) {
    fd = open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
              0600);
  }
  if (fd < 0) return -1;
  struct stat held = {};
  struct stat named = {};
  if (fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || held.st_uid != geteuid() ||
      flock(fd, LOCK_EX | LOCK_NB) != 0 || lstat(native.constData(), &named) != 0 ||
      held.st_ino != named.st_ino || held.st_dev != named.st_dev) {
    close(fd);
    return -1;
  }
  return fd;
}

void Unlink(const QString& path) { unlink(Native(path).constData()); }

// When the file was last written, to the millisecond.
QDateTime ModifiedTime(const struct stat& status) {
  return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(status.st_mtim.tv_sec) * 1000 +
                                        status.st_mtim.tv_nsec / 1000000);
}

// The bytes of a copy that this user owns and that is a file of a reasonable size, or nothing.
std::optional<QByteArray> ReadOwnFile(const QString& path, QDateTime* written) {
  const int fd = open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat status = {};
  std::optional<QByteArray> bytes;
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
      status.st_size <= MaxCopyBytes) {
    QByteArray read(static_cast<qsizetype>(status.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
      const ssize_t n = ::read(fd, read.data() + got, static_cast<std::size_t>(read.size() - got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += n;
      if (got == read.size()) break;  // grew meanwhile: read no more
    }
    read.resize(got);
    bytes = read;
    *written = ModifiedTime(status);
  }
  close(fd);
  return bytes;
}

// The name a damaged or foreign copy is set aside under: the copy's with ".set-aside", numbered
// when that is taken.
QString SetAsidePath(const QString& path) {
  QString target = path + SetAsideSuffix;
  for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n) {
    target = path + SetAsideSuffix + QLatin1Char('-') + QString::number(n);
  }
  return target;
}

QString RandomId() {
  static std::mt19937_64 generator{std::random_device{}()};
  return QStringLiteral("%1").arg(generator(), 16, 16, QLatin1Char('0'));
}
}  // namespace

LeftCopy::LeftCopy(LeftCopy&& other) noexcept
    : id_(std::move(other.id_)),
      path_(std::move(other.path_)),
      snapshot_(std::move(other.snapshot_)),
      written_(std::move(other.written_)),
      lockFd_(std::exchange(other.lockFd_, -1)) {}

LeftCopy& LeftCopy::operator=(LeftCopy&& other) noexcept {
  if (this != &other) {
    if (lockFd_ >= 0) close(lockFd_);
    id_ = std::move(other.id_);
    path_ = std::move(other.path_);
    snapshot_ = std::move(other.snapshot_);
    written_ = std::move(other.written_);
    lockFd_ = std::exchange(other.lockFd_, -1);
  }
  return *this;
}

QString LeftCopy::OriginalPath() const {
  return PathFromNative(QByteArray::fromStdString(snapshot_.originalPath));
}

LeftCopy::~LeftCopy() {
  if (lockFd_ >= 0) close(lockFd_);
}

RecoveryStore::RecoveryStore(QString folder, Report report, ReplaceSeams seams)
    : folder_(std::move(folder)), report_(std::move(report)), seams_(std::move(seams)) {}

RecoveryStore::~RecoveryStore() {
  {
    const std::lock_guard lock(mutex_);
    // Whatever was not written yet is not written now: the copy goes.
    std::erase_if(jobs_, [](const Job& job) {
      return std::holds_alternative<std::shared_ptr<const RecoverySnapshot>>(job);
    });
    stopping_ = true;
  }
  wake_.notify_one();
  if (worker_.joinable()) worker_.join();
}

QString RecoveryStore::DefaultFolder() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (state.isEmpty() || !QDir::isAbsolutePath(state)) {
    state = QDir::homePath() + QStringLiteral("/.local/state");
  }
  return state + QStringLiteral("/quilvo-editor/recovery");
}

QString RecoveryStore::PathOf(const QString& id, const char* suffix) const {
  return folder_ + QLatin1Char('/') + id + QLatin1String(suffix);
}

void RecoveryStore::Write(std::shared_ptr<const RecoverySnapshot> snapshot) {
  Post(std::move(snapshot));
}

void RecoveryStore::Remove() { Post(RemoveJob{}); }

void RecoveryStore::Adopt(LeftCopy copy) { Post(std::move(copy)); }

void RecoveryStore::Post(Job job) {
  {
    const std::lock_guard lock(mutex_);
    // A newer write or a removal makes every write and removal still waiting pointless.
    if (!std::holds_alternative<LeftCopy>(job)) {
      std::erase_if(jobs_,
                    [](const Job& waiting) { return !std::holds_alternative<LeftCopy>(waiting); });
    }
    jobs_.push_back(std::move(job));
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void RecoveryStore::Run() {
  for (;;) {
    std::optional<Job> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) break;  // stopping, with everything done
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    if (auto* snapshot = std::get_if<std::shared_ptr<const RecoverySnapshot>>(&*job)) {
      const FileError error = WriteCopy(**snapshot);
      if (report_) report_(error);
    } else if (std::holds_alternative<RemoveJob>(*job)) {
      RemoveOwnFiles(false);
    } else if (auto* copy = std::get_if<LeftCopy>(&*job)) {
      RemoveOwnFiles(true);
      id_ = std::move(copy->id_);
      lockFd_ = std::exchange(copy->lockFd_, -1);
    }
  }
  RemoveOwnFiles(true);
}

FileError RecoveryStore::TakeOwnLock() {
  if (lockFd_ >= 0) return std::nullopt;
  if (!MakeFolders(folder_)) {
    return Said(
        RecoveryStore::tr("Cannot create the folder \"%1\" (%2).").arg(folder_, Reason(errno)));
  }
  if (FileError refusal = FolderRefusal(folder_)) return refusal;
  for (int i = 0; i < IdTries; ++i) {
    const QString id = RandomId();
    const QString path = PathOf(id, LockSuffix);
    const int fd = open(Native(path).constData(),
                        O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      if (fd >= 0) {
        Unlink(path);
        close(fd);
      }
      return Said(RecoveryStore::tr("Cannot create \"%1\" (%2).").arg(path, Reason(error)));
    }
    id_ = id;
    lockFd_ = fd;
    return std::nullopt;
  }
  return Said(RecoveryStore::tr("Cannot find a free name in \"%1\".").arg(folder_));
}

FileError RecoveryStore::WriteCopy(const RecoverySnapshot& snapshot) {
  if (FileError error = TakeOwnLock()) return error;
  const std::optional<Bytes> bytes = RecoveryCopyBytes(snapshot);
  if (!bytes) return Said(tr("The pack is larger than a file can hold; shorten the caption."));
  // The one safe replacement: a new file of its own name (O_EXCL), synced, renamed over the copy,
  // and the folder synced, every failure reported.
  return ReplaceFileContents(FileSystemPath(PathOf(id_, CopySuffix)), *bytes,
                             {.privateNewFile = true, .seams = seams_});
}

void RecoveryStore::RemoveOwnFiles(bool lockToo) {
  if (id_.isEmpty()) return;
  Unlink(PathOf(id_, CopySuffix));
  if (!lockToo) return;
  // Removed while it is still held, so that nobody takes the lock of a copy being removed.
  Unlink(PathOf(id_, LockSuffix));
  close(lockFd_);
  lockFd_ = -1;
  id_.clear();
}

LeftCopies RecoveryStore::TakeLeftCopies() {
  LeftCopies left;
  if (!QFileInfo(folder_).isDir() && !QFileInfo(folder_).isSymLink()) return left;  // none yet
  if (const FileError refusal = FolderRefusal(folder_)) {
    left.refusal = QString::fromStdString(*refusal);
    return left;
  }
  const QDir folder(folder_);
  const QDir::Filters entries = QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;

  // The user's own copies, the newest first, known by their names and times alone until read.
  struct Candidate {
    QString id;
    QDateTime written;
  };
  std::vector<Candidate> candidates;
  for (const QString& name :
       folder.entryList({QStringLiteral("*") + QLatin1String(CopySuffix)}, entries)) {
    struct stat status = {};
    if (!IsOwnFile(folder.filePath(name), &status)) continue;  // another's, or no file
    candidates.push_back(
        {name.chopped(static_cast<qsizetype>(std::strlen(CopySuffix))), ModifiedTime(status)});
  }
  std::sort(candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.written > b.written; });

  for (const Candidate& candidate : candidates) {
    const QString lockPath = PathOf(candidate.id, LockSuffix);
    if (static_cast<int>(left.copies.size()) == MaxCopiesOffered) {
      // Counted when no running editor holds it, and left as it is for a later start.
      const int lockFd = TryLock(lockPath, false);
      if (lockFd >= 0 || !QFileInfo(lockPath).isFile()) ++left.moreKept;
      if (lockFd >= 0) close(lockFd);
      continue;
    }
    const int lockFd = TryLock(lockPath);
    if (lockFd < 0) continue;  // a running editor's, or none this editor can judge
    LeftCopy copy;
    copy.id_ = candidate.id;
    copy.path_ = PathOf(candidate.id, CopySuffix);
    copy.lockFd_ = lockFd;
    const std::optional<QByteArray> bytes = ReadOwnFile(copy.path_, &copy.written_);
    if (!bytes && !QFileInfo(copy.path_).isSymLink() && !QFileInfo::exists(copy.path_)) {
      Unlink(lockPath);  // removed meanwhile by another editor
      continue;
    }
    RecoveryReading reading =
        bytes
            ? ReadRecoveryCopy(std::span(reinterpret_cast<const std::uint8_t*>(bytes->constData()),
                                         static_cast<std::size_t>(bytes->size())))
            : RecoveryReading{RecoveryReading::Outcome::Foreign, {}};
    if (reading.outcome == RecoveryReading::Outcome::Read) {
      copy.snapshot_ = std::move(reading.snapshot);
      left.copies.push_back(std::move(copy));
      continue;
    }
    const QString aside = SetAsidePath(copy.path_);
    if (rename(Native(copy.path_).constData(), Native(aside).constData()) == 0) {
      left.setAside.push_back(aside);
      Unlink(lockPath);
    }
  }
  std::sort(left.copies.begin(), left.copies.end(),
            [](const LeftCopy& a, const LeftCopy& b) { return a.written_ > b.written_; });

  // The user's own locks and temporary files of editors gone without a copy.
  const QDateTime staleBefore = QDateTime::currentDateTime().addSecs(-StaleLockSeconds);
  for (const QFileInfo& lock :
       folder.entryInfoList({QStringLiteral("*") + QLatin1String(LockSuffix)}, entries)) {
    const QString id = lock.completeBaseName();
    if (!IsOwnFile(lock.filePath()) || lock.lastModified() > staleBefore ||
        QFileInfo(PathOf(id, CopySuffix)).exists()) {
      continue;
    }
    const int fd = TryLock(lock.filePath());
    if (fd < 0) continue;
    if (!QFileInfo(PathOf(id, CopySuffix)).exists()) {
      RemoveTemporaryFiles(id);
      Unlink(lock.filePath());
    }
    close(fd);
  }
  return left;
}

void RecoveryStore::RemoveTemporaryFiles(const QString& id) const {
  // The replacement's own, however young (the copy's editor is gone), and the single temporary
  // name that editors of before used.
  RemoveLeftoverTemporaryFiles(FileSystemPath(PathOf(id, CopySuffix)), std::chrono::seconds(0));
  const QString legacy = PathOf(id, TemporarySuffix);
  if (IsOwnFile(legacy)) Unlink(legacy);
}

void RecoveryStore::Discard(LeftCopy copy) {
  Unlink(copy.path_);
  Unlink(QFileInfo(copy.path_).absolutePath() + QLatin1Char('/') + copy.id_ +
         QLatin1String(LockSuffix));
}

}  // namespace quilvo
