/*
 * Checks the packed byte form of a level set in both directions, first single 21-byte records,
 * then whole payloads. Repeat and Concat build payloads by hand from a signature, caption bytes, a
 * zero terminator, the last level index and the records, which pins the layout down byte by byte
 * and not just as a round trip. Decode tests mostly start from MarkedLevels, so whatever a decode
 * leaves alone stays recognisable. ExpectUnchanged compares with a fresh MarkedLevels and so suits
 * only a set that began as one.
 */
#include "formats/level_pack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quilvo {
namespace {

LevelTiles BlankTiles() {
  LevelTiles tiles;
  tiles.fill(BlankColour);
  return tiles;
}

// The parentheses matter: they pick the count-and-value constructor, while braces would ask for a
// list of two bytes.
Bytes Repeat(std::uint8_t value, std::size_t count) { return Bytes(count, value); }

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

const Bytes Signature(PayloadSignature.begin(), PayloadSignature.end());
// The 162 interior tiles take one bit each, and a set bit means blank. Twenty 0xFF bytes cover 160
// tiles, the top two bits of 0xC0 cover the last two, and the six spare bits are written as zero.
const Bytes BlankRecord = Concat({Repeat(0xFF, 20), {0xC0}});

// The entries of paintedTiles are indices into the whole 20-column grid, border included, not
// interior indices. The record must be exactly 21 bytes, because the test copies it into a
// fixed-size LevelRecord without a bound.
struct RecordCase {
  const char* name;
  std::vector<int> paintedTiles;
  Bytes record;
};

// Bits fill each byte from the top. Tile 41 is interior tile 18, and 18 = 2 * 8 + 2, so byte 2
// loses mask 0x20 and 0xFF becomes 0xDF. Tile 198 is interior tile 161, so byte 20 loses mask 0x40
// and 0xC0 becomes 0x80. This table has to stay below BlankRecord, which it copies during
// initialisation.
const RecordCase RecordCases[] = {
    {"AllBlank", {}, BlankRecord},
    {"AllPainted", {}, Repeat(0x00, 21)},  // painted tiles filled in below
    {"Tile21", {21}, Concat({{0x7F}, Repeat(0xFF, 19), {0xC0}})},
    {"Tile41", {41}, Concat({{0xFF, 0xFF, 0xDF}, Repeat(0xFF, 17), {0xC0}})},
    {"Tile198", {198}, Concat({Repeat(0xFF, 20), {0x80}})},
};

LevelTiles TilesOf(const RecordCase& c) {
  LevelTiles tiles = BlankTiles();
  // The case is recognised by its name, so renaming it in the table would leave its tiles blank
  // and fail the test.
  if (std::string(c.name) == "AllPainted") {
    for (int k = 0; k < InteriorTileCount; ++k) tiles[InteriorTile(k)] = PaintedColour;
  }
  for (int t : c.paintedTiles) tiles[t] = PaintedColour;
  return tiles;
}

TEST(LevelRecord, PacksAndUnpacksTheReferenceRecords) {
  for (const RecordCase& c : RecordCases) {
    SCOPED_TRACE(c.name);
    const LevelRecord packed = PackLevelRecord(TilesOf(c));
    EXPECT_EQ(Bytes(packed.begin(), packed.end()), c.record);

    LevelSet levels;
    LevelRecord record;
    std::copy(c.record.begin(), c.record.end(), record.begin());
    // Slot 7 instead of 0 shows that the slot argument is used.
    UnpackLevelRecord(record, levels, 7);
    EXPECT_EQ(levels.Level(7), TilesOf(c));
  }
}

TEST(LevelRecord, IgnoresBorderTilesAndTheSpareBits) {
  LevelTiles tiles = BlankTiles();
  for (int column = 0; column < GridColumns; ++column) {
    tiles[column] = PaintedColour;
    // Tile 200 starts the bottom row, so this loop paints the top and bottom borders; 40 and 59
    // are the two ends of row 2.
    tiles[200 + column] = PaintedColour;
  }
  tiles[40] = PaintedColour;
  tiles[59] = PaintedColour;
  tiles[100] = 0x00123456;  // border, odd colour
  tiles[22] = 0x00123456;   // interior, odd colour: stored as painted
  const LevelRecord packed = PackLevelRecord(tiles);
  // Tile 22 is interior tile 1, so only mask 0x40 is cleared in the first byte: 0xFF becomes 0xBF.
  // Any painted border tile that leaked in would clear further bits.
  EXPECT_EQ(packed[0], 0xBF);
  EXPECT_EQ(packed[20], 0xC0);

  LevelRecord spare = packed;
  spare[20] |= 0x3F;
  LevelSet levels;
  // A painted border tile in the target must be blank afterwards: unpacking resets the ring as
  // well as the interior.
  levels.SetTile(0, 0, PaintedColour);
  UnpackLevelRecord(spare, levels, 0);
  LevelTiles expected = BlankTiles();
  expected[22] = PaintedColour;
  EXPECT_EQ(levels.Level(0), expected);
}

TEST(LevelPack, EncodesTheAbcExampleByteForByte) {
  LevelSet levels;
  levels.SetCaption("ABC");
  const Bytes expected = Concat({Signature, {'A', 'B', 'C', 0x00, 0x00}, BlankRecord});
  // 9 signature bytes, 3 for the caption, 1 terminator, 1 last level index and 21 for the record.
  ASSERT_EQ(expected.size(), 35u);
  EXPECT_EQ(EncodeLevelPack(levels), expected);
}

TEST(LevelPack, AZeroCharacterInTheCaptionCannotEndItEarly) {
  LevelSet levels;
  // The length is given because a plain literal would end at the zero and leave just "A".
  levels.SetCaption(std::string("A\0B", 3));
  const Bytes expected = Concat({Signature, {'A', '?', 'B', 0x00, 0x00}, BlankRecord});
  EXPECT_EQ(EncodeLevelPack(levels), expected);
}

TEST(LevelPack, AsksForEachLevelOnceInOrder) {
  std::vector<int> asked;
  const LevelTiles blank = BlankTiles();
  // The callback returns a reference, so blank lives outside it and outlasts each call. The 3 is
  // the last level index, not a count, hence four requests.
  const Bytes payload = EncodeLevelPack("", 3, [&](int j) -> const LevelTiles& {
    asked.push_back(j);
    return blank;
  });
  EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3}));
  // 32 bytes hold a one-level pack with no caption (9 + 1 + 1 + 21); three more records make 95.
  EXPECT_EQ(payload.size(), 32u + 21u * 3u);
  EXPECT_EQ(payload[9], 0x00);   // empty caption: terminator right after the signature
  EXPECT_EQ(payload[10], 0x03);  // last level index
}

