/*
 * Converts a level set to the XML of a Tiled map and back. Writing builds a pugixml document with
 * one CSV layer for each level and saves it into a string. Reading takes the map's size, first
 * tileset and caption, then goes layer by layer: the data is decoded to 32-bit ids, their number
 * is checked, and the ids become blank or painted tiles. A step that fails ends the reading, and
 * the half-filled set is dropped with the reader. Both directions count on the tileset's tile 0
 * being blank and tile 1 painted.
 */
#include "formats/tiled_map.h"

#include <zlib.h>
#include <zstd.h>
#include <zstd_errors.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstring>

#include "formats/latin1.h"
#include "formats/level_pack.h"
#include "formats/level_text.h"
#include "formats/messages.h"
#include "formats/pack_text.h"
#include "formats/variable_file.h"

namespace quilvo {

namespace {
constexpr std::string_view MapExtension = ".tmx";
constexpr std::string_view TilesetSuffix = "-tiles.png";
constexpr std::uint32_t BlankTileId = 0;               // within the tileset
constexpr std::uint32_t PaintedTileId = 1;             // within the tileset
constexpr std::size_t LayerDataBytes = 4 * TileCount;  // little-endian 32-bit ids

// The tiles of a layer's data as Tiled writes them: global ids, or why they cannot be read.
struct LayerIds {
  std::vector<std::uint32_t> ids;
  std::string error;
};

// XML's white space.
constexpr bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Base64 without its white space, or nothing when a character is none of it.
std::optional<Bytes> FromBase64(std::string_view text) {
  // Built at compile time: the value 0 to 63 at the code of each Base64 character, -1 elsewhere.
  static constexpr auto Values = [] {
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    constexpr std::string_view Alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < Alphabet.size(); ++i) {
      table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
  }();
  Bytes bytes;
  bytes.reserve(text.size() * 3 / 4);
  std::uint32_t bits = 0;
  int count = 0;
  bool ended = false;  // after the padding, only white space and padding
  for (const char c : text) {
    if (IsSpace(c)) continue;
    // Padding is not counted, so "TWE" and "TWE=" give the same two bytes; a Base64 character
    // after it is refused below.
    if (c == '=') {
      ended = true;
      continue;
    }
    // A plain char may be signed, so the index goes through unsigned char; a byte from 0x80 up
    // could otherwise be a negative index.
    const int value = Values[static_cast<unsigned char>(c)];
    if (value < 0 || ended) return std::nullopt;
    bits = bits << 6 | static_cast<std::uint32_t>(value);
    if (++count == 4) {
      bytes.push_back(static_cast<std::uint8_t>(bits >> 16));
      bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
      bytes.push_back(static_cast<std::uint8_t>(bits));
      bits = 0;
      count = 0;
    }
  }
  // One character left over holds 6 bits, too few for a byte. Two hold 12, of which the low 4 are
  // dropped; three hold 18, of which the low 2 are dropped. "TWE" has the values 19, 22 and 4, so
  // bits is 79236: shifted by 10 it gives 77, 'M', and by 2 the low byte 97, 'a'.
  if (count == 1) return std::nullopt;
  if (count == 2) bytes.push_back(static_cast<std::uint8_t>(bits >> 4));
  if (count == 3) {
    bytes.push_back(static_cast<std::uint8_t>(bits >> 10));
    bytes.push_back(static_cast<std::uint8_t>(bits >> 2));
  }
  return bytes;
}

// The data of a zlib or gzip stream (told by its header), up to limit + 1 bytes, or nothing when
// the stream is broken.
std::optional<Bytes> Inflated(const Bytes& compressed, std::size_t limit) {
  // The one byte beyond limit tells data that is too long from data that just fits. A layer's
  // limit of 880 gives at most 881 bytes, which ReadLayerIds turns into 221 ids, and ReadLayer
  // refuses that count.
  Bytes out(limit + 1);
  z_stream stream{};
  // 15 allows the largest window, and the 32 added to it makes zlib tell a zlib header from a gzip
  // one by itself.
  if (inflateInit2(&stream, 15 + 32) != Z_OK) return std::nullopt;
  stream.next_in = const_cast<Bytef*>(compressed.data());
  stream.avail_in = static_cast<uInt>(compressed.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = inflate(&stream, Z_FINISH);
  const std::size_t produced = out.size() - stream.avail_out;
  inflateEnd(&stream);
  // Z_BUF_ERROR with the output full means that the stream holds more than limit bytes, which is
  // left to the caller to refuse. With room still left it means that the input stopped short.
  if (status != Z_STREAM_END && !(status == Z_BUF_ERROR && produced == out.size())) {
    return std::nullopt;
  }
  out.resize(produced);
  return out;
}

// Keeps the rule of Inflated for Zstandard data. When the room is too small, out goes back at its
// full limit + 1 bytes; only its length matters then, as it makes one tile too many.
std::optional<Bytes> ZstdDecompressed(const Bytes& compressed, std::size_t limit) {
  Bytes out(limit + 1);
  const std::size_t produced =
      ZSTD_decompress(out.data(), out.size(), compressed.data(), compressed.size());
  // ZSTD_decompress returns a size or an error code in the same number, so this has to be asked
  // before produced is used as a size.
  if (ZSTD_isError(produced)) {
    // Output that does not fit the room is more than a layer holds.
    if (ZSTD_getErrorCode(produced) == ZSTD_error_dstSize_tooSmall) return out;
    return std::nullopt;
  }
  out.resize(produced);
  return out;
}

// Numbers separated by commas, with white space anywhere between them, or nothing when the text
// holds anything else. Read a character at a time: the standard library's searches for a set of
// characters took most of the time of reading a map.
std::optional<std::vector<std::uint32_t>> CsvIds(std::string_view text) {
  std::vector<std::uint32_t> ids;
  ids.reserve(TileCount);
  std::size_t i = 0;
  const auto skipSpace = [&] {
    while (i < text.size() && IsSpace(text[i])) ++i;
  };
  skipSpace();
  // An empty text is no error here: it gives no ids, which ReadLayer refuses by their count.
  if (i == text.size()) return ids;
  for (;;) {
    // A number must stand here, at the start and after each comma, so "1,,2" and "1,2," both give
    // nothing.
    if (i == text.size() || !IsDigit(text[i])) return std::nullopt;
    // 64 bits hold the step past the largest id, at most 4294967295 × 10 + 9, so the value cannot
    // wrap before the check and "4294967296" is refused.
    std::uint64_t id = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      id = id * 10 + static_cast<std::uint64_t>(text[i] - '0');
      if (id > 0xFFFFFFFF) return std::nullopt;
    }
    ids.push_back(static_cast<std::uint32_t>(id));
    skipSpace();
    if (i == text.size()) return ids;
    if (text[i] != ',') return std::nullopt;
    ++i;
    skipSpace();
  }
}

// The ids of a <data> element: XML <tile> elements, CSV, or Base64 of little-endian words,
// uncompressed or compressed.
LayerIds ReadLayerIds(const pugi::xml_node& data) {
  // The number of ids is not judged here: a missing <data> element comes as an empty node, gives
  // no ids and no error, and is refused by ReadLayer.
  LayerIds read;
  const std::string_view encoding = data.attribute("encoding").as_string();
  const std::string_view compression = data.attribute("compression").as_string();
  if (encoding.empty()) {
    for (const pugi::xml_node& tile : data.children("tile")) {
      read.ids.push_back(tile.attribute("gid").as_uint());
    }
    return read;
  }
  if (encoding == "csv") {
    std::optional<std::vector<std::uint32_t>> ids = CsvIds(data.text().get());
    if (!ids) read.error = Translate("its CSV holds something that is no tile number");
    read.ids = std::move(ids).value_or(std::vector<std::uint32_t>{});
    return read;
  }
  if (encoding != "base64") {
    read.error =
        FillIn(Translate("its tiles are encoded as %1, which is not read"), {QuotedText(encoding)});
    return read;
  }
  std::optional<Bytes> bytes = FromBase64(data.text().get());
  if (bytes && (compression == "zlib" || compression == "gzip")) {
    bytes = Inflated(*bytes, LayerDataBytes);
  } else if (bytes && compression == "zstd") {
    bytes = ZstdDecompressed(*bytes, LayerDataBytes);
  } else if (!compression.empty()) {
    read.error = FillIn(Translate("its tiles are compressed with %1, which is not read"),
                        {QuotedText(compression)});
    return read;
  }
  if (!bytes) {
    read.error = FillIn(Translate("its tiles cannot be decoded as %1"),
                        {QuotedText(compression.empty() ? encoding : compression)});
    return read;
  }
  // A length that is no whole number of tiles gives one tile too many, which is refused.
  read.ids.resize((bytes->size() + 3) / 4);
  // The ids start at zero, so the bytes can be put in with |=, the lowest first: 02 00 00 80
  // becomes 0x80000002. Flags in the top bits stay on until ReadLayer masks them.
  for (std::size_t i = 0; i < bytes->size(); ++i) {
    read.ids[i / 4] |= static_cast<std::uint32_t>((*bytes)[i]) << (8 * (i % 4));
  }
  return read;
}

// "2, 5 and 9", the numbers of levels counted from 1.
std::string LevelList(const std::vector<int>& numbers) {
  std::string list;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) list += i + 1 == numbers.size() ? Translate(" and ") : Translate(", ");
    list += std::to_string(numbers[i]);
  }
  return list;
}

