#include "formats/png_file.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "formats/safe_file.h"

namespace quilvo {

namespace {
constexpr std::uint8_t BitDepth = 8;
constexpr std::uint8_t TrueColour = 2;  // RGB, no palette, no alpha
constexpr std::uint8_t NoFilter = 0;
constexpr std::size_t HeaderDataSize = 13;
// zlib's output is collected this much at a time.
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

// Each row after its filter byte, compressed into one zlib stream; false when zlib fails.
bool CompressRows(const Picture& picture, Bytes& compressed) {
  z_stream stream{};
  if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK) return false;
  const std::size_t rowBytes = 3 * static_cast<std::size_t>(picture.width);
  std::uint8_t filter = NoFilter;
  const auto feed = [&](const std::uint8_t* data, std::size_t size, int flush) {
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    int status = Z_OK;
    do {
      const std::size_t done = compressed.size();
      compressed.resize(done + DeflateChunk);
      stream.next_out = compressed.data() + done;
      stream.avail_out = static_cast<uInt>(DeflateChunk);
      status = deflate(&stream, flush);
      compressed.resize(compressed.size() - stream.avail_out);
    } while (status == Z_OK && (stream.avail_in > 0 || stream.avail_out == 0));
    return status == Z_OK || status == Z_BUF_ERROR || (flush == Z_FINISH && status == Z_STREAM_END);
  };
  bool fed = true;
  for (int y = 0; fed && y < picture.height; ++y) {
    fed = feed(&filter, 1, Z_NO_FLUSH) &&
          feed(picture.rgb.data() + y * rowBytes, rowBytes, Z_NO_FLUSH);
  }
  fed = fed && feed(nullptr, 0, Z_FINISH);
  deflateEnd(&stream);
  return fed;
}
}  // namespace

bool HasPngExtension(std::string_view fileName) {
  if (fileName.size() < PngExtension.size()) return false;
  const std::string_view end = fileName.substr(fileName.size() - PngExtension.size());
  return std::equal(end.begin(), end.end(), PngExtension.begin(), [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

Bytes EncodePng(const Picture& picture) {
  Bytes compressed;
  if (!CompressRows(picture, compressed)) return {};

  Bytes header;
  PutWord(header, static_cast<std::uint32_t>(picture.width));
  PutWord(header, static_cast<std::uint32_t>(picture.height));
  header.insert(header.end(), {BitDepth, TrueColour, 0, NoFilter, 0});  // deflate, no interlace
  static_assert(HeaderDataSize == 4 + 4 + 5);

  Bytes png(PngSignature.begin(), PngSignature.end());
  png.reserve(PngSignature.size() + 3 * 12 + HeaderDataSize + compressed.size());
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", compressed);
  PutChunk(png, "IEND", {});
  return png;
}

FileError WritePngFile(const std::filesystem::path& path, const Picture& picture) {
  const Bytes png = EncodePng(picture);
  if (png.empty()) {
    return "Cannot save " + Quoted(path) + ": the picture could not be compressed (" +
           SystemReason(ENOMEM) + ").";
  }
  return ReplaceFileContents(path, png);
}

}  // namespace quilvo