// Loaded data as a file written by the editor holds it: the size word, then the payload.
Bytes AsLoaded(const Bytes& payload) {
  const auto n = payload.size();
  // The low byte comes first: a payload of 287 bytes gets 0x1F, 0x01. Two bytes are enough here,
  // as the largest payload in these tests has 5391.
  return Concat(
      {{static_cast<std::uint8_t>(n & 0xFF), static_cast<std::uint8_t>(n >> 8)}, payload});
}

// A level set whose every slot is painted with a colour of its own, to show what a decode left.
LevelSet MarkedLevels() {
  LevelSet levels;
  for (int slot = 0; slot < LevelSlotCount; ++slot) {
    // Border tiles are marked too, so a decode that forgot to blank the ring of a level it fills
    // would be noticed.
    for (int tile = 0; tile < TileCount; ++tile) levels.SetTile(slot, tile, 0x00010000u + slot);
  }
  levels.SetLastLevelIndex(9);
  levels.SetCurrentLevel(5);
  levels.SetCaption("before");
  return levels;
}

void ExpectUnchanged(const LevelSet& levels) {
  const LevelSet before = MarkedLevels();
  EXPECT_EQ(levels.Caption(), before.Caption());
  EXPECT_EQ(levels.LastLevelIndex(), before.LastLevelIndex());
  EXPECT_EQ(levels.CurrentLevel(), before.CurrentLevel());
  for (int slot = 0; slot < LevelSlotCount; ++slot)
    EXPECT_EQ(levels.Level(slot), before.Level(slot));
}