// Reads the map's tile layers into a set of its own, handed over only when every layer was read.
class TiledMapReader {
 public:
  // A reader serves one call: levels_ is moved out at the end, and ringLevels_ is not cleared. The
  // tileset has to be looked at before the first layer, as ReadLayer uses firstId_ and
  // tilesetName_.
  TiledMapResult Read(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) {
      return Fail(FillIn(Translate("it is no XML: %1 at byte %2"),
                         {parsed.description(), std::to_string(parsed.offset)}));
    }
    const pugi::xml_node map = document.document_element();
    if (std::string_view(map.name()) != "map") {
      return Fail(FillIn(Translate("it is no Tiled map: its first element is %1, not %2"),
                         {QuotedText(map.name()), QuotedText("map")}));
    }
    if (map.attribute("infinite").as_int() != 0) {
      return Fail(FillIn(Translate("it is an infinite map; a level is a map of %1 \u00D7 %2 tiles"),
                         {std::to_string(GridColumns), std::to_string(GridRows)}));
    }
    if (!HasLevelSize(map.attribute("width").as_int(), map.attribute("height").as_int(),
                      Translate("the map is %1 \u00D7 %2 tiles, a level %3 \u00D7 %4"))) {
      return Failed();
    }
    // Only the first tileset counts. Without a firstgid its ids start at 1, and without a name the
    // messages use the one that PackToTiledMap writes.
    const pugi::xml_node tileset = map.child("tileset");
    firstId_ = tileset.attribute("firstgid").as_uint(1);
    tilesetName_ = tileset.attribute("name").as_string(std::string(TiledTilesetName).c_str());
    if (!ReadCaption(map)) return Failed();

