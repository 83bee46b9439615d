#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "formats/latin1.h"
#include "model/level_set.h"

namespace quilvo {

// The payload starts with 0xC9, "quilvo1" and a zero byte.
inline constexpr std::array<std::uint8_t, 9> PayloadSignature = {0xC9, 'q', 'u', 'i', 'l',
                                                                 'v',  'o', '1', 0x00};

// One level's interior tiles, one bit each (1 = blank), most significant bit first.
inline constexpr std::size_t LevelRecordSize = 21;
using LevelRecord = std::array<std::uint8_t, LevelRecordSize>;
static_assert(LevelRecordSize * 8 >= InteriorTileCount &&
              (LevelRecordSize - 1) * 8 < InteriorTileCount);

// Bytes of a payload with a caption of captionBytes bytes and last level index n: the signature,
// the caption and its terminator, n, and n + 1 records.
constexpr std::size_t LevelPackSize(std::size_t captionBytes, int n) {
  return PayloadSignature.size() + captionBytes + 2 + LevelRecordSize * (n + 1);
}
static_assert(LevelPackSize(0, 0) == 32 && LevelPackSize(3, 0) == 35);

// The record of one level; border tiles are not stored.
LevelRecord PackLevelRecord(const LevelTiles& tiles);

// Sets all 220 tiles of the slot from a record: border tiles blank, interior from the bits.
void UnpackLevelRecord(std::span<const std::uint8_t, LevelRecordSize> record, LevelSet& levels,
                       int slot);

// The payload of a pack with the given caption (UTF-8, stored as ISO 8859-1) and last level index.
// levelTiles(j) is asked for levels 0..lastLevelIndex once each, in that order.
Bytes EncodeLevelPack(std::string_view caption, int lastLevelIndex,
                      const std::function<const LevelTiles&(int)>& levelTiles);

// The payload of the caption and levels 0..LastLevelIndex of the set.
Bytes EncodeLevelPack(const LevelSet& levels);

// Where a level pack lies in loaded variable data (data[0] is position 1; every position past the
// end reads as 0), as DecodeLevelPack finds it. Positions are 1-based.
struct LevelPackLayout {
  std::size_t signaturePosition = 0;  // 1..10
  std::size_t captionEnd = 0;         // the caption's terminator, or one past the data
  int lastLevelIndex = 0;             // read at captionEnd + 1
  // Position of level j's record.
  std::size_t RecordPosition(int j) const {
    return captionEnd + 2 + LevelRecordSize * static_cast<std::size_t>(j);
  }
};

// The layout of the pack in the data, or nothing when no signature starts at positions 1..10.
std::optional<LevelPackLayout> FindLevelPack(std::span<const std::uint8_t> data);

// Decodes loaded variable data (data[0] is position 1; every position past the end reads as 0).
// The data is a level pack when the signature starts at one of positions 1..10. Then the caption,
// the last level index and slots 0..N of the set are replaced and true is returned; slots above N
// keep their tiles and the current level is left to the caller. Otherwise the set is untouched.
bool DecodeLevelPack(std::span<const std::uint8_t> data, LevelSet& levels);

}  // namespace quilvo
