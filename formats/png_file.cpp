#include "formats/png_file.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "formats/messages.h"
#include "formats/safe_file.h"

namespace quilvo {

namespace {
constexpr std::uint8_t IndexedColour = 3;  // each pixel an index into the palette
constexpr std::size_t MaxPaletteSize = 256;
constexpr std::uint8_t NoFilter = 0;
constexpr std::size_t HeaderDataSize = 13;
// zlib's output starts with this much room.
constexpr std::size_t DeflateChunk = 64 * 1024;

void PutWord(Bytes& out, std::uint32_t word) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(word >> shift));
}

// A chunk: its data's length, its type, the data, and the CRC of the type and the data.
void PutChunk(Bytes& out, std::string_view type, const Bytes& data) {
  PutWord(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeStart = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  // zlib's crc32 takes at most 4 GiB at a time, more than any picture here comes to.
  const uLong crc = crc32(crc32(0, nullptr, 0), out.data() + typeStart,
                          static_cast<uInt>(out.size() - typeStart));
  PutWord(out, static_cast<std::uint32_t>(crc));
}

// The fewest bits a pixel that tell the palette's colours apart: 1, 2, 4 or 8.
int BitDepth(std::size_t paletteSize) {
  int depth = 1;
  while ((std::size_t{1} << depth) < paletteSize) depth *= 2;
  return depth;
}

// What zlib's status means, for the user.
std::string CompressionFailure(int status) {
  return FillIn(Translate("the picture could not be compressed (zlib: %1)"), {zError(status)});
}

// A row's pixels packed Depth bits each from the most significant bit, into out: whole bytes
// first, with no test of the row's end, then the last, filled with zeros.
template <int Depth>
void PackRow(const std::uint8_t* pixels, std::size_t width, std::uint8_t* out) {
  constexpr std::size_t PerByte = 8 / Depth;
  const std::size_t whole = width / PerByte;
  for (std::size_t i = 0; i < whole; ++i, pixels += PerByte) {
    unsigned byte = 0;
    for (std::size_t k = 0; k < PerByte; ++k) byte = byte << Depth | pixels[k];
    out[i] = static_cast<std::uint8_t>(byte);
  }
  if (const std::size_t rest = width - whole * PerByte; rest > 0) {
    unsigned byte = 0;
    for (std::size_t k = 0; k < PerByte; ++k) byte = byte << Depth | (k < rest ? pixels[k] : 0u);
    out[whole] = static_cast<std::uint8_t>(byte);
  }
}

void PackRow(int depth, const std::uint8_t* pixels, std::size_t width, std::uint8_t* out) {
  switch (depth) {
    case 1:
      return PackRow<1>(pixels, width, out);
    case 2:
      return PackRow<2>(pixels, width, out);
    case 4:
      return PackRow<4>(pixels, width, out);
    default:
      return PackRow<8>(pixels, width, out);
  }
}

// Each row after its filter byte, its pixels packed depth bits each from the most significant
// bit, compressed into one zlib stream; on failure, zlib's reason. The output grows only when
// zlib has filled it, doubling, so that no row pays for zeroing room it does not use.
FileError CompressRows(const Picture& picture, int depth, Bytes& compressed) {
  z_stream stream{};
  if (const int status = deflateInit(&stream, Z_DEFAULT_COMPRESSION); status != Z_OK) {
    return CompressionFailure(status);
  }
  const std::size_t width = static_cast<std::size_t>(picture.width);
  const int perByte = 8 / depth;
  Bytes row(1 + (width + perByte - 1) / perByte);
  row[0] = NoFilter;
  compressed.resize(DeflateChunk);
  std::size_t used = 0;
  int status = Z_OK;
  const auto feed = [&](const std::uint8_t* data, std::size_t size, int flush) {
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    status = Z_OK;
    do {
      if (used == compressed.size()) compressed.resize(2 * compressed.size());
      stream.next_out = compressed.data() + used;
      stream.avail_out = static_cast<uInt>(compressed.size() - used);
      status = deflate(&stream, flush);
      used = compressed.size() - stream.avail_out;
    } while (status == Z_OK && (stream.avail_in > 0 || stream.avail_out == 0));
    return status == Z_OK || status == Z_BUF_ERROR || (flush == Z_FINISH && status == Z_STREAM_END);
  };
  bool fed = true;
  for (int y = 0; fed && y < picture.height; ++y) {
    PackRow(depth, picture.pixels.data() + y * width, width, row.data() + 1);
    fed = feed(row.data(), row.size(), Z_NO_FLUSH);
  }
  fed = fed && feed(nullptr, 0, Z_FINISH);
  deflateEnd(&stream);
  compressed.resize(used);
  if (!fed) return CompressionFailure(status);
  return std::nullopt;
}
}  // namespace

FileError EncodePng(const Picture& picture, Bytes& png) {
  png.clear();
  if (picture.palette.empty() || picture.palette.size() > MaxPaletteSize) {
    return FillIn(Translate("the picture has %1 colours, where a PNG file holds 1 to 256"),
                  {std::to_string(picture.palette.size())});
  }
  const int depth = BitDepth(picture.palette.size());
  Bytes compressed;
  if (FileError error = CompressRows(picture, depth, compressed)) return error;

  Bytes header;
  PutWord(header, static_cast<std::uint32_t>(picture.width));
  PutWord(header, static_cast<std::uint32_t>(picture.height));
  // Then deflate, no filter beyond each row's, no interlace.
  header.insert(header.end(), {static_cast<std::uint8_t>(depth), IndexedColour, 0, 0, 0});
  static_assert(HeaderDataSize == 4 + 4 + 5);
  Bytes palette;
  for (const Rgb& colour : picture.palette)
    palette.insert(palette.end(), {colour.r, colour.g, colour.b});

  png.assign(PngSignature.begin(), PngSignature.end());
  png.reserve(PngSignature.size() + 4 * 12 + HeaderDataSize + palette.size() + compressed.size());
  PutChunk(png, "IHDR", header);
  PutChunk(png, "PLTE", palette);
  PutChunk(png, "IDAT", compressed);
  PutChunk(png, "IEND", {});
  return std::nullopt;
}

FileError WritePngFile(const std::filesystem::path& path, const Picture& picture) {
  Bytes png;
  if (const FileError error = EncodePng(picture, png)) {
    return FillIn(Translate("Cannot save %1: %2."), {Quoted(path), *error});
  }
  return ReplaceFileContents(path, png);
}

}  // namespace quilvo