    int count = 0;
    std::size_t otherLayers = 0;
    for (const pugi::xml_node& node : map.children()) {
      const std::string_view kind = node.name();
      // These are counted and skipped whole: a tile layer inside a group is not read, and the
      // group counts as one.
      if (kind == "objectgroup" || kind == "imagelayer" || kind == "group") {
        ++otherLayers;
        continue;
      }
      if (kind != "layer") continue;
      if (count == LevelSlotCount) {
        return Fail(FillIn(Translate("it holds more than %1 tile layers, and a pack at most %1 "
                                     "levels"),
                           {std::to_string(LevelSlotCount)}));
      }
      if (!ReadLayer(node, map, count)) return Failed();
      ++count;
    }
    if (count == 0) return Fail(Translate("it holds no tile layer, and each level is one"));
    levels_.SetLastLevelIndex(count - 1);
    // The caption counts by its Latin-1 bytes, not its UTF-8 ones: an "é" takes one byte instead
    // of two.
    const std::size_t size = LevelPackSize(Latin1FromUtf8(levels_.Caption()).size(), count - 1);
    if (size > MaxPayloadSize) {
      return Fail(FillIn(Translate("its caption is too long: the pack would take %1 bytes, more "
                                   "than the %2 that a file can hold"),
                         {std::to_string(size), std::to_string(MaxPayloadSize)}));
    }