TEST(FindLevelPack, PlacesTheAbcExampleAsAFileHoldsIt) {
  // The size word at positions 1 and 2, the signature at 3, the caption's end at 15, the last
  // level index at 16 and the record at 17 to 37.
  const std::optional<LevelPackLayout> layout =
      FindLevelPack(AsLoaded(Concat({Signature, {'A', 'B', 'C', 0x00, 0x00}, BlankRecord})));
  ASSERT_TRUE(layout.has_value());
  EXPECT_EQ(layout->signaturePosition, 3u);
  EXPECT_EQ(layout->captionEnd, 15u);
  EXPECT_EQ(layout->lastLevelIndex, 0);
  EXPECT_EQ(layout->RecordPosition(0), 17u);
  EXPECT_EQ(layout->RecordPosition(1), 38u);
}

TEST(DecodeLevelPack, FindsTheSignatureOnlyAtPositionsOneToTen) {
  const Bytes rest = {'H', 'i', 0x00, 0x00};  // caption "Hi", one level, record left to the zeros
  struct Case {
    std::size_t position;  // 1-based start of the signature
    bool accepted;
  };
  for (const Case c : {Case{1, true}, Case{3, true}, Case{10, true}, Case{11, false}}) {
    SCOPED_TRACE(c.position);
    // Positions count from 1, so position - 1 filler bytes go in front. 10 and 11 test both sides
    // of the limit.
    const Bytes data = Concat({Repeat('x', c.position - 1), Signature, rest});
    LevelSet levels = MarkedLevels();
    EXPECT_EQ(DecodeLevelPack(data, levels), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(levels.Caption(), "Hi");
      EXPECT_EQ(levels.LastLevelIndex(), 0);
    } else {
      ExpectUnchanged(levels);
    }
  }
}

TEST(DecodeLevelPack, RefusesDataWithoutAWholeSignature) {
  const Bytes wrongCase = Concat({{0xC9, 'Q', 'u', 'i', 'l', 'v', 'o', '1', 0x00}, Repeat(0, 30)});
  // The size word is present but the signature lacks its final byte, so the search must not match
  // a prefix or read past the end.
  const Bytes cut = Concat({{0x20, 0x00}, Bytes(Signature.begin(), Signature.end() - 1)});
  for (const Bytes& data : {Bytes{}, Bytes{0xC9, 'q', 'u'}, wrongCase, cut, Repeat(0xC9, 100)}) {
    LevelSet levels = MarkedLevels();
    EXPECT_FALSE(DecodeLevelPack(data, levels));
    ExpectUnchanged(levels);
  }
}

TEST(DecodeLevelPack, TakesTheFirstOfTwoSignatures) {
  Bytes data = Concat({Repeat('x', 4), Signature, {'A', 0x00, 0x00}, BlankRecord});
  // The first signature starts at position 5 and its pack ends at 37; padding to 39 bytes puts the
  // second signature at position 40.
  data.resize(39, 0xEE);
  data = Concat({data, Signature, {'B', 0x00, 0x00}});
  LevelSet levels;
  ASSERT_TRUE(DecodeLevelPack(data, levels));
  EXPECT_EQ(levels.Caption(), "A");
}

