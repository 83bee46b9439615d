#include "formats/level_pack.h"

namespace quilvo {

namespace {
// Signature start positions (1-based) that are accepted.
constexpr std::size_t LastSignaturePosition = 10;

constexpr std::uint8_t BitMask(int position) {
  return static_cast<std::uint8_t>(0x80 >> (position % 8));
}

// Loaded data addressed by 1-based positions; every position past the end reads as 0.
class LoadedData {
 public:
  explicit LoadedData(std::span<const std::uint8_t> data) : data_(data) {}
  std::size_t size() const { return data_.size(); }
  std::uint8_t operator()(std::size_t position) const {
    return position >= 1 && position <= data_.size() ? data_[position - 1] : 0;
  }

 private:
  std::span<const std::uint8_t> data_;
};

// Lowest start position 1..10 of the whole signature within the data, or 0.
std::size_t FindSignature(const LoadedData& d) {
  for (std::size_t s = 1; s <= LastSignaturePosition; ++s) {
    if (s + PayloadSignature.size() - 1 > d.size()) return 0;
    bool match = true;
    for (std::size_t k = 0; match && k < PayloadSignature.size(); ++k) {
      match = d(s + k) == PayloadSignature[k];
    }
    if (match) return s;
  }
  return 0;
}
}  // namespace

LevelRecord PackLevelRecord(const LevelTiles& tiles) {
  LevelRecord record{};
  for (int b = 0; b < InteriorTileCount; ++b) {
    if (tiles[InteriorTile(b)] == BlankColour) record[b / 8] |= BitMask(b);
  }
  return record;
}

void UnpackLevelRecord(std::span<const std::uint8_t, LevelRecordSize> record, LevelSet& levels,
                       int slot) {
  for (int tile = 0; tile < TileCount; ++tile) levels.SetTile(slot, tile, BlankColour);
  for (int b = 0; b < InteriorTileCount; ++b) {
    const bool blank = (record[b / 8] & BitMask(b)) != 0;
    levels.SetTile(slot, InteriorTile(b), blank ? BlankColour : PaintedColour);
  }
}

Bytes EncodeLevelPack(std::string_view caption, int lastLevelIndex,
                      const std::function<const LevelTiles&(int)>& levelTiles) {
  const Bytes captionBytes = Latin1FromUtf8(caption);
  Bytes payload;
  payload.reserve(LevelPackSize(captionBytes.size(), lastLevelIndex));
  payload.insert(payload.end(), PayloadSignature.begin(), PayloadSignature.end());
  payload.insert(payload.end(), captionBytes.begin(), captionBytes.end());
  payload.push_back(0x00);
  payload.push_back(static_cast<std::uint8_t>(lastLevelIndex));
  for (int j = 0; j <= lastLevelIndex; ++j) {
    const LevelRecord record = PackLevelRecord(levelTiles(j));
    payload.insert(payload.end(), record.begin(), record.end());
  }
  return payload;
}

Bytes EncodeLevelPack(const LevelSet& levels) {
  return EncodeLevelPack(levels.Caption(), levels.LastLevelIndex(),
                         [&levels](int j) -> const LevelTiles& { return levels.Level(j); });
}

bool DecodeLevelPack(std::span<const std::uint8_t> data, LevelSet& levels) {
  const LoadedData d(data);
  const std::size_t s = FindSignature(d);
  if (s == 0) return false;

  // Caption, up to the first zero byte or the end of the data.
  const std::size_t captionStart = s + PayloadSignature.size();
  std::size_t t = captionStart;
  while (t <= d.size() && d(t) != 0x00) ++t;
  levels.SetCaption(Utf8FromLatin1(data.data() + (captionStart - 1), t - captionStart));

  const int n = d(t + 1);
  levels.SetLastLevelIndex(n);

  // Records, each padded with zeros where the data ends.
  std::size_t p = t + 2;
  for (int j = 0; j <= n; ++j, p += LevelRecordSize) {
    LevelRecord record;
    for (std::size_t k = 0; k < LevelRecordSize; ++k) record[k] = d(p + k);
    UnpackLevelRecord(record, levels, j);
  }
  return true;
}

}  // namespace quilvo
