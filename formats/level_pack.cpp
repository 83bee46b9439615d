#include "formats/level_pack.h"

#include <algorithm>

namespace quilvo {

namespace {
// Signature start positions (1-based) that are accepted.
constexpr std::size_t LastSignaturePosition = 10;

constexpr std::uint8_t BitMask(int position) {
  return static_cast<std::uint8_t>(0x80 >> (position % 8));
}

// The colours of the eight bits of each record byte, most significant bit first.
constexpr auto ByteColours = [] {
  std::array<std::array<TileColour, 8>, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    for (int bit = 0; bit < 8; ++bit) {
      table[byte][bit] = (byte & BitMask(bit)) != 0 ? BlankColour : PaintedColour;
    }
  }
  return table;
}();
static_assert(ByteColours[0x80][0] == BlankColour && ByteColours[0x80][1] == PaintedColour);

// Loaded data addressed by 1-based positions; every position past the end reads as 0.
class PaddedData {
 public:
  explicit PaddedData(std::span<const std::uint8_t> data) : data_(data) {}
  std::size_t size() const { return data_.size(); }
  std::uint8_t operator()(std::size_t position) const {
    return position >= 1 && position <= data_.size() ? data_[position - 1] : 0;
  }

 private:
  std::span<const std::uint8_t> data_;
};

// Lowest start position 1..10 of the whole signature within the data, or 0.
std::size_t FindSignature(const PaddedData& d) {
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
  // Row by row, every bit set without a branch: with InteriorTile's division and a branch on each
  // tile that a checkerboard defeats, packing took a twentieth of Save As' walk.
  LevelRecord record{};
  int b = 0;
  for (int row = 1; row <= InteriorRows; ++row) {
    const TileColour* rowTiles = tiles.data() + row * GridColumns + 1;
    for (int column = 0; column < InteriorColumns; ++column, ++b) {
      const unsigned blank = rowTiles[column] == BlankColour ? 1u : 0u;
      record[b / 8] |= static_cast<std::uint8_t>(blank << (7 - b % 8));
    }
  }
  return record;
}

void UnpackLevelRecord(std::span<const std::uint8_t, LevelRecordSize> record, LevelSet& levels,
                       int slot) {
  // Whole bytes through a table, then row by row: bit by bit, with a branch on each bit that a
  // checkerboard defeats and InteriorTile's division, decoding took longer than reading the file.
  std::array<TileColour, LevelRecordSize * 8> bitColours;
  for (std::size_t k = 0; k < LevelRecordSize; ++k) {
    const std::array<TileColour, 8>& colours = ByteColours[record[k]];
    std::copy(colours.begin(), colours.end(), bitColours.begin() + 8 * k);
  }
  // Written in place, row by row: tile by tile, every store asked whether the slot is stored yet.
  LevelTiles& tiles = levels.StoredLevel(slot);
  tiles = BlankLevel();
  for (int row = 0; row < InteriorRows; ++row) {
    const auto from = bitColours.begin() + InteriorColumns * row;
    std::copy(from, from + InteriorColumns, tiles.begin() + InteriorTile(0) + GridColumns * row);
  }
}

Bytes EncodeLevelPack(std::string_view caption, int lastLevelIndex,
                      const std::function<const LevelTiles&(int)>& levelTiles) {
  const Bytes captionBytes = Latin1FromUtf8(caption);
  Bytes payload(LevelPackSize(captionBytes.size(), lastLevelIndex));
  auto out = std::copy(PayloadSignature.begin(), PayloadSignature.end(), payload.begin());
  out = std::copy(captionBytes.begin(), captionBytes.end(), out);
  *out++ = 0x00;
  *out++ = static_cast<std::uint8_t>(lastLevelIndex);
  for (int j = 0; j <= lastLevelIndex; ++j) {
    const LevelRecord record = PackLevelRecord(levelTiles(j));
    out = std::copy(record.begin(), record.end(), out);
  }
  return payload;
}

Bytes EncodeLevelPack(const LevelSet& levels) {
  return EncodeLevelPack(levels.Caption(), levels.LastLevelIndex(),
                         [&levels](int j) -> const LevelTiles& { return levels.Level(j); });
}

std::optional<LevelPackLayout> FindLevelPack(std::span<const std::uint8_t> data) {
  const PaddedData d(data);
  LevelPackLayout layout;
  layout.signaturePosition = FindSignature(d);
  if (layout.signaturePosition == 0) return std::nullopt;

  // Caption, up to the first zero byte or the end of the data.
  std::size_t t = layout.signaturePosition + PayloadSignature.size();
  while (t <= d.size() && d(t) != 0x00) ++t;
  layout.captionEnd = t;
  layout.lastLevelIndex = d(t + 1);
  return layout;
}

bool DecodeLevelPack(std::span<const std::uint8_t> data, LevelSet& levels) {
  const std::optional<LevelPackLayout> layout = FindLevelPack(data);
  if (!layout) return false;

  const PaddedData d(data);
  const std::size_t captionStart = layout->signaturePosition + PayloadSignature.size();
  levels.SetCaption(
      Utf8FromLatin1(data.data() + (captionStart - 1), layout->captionEnd - captionStart));
  const int n = layout->lastLevelIndex;
  levels.SetLastLevelIndex(n);

  // Records, each padded with zeros where the data ends.
  for (int j = 0; j <= n; ++j) {
    const std::size_t p = layout->RecordPosition(j);
    LevelRecord record;
    for (std::size_t k = 0; k < LevelRecordSize; ++k) record[k] = d(p + k);
    UnpackLevelRecord(record, levels, j);
  }
  return true;
}

}  // namespace quilvo
