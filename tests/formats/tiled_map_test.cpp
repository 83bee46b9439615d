/*
 * Tests the conversion between level packs and Tiled's TMX maps, in both directions. The helpers
 * at the top are small encoders: a level's tiles become ids, the ids become the text of a data
 * element, and that text replaces what PackToTiledMap wrote, so PackFromTiledMap is also tried on
 * encodings that the writer does not choose. Many of the refused maps start as a valid map of one
 * level with one place changed by a regular expression, and the tests look for the reason in the
 * result's error. The last test goes through files in a temporary folder instead of strings.
 */
#include "formats/tiled_map.h"

#include <gtest/gtest.h>
#include <zlib.h>
#include <zstd.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "crafted_pack.h"
#include "formats/latin1.h"
#include "formats/pack_file.h"
#include "temp_dir.h"

namespace quilvo {
namespace {

using testing::CraftedPack;
using testing::ExpectSamePack;

// The 220 ids of a level as the map writes them.
std::vector<std::uint32_t> LevelIds(const LevelTiles& tiles) {
  std::vector<std::uint32_t> ids;
  // Ids count from 1 in the tileset: 1 is the blank tile and 2 the painted one. An id of 0 would
  // mean a cell without a tile, which this helper does not produce.
  for (int t = 0; t < TileCount; ++t) ids.push_back(tiles[t] == BlankColour ? 1 : 2);
  return ids;
}

// Takes three bytes at a time as 24 bits and writes them as four characters of six bits. A last
// group of one or two bytes is padded with '=': the single byte 0x41 gives the six-bit values 16
// and 16, hence "QQ==".
std::string Base64(const std::string& bytes) {
  static constexpr char Alphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // The cast to an unsigned byte matters because char may be signed: a byte of 0x80 or more
    // would turn negative and spill ones over the bits of its neighbours.
    std::uint32_t bits = static_cast<std::uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) bits |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) bits |= static_cast<std::uint8_t>(bytes[i + 2]);
    text += Alphabet[bits >> 18 & 63];
    text += Alphabet[bits >> 12 & 63];
    text += i + 1 < bytes.size() ? Alphabet[bits >> 6 & 63] : '=';
    text += i + 2 < bytes.size() ? Alphabet[bits & 63] : '=';
  }
  return text;
}

std::string LittleEndian(const std::vector<std::uint32_t>& ids) {
  std::string bytes;
  for (const std::uint32_t id : ids) {
    // The lowest byte comes first whatever the byte order of the host, so id 2 becomes 02 00 00
    // 00. The shift binds tighter than the mask.
    for (int b = 0; b < 4; ++b) bytes += static_cast<char>(id >> (8 * b) & 0xFF);
  }
  return bytes;
}

