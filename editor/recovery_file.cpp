#include "editor/recovery_file.h"

#include <QFile>
#include <QFileInfo>

#include <span>

#include "editor/native_path.h"
#include "formats/file_damage.h"
#include "formats/level_pack.h"
#include "formats/program_name.h"
#include "formats/variable_file.h"

namespace quilvo {

namespace {
const QByteArray OriginalKey = QByteArrayLiteral("original ");
const QByteArray LevelKey = QByteArrayLiteral("level ");
// Every byte of a path but the letters, digits, "-._~" and "/" is written as %XX, so that a new
// line or any other byte in a name cannot break the header.
const QByteArray KeptInPath = QByteArrayLiteral("/");

std::span<const std::uint8_t> AsBytes(const QByteArray& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
          static_cast<std::size_t>(bytes.size())};
}

// The line that starts at *from, without its '\n'; moves *from past it. Empty when no '\n' ends it.
std::optional<QByteArray> NextLine(const QByteArray& bytes, qsizetype* from) {
  const qsizetype end = bytes.indexOf('\n', *from);
  // *from stays where it was, so further calls find no line either and one check after the header
  // is enough.
  if (end < 0) return std::nullopt;
  QByteArray line = bytes.mid(*from, end - *from);
  *from = end + 1;
  return line;
}

std::string ProgramNameOf(const QString& originalPath) {
  if (!originalPath.isEmpty()) {
    if (std::optional<std::string> name =
            ProgramNameFromTitle(QFileInfo(originalPath).fileName().toStdString())) {
      return *name;
    }
  }
  return RecoveryProgramName;
}
}  // namespace

std::optional<QByteArray> RecoveryCopyBytes(const RecoverySnapshot& snapshot) {
  const Bytes payload = EncodeLevelPack(snapshot.levels);
  if (payload.size() > MaxPayloadSize) return std::nullopt;
  const Bytes file = VariableFileBytes(ProgramNameOf(snapshot.originalPath), payload);

  QByteArray bytes = RecoveryCopyFirstLine;
  bytes += '\n';
  bytes += OriginalKey;
  bytes += NativeFromPath(snapshot.originalPath).toPercentEncoding(KeptInPath);
  bytes += '\n';
  bytes += LevelKey;
  bytes += QByteArray::number(snapshot.levels.CurrentLevel());
  // The first '\n' ends the level line, the second is the empty line that closes the header.
  bytes += "\n\n";
  bytes.append(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size()));
  return bytes;
}

RecoveryReading ReadRecoveryCopy(QByteArrayView view) {
  const QByteArray bytes = view.toByteArray();
  RecoveryReading reading;
  const auto damaged = [&reading] {
    reading.outcome = RecoveryReading::Outcome::Damaged;
    reading.snapshot = {};
    return reading;
  };
  qsizetype at = 0;
  if (NextLine(bytes, &at) != QByteArray(RecoveryCopyFirstLine)) {
    reading.outcome = RecoveryReading::Outcome::Foreign;
    return reading;
  }

  // The header.
  const std::optional<QByteArray> original = NextLine(bytes, &at);
  const std::optional<QByteArray> level = NextLine(bytes, &at);
  const std::optional<QByteArray> end = NextLine(bytes, &at);
  if (!original || !original->startsWith(OriginalKey) || !level || !level->startsWith(LevelKey) ||
      end != QByteArray()) {
    return damaged();
  }
  // A path that Save could write: absolute, with no zero byte and no way up ("..").
  const QByteArray path = QByteArray::fromPercentEncoding(original->mid(OriginalKey.size()));
  if (!path.isEmpty() && (!path.startsWith('/') || path.contains('\0') ||
                          path.split('/').contains(QByteArrayLiteral("..")))) {
    return damaged();
  }
  reading.snapshot.originalPath = PathFromNative(path);
  bool isNumber = false;
  const int currentLevel = level->mid(LevelKey.size()).toInt(&isNumber);

  // The pack's file: sound, and ending at its checksum.
  const QByteArray file = bytes.mid(at);
  const std::span<const std::uint8_t> fileBytes = AsBytes(file);
  if (fileBytes.size() < FileOverhead) return damaged();
  const std::size_t dataLength =
      fileBytes[SecondDataLengthOffset] | fileBytes[SecondDataLengthOffset + 1] << 8u;
  if (fileBytes.size() != VariableDataOffset + dataLength + ChecksumSize ||
      FindDamage(fileBytes).Any() ||
      !DecodeLevelPack(fileBytes.subspan(VariableDataOffset, dataLength),
                       reading.snapshot.levels)) {
    return damaged();
  }
  if (!isNumber || currentLevel < 0 || currentLevel > reading.snapshot.levels.LastLevelIndex()) {
    return damaged();
  }
  reading.snapshot.levels.SetCurrentLevel(currentLevel);
  return reading;
}

}  // namespace quilvo