    TiledMapResult result{std::move(levels_), {}, {}};
    if (!ringLevels_.empty()) {
      result.leftOut.push_back(FillIn(
          TranslatePlural("the painted tiles on the ring of level %1, which is always blank",
                          "the painted tiles on the ring of levels %1, which is always blank",
                          ringLevels_.size()),
          {LevelList(ringLevels_)}));
    }
    if (otherLayers > 0) {
      result.leftOut.push_back(
          FillIn(TranslatePlural("%1 layer that is no tile layer",
                                 "%1 layers that are no tile layers", otherLayers),
                 {std::to_string(otherLayers)}));
    }
    return result;
  }

 private:
  LevelSet levels_;
  // The global id of the first tileset's tile 0: with 1, the ids 1 and 2 are blank and painted;
  // with 5, they are 5 and 6.
  std::uint32_t firstId_ = 1;
  std::string tilesetName_;
  std::vector<int> ringLevels_;  // counted from 1
  // Set by the helpers before they return false, and moved into the result by Failed.
  std::string error_;

  TiledMapResult Fail(std::string error) { return {std::nullopt, std::move(error), {}}; }
  TiledMapResult Failed() { return Fail(std::move(error_)); }

  bool HasLevelSize(int width, int height, const std::string& pattern,
                    std::string_view layer = {}) {
    if (width == GridColumns && height == GridRows) return true;
    const std::string w = std::to_string(width), h = std::to_string(height);
    const std::string columns = std::to_string(GridColumns), rows = std::to_string(GridRows);
    error_ = layer.empty() ? FillIn(pattern, {w, h, columns, rows})
                           : FillIn(pattern, {QuotedText(layer), w, h, columns, rows});
    return false;
  }

  bool ReadCaption(const pugi::xml_node& map) {
    const pugi::xml_node property =
        map.child("properties")
            .find_child_by_attribute("property", "name", std::string(TiledCaptionProperty).c_str());
    if (!property) return true;
    // Tiled keeps a value of several lines as the element's text.
    const pugi::xml_attribute value = property.attribute("value");
    // Tests whether the attribute is there, not whether it is empty, so value="" gives an empty
    // caption and the element's text is not looked at.
    const std::string_view text = value ? value.value() : property.text().get();
    std::string fault;
    const std::optional<Bytes> bytes = CaptionBytesFromText(text, fault);
    if (!bytes) {
      error_ = FillIn(Translate("its caption property: %1"), {fault});
      return false;
    }
    levels_.SetCaption(Utf8FromLatin1(bytes->data(), bytes->size()));
    return true;
  }

  // Decodes one layer into the level at slot, counted from 0. A failure may leave the slot half
  // painted, which does not show, as Read then hands over no set.
  bool ReadLayer(const pugi::xml_node& layer, const pugi::xml_node& map, int slot) {
    const std::string name = layer.attribute("name").as_string();
    const pugi::xml_node data = layer.child("data");
    const auto fail = [this, &name](const std::string& why) {
      // TRANSLATORS: %1 is a layer's name, %2 what is wrong with it.
      error_ = FillIn(Translate("layer %1: %2"), {QuotedText(name), why});
      return false;
    };
    if (!HasLevelSize(layer.attribute("width").as_int(map.attribute("width").as_int()),
                      layer.attribute("height").as_int(map.attribute("height").as_int()),
                      Translate("layer %1 is %2 \u00D7 %3 tiles, a level %4 \u00D7 %5"), name)) {
      return false;
    }
    if (data.child("chunk")) return fail(Translate("it is a layer of an infinite map"));
    const LayerIds read = ReadLayerIds(data);
    if (!read.error.empty()) return fail(read.error);
    // Must come before the loop, which indexes ids up to TileCount - 1. It also catches what the
    // decoders let through: empty data, and the extra byte of an oversized stream.
    if (read.ids.size() != static_cast<std::size_t>(TileCount)) {
      return fail(FillIn(Translate("it holds %1 tiles, and a level %2"),
                         {std::to_string(read.ids.size()), std::to_string(TileCount)}));
    }
    // A fresh slot of the set: every tile blank already.
    LevelTiles& tiles = levels_.StoredLevel(slot);
    bool ringPainted = false;
    for (int t = 0; t < TileCount; ++t) {
      // The mask clears the top four bits, where the flipping and rotation flags are: 0x80000002
      // becomes 2, so a flipped painted tile is still painted.
      const std::uint32_t id = read.ids[static_cast<std::size_t>(t)] & TiledTileIdMask;
      if (id == 0 || id == firstId_ + BlankTileId) continue;
      if (id != firstId_ + PaintedTileId) {
        // t counts along the rows, so with 20 columns t = 45 is row 3, column 6, counted from 1.
        return fail(FillIn(Translate("row %1, column %2 holds a tile of another tileset than %3"),
                           {std::to_string(t / GridColumns + 1),
                            std::to_string(t % GridColumns + 1), QuotedText(tilesetName_)}));
      }
      // Paint on the ring is noted, not stored, and does not refuse the map; the level is listed
      // once however many such tiles it has.
      if (IsInteriorTile(t)) {
        tiles[static_cast<std::size_t>(t)] = PaintedColour;
      } else {
        ringPainted = true;
      }
    }
    if (ringPainted) ringLevels_.push_back(slot + 1);
    return true;
  }
};