// zlib's stream, or with windowBits 31 gzip's.
std::string Deflated(const std::string& bytes, int windowBits) {
  // The zeroed struct leaves zlib's allocator hooks null, which makes it use its own. With
  // windowBits the window is 15 bits in both uses; 16 added to it, giving 31, asks for the gzip
  // wrapper.
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
  // The bound is asked after deflateInit2 because it depends on the stream's settings. The buffer
  // must take the whole output, since deflate is called just once, with Z_FINISH.
  std::string out(deflateBound(&stream, bytes.size()) + 32, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  // The real length is taken from the stream before deflateEnd releases it; the unused rest of the
  // buffer must not reach the Base64 text.
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

std::string Zstd(const std::string& bytes) {
  std::string out(ZSTD_compressBound(bytes.size()), '\0');
  // The compression runs first, into the buffer of the largest possible size, and its returned
  // length then cuts the buffer down.
  out.resize(ZSTD_compress(out.data(), out.size(), bytes.data(), bytes.size(), 3));
  return out;
}

// Each layer's <data> element as Tiled writes it in one of its encodings.
struct Encoding {
  const char* name;
  // Returns the whole element, both tags included, because Reencoded cuts out the old one with its
  // tags.
  std::function<std::string(const std::vector<std::uint32_t>&)> data;
};

const std::vector<Encoding> Encodings = {
    {"XML",
     [](const auto& ids) {
       std::string data = "<data>";
       for (const std::uint32_t id : ids) {
         data += id == 0 ? "<tile/>" : "<tile gid=\"" + std::to_string(id) + "\"/>";
       }
       return data + "</data>";
     }},
    {"CSV",
     [](const auto& ids) {
       std::string data = "<data encoding=\"csv\">\n";
       for (std::size_t i = 0; i < ids.size(); ++i) {
         // A comma follows each id but the last, and a line ends after 20 ids, the width of a
         // level. The 220 ids thus make 11 lines, the last without a comma.
         data += std::to_string(ids[i]) + (i + 1 < ids.size() ? "," : "") +
                 ((i + 1) % 20 == 0 ? "\n" : "");
       }
       return data + "</data>";
     }},
    {"Base64",
     [](const auto& ids) {
       // The line breaks and spaces around the text are deliberate: the reader has to skip them
       // before decoding.
       return "<data encoding=\"base64\">\n   " + Base64(LittleEndian(ids)) + "\n  </data>";
     }},
    {"zlib",
     [](const auto& ids) {
       return "<data encoding=\"base64\" compression=\"zlib\">" +
              Base64(Deflated(LittleEndian(ids), 15)) + "</data>";
     }},
    {"gzip",
     [](const auto& ids) {
       return "<data encoding=\"base64\" compression=\"gzip\">" +
              Base64(Deflated(LittleEndian(ids), 31)) + "</data>";
     }},
    {"Zstandard",
     [](const auto& ids) {
       return "<data encoding=\"base64\" compression=\"zstd\">" + Base64(Zstd(LittleEndian(ids))) +
              "</data>";
     }},
};

// The map that PackToTiledMap writes, with each layer's data in another encoding.
std::string Reencoded(const std::string& map, const LevelSet& levels, const Encoding& encoding) {
  std::string out;
  std::size_t at = 0;
  for (int j = 0; j <= levels.LastLevelIndex(); ++j) {
    // Relies on the map holding one data element for each level, in the order of the levels. The
    // text between two elements is copied as it is, and the search goes on behind the element just
    // replaced.
    const std::size_t start = map.find("<data", at);
    // The 7 is the length of the closing tag, so that the tag goes out with the old element.
    const std::size_t end = map.find("</data>", start) + 7;
    out += map.substr(at, start - at) + encoding.data(LevelIds(levels.Level(j)));
    at = end;
  }
  return out + map.substr(at);
}

TEST(TiledMap, EveryPackComesBackExactlyInEveryEncodingTiledWrites) {
  // The caption mixes what could get lost on the way: a backslash, a control byte, a byte above
  // 0x7F, characters with a meaning in XML, and a space at the end.
  const Bytes caption = {'T', 'i', 'l', 'e', 'd', ' ', '\\', 0x01, 0xE9, '<', '&', '"', ' '};
  for (const int count : {1, 3, 256}) {
    const LevelSet levels = CraftedPack(count, caption);
    const std::string map = PackToTiledMap(levels, "levels-tiles.png");
    for (const Encoding& encoding : Encodings) {
      SCOPED_TRACE(std::to_string(count) + " levels, " + encoding.name);
      const TiledMapResult read = PackFromTiledMap(Reencoded(map, levels, encoding));
      ASSERT_TRUE(read.levels) << read.error;
      ExpectSamePack(*read.levels, levels);
      EXPECT_EQ(read.levels->CurrentLevel(), 0);
      EXPECT_TRUE(read.leftOut.empty());
    }
  }
}

TEST(TiledMap, WritesOneNamedLayerALevelOnlyTheFirstShownAndTheTilesetBesideTheMap) {
  const LevelSet levels = CraftedPack(3, {'A'});
  const std::string map = PackToTiledMap(levels, "my levels-tiles.png");
  EXPECT_NE(map.find("<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" "
                     "width=\"20\" height=\"11\" tilewidth=\"16\" tileheight=\"16\""),
            std::string::npos);
  EXPECT_NE(map.find("<property name=\"caption\" value=\"A\""), std::string::npos);
  EXPECT_NE(map.find("<image source=\"my levels-tiles.png\" width=\"32\" height=\"16\""),
            std::string::npos);
  EXPECT_NE(map.find("name=\"Level 1\" width=\"20\" height=\"11\">"), std::string::npos);
  EXPECT_NE(map.find("name=\"Level 3\" width=\"20\" height=\"11\" visible=\"0\">"),
            std::string::npos);
  EXPECT_EQ(map.find("name=\"Level 4\""), std::string::npos);
  // The extension is recognised in capitals too, and a name without one gets the same tileset
  // name.
  EXPECT_EQ(TiledTilesetFileName("levels.TMX"), "levels-tiles.png");
  EXPECT_EQ(TiledTilesetFileName("levels"), "levels-tiles.png");

  const Picture tileset = TiledTilesetPicture();
  // The picture is two tiles of 16 pixels side by side. Pixel (15, 15) is the last of the blank
  // tile and (16, 0) the first of the painted one, so a border shifted by one column would show.
  EXPECT_EQ(tileset.Pixel(15, 15), BlankTileRgb);
  EXPECT_EQ(tileset.Pixel(16, 0), PaintedTileRgb);
}

// A map of one level in CSV, with changes made to its text.
std::string OneLevelMap(const std::string& from = {}, const std::string& to = {}) {
  std::string map = PackToTiledMap(CraftedPack(1, {'A'}), "t.png");
  if (!from.empty()) {
    // Just the first match is replaced, which keeps the damage to one place. In the replacement $1
    // stands for the pattern's first group, while a backslash is an ordinary character.
    map = std::regex_replace(map, std::regex(from), to, std::regex_constants::format_first_only);
  }
  return map;
}

TEST(TiledMap, MapsThatDoNotFitAreRefusedWithTheirReason) {
  std::string manyLayers = PackToTiledMap(CraftedPack(256, {}), "t.png");
  const std::size_t last = manyLayers.rfind("<layer ");
  // Puts a copy of the last layer before it, making 257. The 9 covers the eight characters of the
  // closing tag and the one after it.
  manyLayers.insert(last, manyLayers.substr(last, manyLayers.find("</layer>", last) + 9 - last));
  // The error column is a fragment that must occur in the message. The edits decide its numbers:
  // one id taken out of 220 leaves 219, and id 3 lies beyond the tileset's two tiles. A pattern
  // ending in height="11"> meets the layer and not the map, whose tag goes on after its height.
  const struct {
    const char* name;
    std::string map;
    const char* error;
  } cases[] = {
      {"no XML", "Level 1\n", "it is no XML: "},
      {"another root", "<tileset name=\"x\"/>", "its first element is “tileset”, not “map”"},
      {"a map of another size", OneLevelMap("<map (.*) width=\"20\"", "<map $1 width=\"30\""),
       "the map is 30 × 11 tiles, a level 20 × 11"},
      {"a layer of another size", OneLevelMap("height=\"11\">", "height=\"12\">"),
       "layer “Level 1” is 20 × 12 tiles, a level 20 × 11"},
      // A name quoted is text, whatever bytes the map gave it.
      {"a layer named in bytes of no UTF-8",
       OneLevelMap("\"Level 1\" width=\"20\" height=\"11\">", "\"L\xFF\x01\" height=\"12\">"),
       "layer “L\uFFFD\uFFFD” is 20 × 12 tiles"},
      {"an infinite map", OneLevelMap("infinite=\"0\"", "infinite=\"1\""), "an infinite map"},
      {"a tile of another tileset", OneLevelMap("\n1,1,1", "\n1,3,1"),
       "layer “Level 1”: row 1, column 2 holds a tile of another tileset than “Quilvo tiles”"},
      {"too few tiles", OneLevelMap("\n1,1,1", "\n1,1"),
       "layer “Level 1”: it holds 219 tiles, and a level 220"},
      {"no tile number", OneLevelMap("\n1,1,1", "\n1,x,1"), "is no tile number"},
      {"another encoding", OneLevelMap("encoding=\"csv\"", "encoding=\"hex\""),
       "encoded as “hex”, which is not read"},
      {"another compression",
       OneLevelMap("encoding=\"csv\"", "encoding=\"base64\" compression=\"lzma\""),
       "compressed with “lzma”, which is not read"},
      {"broken zlib",
       OneLevelMap("encoding=\"csv\">[^<]*", "encoding=\"base64\" compression=\"zlib\">AAAA"),
       "cannot be decoded as “zlib”"},
      {"no tile layer", std::regex_replace(OneLevelMap(), std::regex("<layer[^]*</layer>"), ""),
       "it holds no tile layer"},
      {"257 layers", manyLayers, "it holds more than 256 tile layers, and a pack at most 256"},
      {"a caption no pack can store", OneLevelMap("value=\"A\"", "value=\"A\\q\""),
       "its caption property: expected \\\\ or \\x and two hexadecimal digits at column 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TiledMapResult read = PackFromTiledMap(c.map);
    EXPECT_FALSE(read.levels);
    EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
  }
}

TEST(TiledMap, ReadsWhatTiledMayAddAndSaysWhatItLeftOut) {
  // Flipped tiles are tiles all the same; a removed tile (0) is blank; objects and pictures are
  // no levels; painted tiles on the ring are left out.
  std::string map = OneLevelMap("\n1,1,1,1", "\n2,1," + std::to_string(0x80000002u) + ",0");
  map.insert(map.find(" <layer"),
             " <objectgroup id=\"9\" name=\"Notes\"/>\n <imagelayer id=\"8\"/>\n");
  const TiledMapResult read = PackFromTiledMap(map);
  ASSERT_TRUE(read.levels) << read.error;
  const LevelTiles& tiles = read.levels->Level(0);
  EXPECT_EQ(read.leftOut, (std::vector<std::string>{
                              "the painted tiles on the ring of level 1, which is always blank",
                              "2 layers that are no tile layers"}));
  EXPECT_EQ(CraftedPack(1, {'A'}).Level(0), tiles);
}

TEST(TiledMap, APackFileOfTheMapFormWritesItsTilesetOnceAndReadsBack) {
  testing::TempDir dir;
  const std::filesystem::path map = dir.path() / "levels.tmx";
  const LevelSet levels = CraftedPack(3, {'Q'});
  ASSERT_FALSE(WritePackFile(map, "levels.tmx", levels));
  const std::filesystem::path tileset = dir.path() / "levels-tiles.png";
  ASSERT_TRUE(std::filesystem::exists(tileset));
  const auto firstWrite = std::filesystem::last_write_time(tileset);
  // Setting the time back an hour makes a second write of the tileset visible even where the file
  // system keeps coarse times.
  std::filesystem::last_write_time(tileset, firstWrite - std::chrono::hours(1));
  ASSERT_FALSE(WritePackFile(map, "levels.tmx", levels));
  EXPECT_EQ(std::filesystem::last_write_time(tileset), firstWrite - std::chrono::hours(1));

  LevelSet read;
  LoadedVariable loaded;
  const PackReading reading = ReadPackFile(map, "levels.tmx", read, loaded);
  ASSERT_EQ(reading.outcome, PackReading::Outcome::Read) << reading.error;
  ExpectSamePack(read, levels);
  EXPECT_FALSE(reading.leftOut);
}

}  // namespace
}  // namespace quilvo