TEST(DecodeLevelPack, ReadsZerosWhereTheDataEnds) {
  LevelTiles interiorPainted = BlankTiles();
  // A zero bit means painted, so a record that is missing altogether decodes to a fully painted
  // interior.
  for (int k = 0; k < InteriorTileCount; ++k) interiorPainted[InteriorTile(k)] = PaintedColour;
  // Only the first two bytes of the record: the first 16 tiles stay blank.
  LevelTiles firstSixteenBlank = interiorPainted;
  for (int k = 0; k < 16; ++k) firstSixteenBlank[InteriorTile(k)] = BlankColour;

  struct Case {
    const char* name;
    Bytes data;
    std::string caption;
    int last;
    LevelTiles level0;
  };
  const Case cases[] = {
      {"EndsWithTheSignature", Signature, "", 0, interiorPainted},
      {"NoTerminator", Concat({Signature, {'A', 'B'}}), "AB", 0, interiorPainted},
      {"EndsAtTheTerminator", Concat({Signature, {'A', 0x00}}), "A", 0, interiorPainted},
      {"EndsInsideARecord", Concat({Signature, {0x00, 0x02, 0xFF, 0xFF}}), "", 2,
       firstSixteenBlank},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelSet levels = MarkedLevels();
    ASSERT_TRUE(DecodeLevelPack(c.data, levels));
    EXPECT_EQ(levels.Caption(), c.caption);
    EXPECT_EQ(levels.LastLevelIndex(), c.last);
    EXPECT_EQ(levels.Level(0), c.level0);
    for (int j = 1; j <= c.last; ++j) EXPECT_EQ(levels.Level(j), interiorPainted);
    // The slot just after the last level must keep its marks, which shows that reading zeros stops
    // at the last level index.
    EXPECT_EQ(levels.Level(c.last + 1), MarkedLevels().Level(c.last + 1));
  }
}

TEST(DecodeLevelPack, DecodesAll256Levels) {
  LevelSet source;
  // Neighbouring levels get different painted tiles, so a record read from the wrong offset shows
  // up. The remainder keeps the index inside the 162 interior tiles.
  for (int j = 0; j < LevelSlotCount; ++j) source.SetTile(j, InteriorTile(j % 162), PaintedColour);
  source.SetLastLevelIndex(255);
  source.SetCaption("Full");
  const Bytes payload = EncodeLevelPack(source);
  // 9 + 1 + 1 + 256 * 21 = 5387 without a caption, plus the 4 bytes of "Full".
  ASSERT_EQ(payload.size(), 5387u + 4u);

  LevelSet levels = MarkedLevels();
  ASSERT_TRUE(DecodeLevelPack(AsLoaded(payload), levels));
  EXPECT_EQ(levels.LastLevelIndex(), 255);
  for (int j = 0; j < LevelSlotCount; ++j) EXPECT_EQ(levels.Level(j), source.Level(j)) << j;
}

TEST(DecodeLevelPack, ReversesTheEncoderAndKeepsSlotsAboveTheLastLevel) {
  LevelSet source;
  source.SetTile(0, 21, PaintedColour);
  ASSERT_TRUE(source.AddLevel());
  source.SetTile(1, 198, PaintedColour);
  ASSERT_TRUE(source.AddLevel());
  source.SetTile(2, 100, PaintedColour);
  source.SetCaption("Caf\xC3\xA9 \xC3\xBF");

  LevelSet levels = MarkedLevels();
  ASSERT_TRUE(DecodeLevelPack(AsLoaded(EncodeLevelPack(source)), levels));
  EXPECT_EQ(levels.Caption(), source.Caption());
  EXPECT_EQ(levels.LastLevelIndex(), 2);
  EXPECT_EQ(levels.Level(0), source.Level(0));
  EXPECT_EQ(levels.Level(1), source.Level(1));
  EXPECT_EQ(levels.Level(2), BlankTiles());  // tile 100 is on the border
  EXPECT_EQ(levels.Level(3), MarkedLevels().Level(3));
}

TEST(DecodeLevelPack, CaptionBytesComeBackUnchangedWhenSavedAgain) {
  Bytes caption;
  for (int b = 1; b <= 0xFF; ++b) caption.push_back(static_cast<std::uint8_t>(b));
  // The caption holds each byte value except zero, which would end it, so the first zero after the
  // signature is the real terminator.
  const Bytes payload = Concat({Signature, caption, {0x00, 0x00}, BlankRecord});
  LevelSet levels;
  ASSERT_TRUE(DecodeLevelPack(AsLoaded(payload), levels));
  EXPECT_EQ(EncodeLevelPack(levels), payload);
}

}  // namespace
}  // namespace quilvo