// A level's ids as CSV, a line a row, as Tiled writes them: 1 blank, 2 painted, the ring blank;
// a comma after every id but the last. Written into place, as appending a character at a time
// took a third of the time of writing a map.
void AppendCsv(std::string& csv, const LevelTiles& tiles) {
  // The leading line feed, then for every tile its id and one character after it (a comma, or the
  // last line feed), then the line feeds of the rows before the last: 1 + 440 + 10 = 451. The loop
  // writes through a bare pointer, so a change to what it writes needs the same change here.
  constexpr std::size_t Size = 1 + 2 * TileCount + (GridRows - 1);
  const std::size_t start = csv.size();
  csv.resize(start + Size);
  char* out = csv.data() + start;
  *out++ = '\n';
  for (int t = 0; t < TileCount; ++t) {
    *out++ = IsInteriorTile(t) && tiles[static_cast<std::size_t>(t)] != BlankColour ? '2' : '1';
    if (t + 1 < TileCount) *out++ = ',';
    if ((t + 1) % GridColumns == 0) *out++ = '\n';
  }
}

// Writes the document into a string, grown to its size once.
class StringWriter : public pugi::xml_writer {
 public:
  explicit StringWriter(std::size_t expected) { text_.reserve(expected); }
  void write(const void* data, std::size_t size) override {
    text_.append(static_cast<const char*>(data), size);
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};
}  // namespace

// Drops a ".tmx" at the end, in capitals or not, and appends the suffix: both "Levels.TMX" and
// "Levels" give "Levels-tiles.png".
std::string TiledTilesetFileName(std::string_view mapFileName) {
  std::string_view stem = mapFileName;
  if (stem.size() >= MapExtension.size()) {
    const std::string_view tail = stem.substr(stem.size() - MapExtension.size());
    // Setting bit 0x20 turns an ASCII capital into its small letter, 'T' (0x54) into 't' (0x74),
    // and leaves '.' (0x2E), which has the bit already. The extension compared with must therefore
    // be in lower case.
    if (std::equal(tail.begin(), tail.end(), MapExtension.begin(),
                   [](char a, char b) { return (a | 0x20) == b; })) {
      stem.remove_suffix(MapExtension.size());
    }
  }
  return std::string(stem) + std::string(TilesetSuffix);
}

