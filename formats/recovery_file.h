#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "formats/latin1.h"
#include "model/level_set.h"

namespace quilvo {

// The form of a recovery copy: a few header lines, then the pack's file exactly as Save writes it
// (a TI-83 Plus program file), so that the copy is a whole level pack that names the file it
// belongs to:
//
//   QUILVO RECOVERY 1
//   original /home/me/LEVELS1.8xp      (percent-encoded; nothing after "original " for a new pack)
//   level 3                            (the level shown, from 0)
//   (an empty line)
//   **TI83F* ...                       (the .8xp, through its checksum, and nothing after it)
inline constexpr char RecoveryCopyFirstLine[] = "QUILVO RECOVERY 1";
// The program that the copy's .8xp holds when the original's name gives none.
inline constexpr char RecoveryProgramName[] = "RECOVERY";

// What a recovery copy keeps: the pack as it is (its current level included) and the path of the
// file it belongs to, in the file system's own bytes; empty for a new pack.
struct RecoverySnapshot {
  LevelSet levels;
  std::string originalPath;
};

// The bytes of the recovery copy of a snapshot; nothing when the pack is too large for a file (its
// caption too long), as Save would refuse it.
std::optional<Bytes> RecoveryCopyBytes(const RecoverySnapshot& snapshot);

// What reading a file as a recovery copy came to.
struct RecoveryReading {
  enum class Outcome {
    Read,     // snapshot holds the pack, level 0..last current, and the original's path
    Foreign,  // not a recovery copy that this editor wrote: another first line
    Damaged,  // a recovery copy whose header or pack is incomplete or altered, or whose original
              // is no absolute path without a zero byte or a ".." in it
  };
  Outcome outcome = Outcome::Read;
  RecoverySnapshot snapshot;
};

// Reads the bytes of a recovery copy. Only a copy whose header is whole and whose pack file is
// sound (the checksum, every length word, the level records, nothing after the checksum) is
// read; anything else is foreign or damaged.
RecoveryReading ReadRecoveryCopy(std::span<const std::uint8_t> bytes);

}  // namespace quilvo