Picture TiledTilesetPicture() {
  Picture picture;
  picture.width = 2 * TiledTilePixels;
  picture.height = TiledTilePixels;
  picture.palette = {BlankTileRgb, PaintedTileRgb};
  // The new pixels are 0, the blank colour's place in the palette, so only the right half of each
  // row is filled with 1: row 1 starts at 32, and its painted part covers 48 to 63.
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    std::fill_n(picture.pixels.begin() + y * picture.width + TiledTilePixels, TiledTilePixels, 1);
  }
  return picture;
}

std::string PackToTiledMap(const LevelSet& levels, std::string_view tilesetFileName) {
  const int count = levels.LastLevelIndex() + 1;
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";

  pugi::xml_node map = document.append_child("map");
  map.append_attribute("version") = "1.8";
  map.append_attribute("orientation") = "orthogonal";
  map.append_attribute("renderorder") = "right-down";
  map.append_attribute("width") = GridColumns;
  map.append_attribute("height") = GridRows;
  map.append_attribute("tilewidth") = TiledTilePixels;
  map.append_attribute("tileheight") = TiledTilePixels;
  map.append_attribute("infinite") = 0;
  map.append_attribute("nextlayerid") = count + 1;
  map.append_attribute("nextobjectid") = 1;

  pugi::xml_node caption = map.append_child("properties").append_child("property");
  caption.append_attribute("name") = std::string(TiledCaptionProperty).c_str();
  caption.append_attribute("value") = CaptionBytesToText(Latin1FromUtf8(levels.Caption())).c_str();

  pugi::xml_node tileset = map.append_child("tileset");
  // Has to agree with AppendCsv: counted from 1, the blank tile is id 1 and the painted one id 2.
  tileset.append_attribute("firstgid") = 1;
  tileset.append_attribute("name") = std::string(TiledTilesetName).c_str();
  tileset.append_attribute("tilewidth") = TiledTilePixels;
  tileset.append_attribute("tileheight") = TiledTilePixels;
  tileset.append_attribute("tilecount") = 2;
  tileset.append_attribute("columns") = 2;
  pugi::xml_node image = tileset.append_child("image");
  image.append_attribute("source") = std::string(tilesetFileName).c_str();
  image.append_attribute("width") = 2 * TiledTilePixels;
  image.append_attribute("height") = TiledTilePixels;

  std::string csv;
  for (int j = 0; j < count; ++j) {
    pugi::xml_node layer = map.append_child("layer");
    layer.append_attribute("id") = j + 1;
    layer.append_attribute("name") =
        (std::string(TiledLayerNamePrefix) + std::to_string(j + 1)).c_str();
    layer.append_attribute("width") = GridColumns;
    layer.append_attribute("height") = GridRows;
    // A layer without the attribute is visible, so only the first one shows when the map is
    // opened.
    if (j > 0) layer.append_attribute("visible") = 0;
    pugi::xml_node data = layer.append_child("data");
    data.append_attribute("encoding") = "csv";
    // AppendCsv adds to the end, so the layer before has to go first; the string's memory is used
    // again.
    csv.clear();
    AppendCsv(csv, levels.Level(j));
    data.append_child(pugi::node_pcdata).set_value(csv.c_str());
  }

  // About 500 bytes a layer, and the map's head.
  StringWriter out(static_cast<std::size_t>(count) * 520 + 1024);
  document.save(out, " ", pugi::format_indent, pugi::encoding_utf8);
  return out.Take();
}

TiledMapResult PackFromTiledMap(std::string_view xml) { return TiledMapReader().Read(xml); }

}  // namespace quilvo
