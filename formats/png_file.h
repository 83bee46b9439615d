#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "formats/file_error.h"
#include "formats/latin1.h"
#include "formats/level_picture.h"

namespace quilvo {

// The first bytes of every PNG file.
inline constexpr std::array<std::uint8_t, 8> PngSignature = {0x89, 'P',  'N',  'G',
                                                             '\r', '\n', 0x1A, '\n'};

// The picture as a PNG file: its palette, each pixel the index of its colour in as few bits as
// tell the colours apart (1 for a level, 2 for a sheet), not interlaced, each row unfiltered, the
// rows compressed with zlib in one IDAT chunk, in png. Fails, saying why (without a file's name),
// when the palette is empty or holds more than 256 colours, or when zlib fails.
[[nodiscard]] FileError EncodePng(const Picture& picture, Bytes& png);

// Writes the picture as a PNG file, replacing the file at path safely: on failure whatever was
// there is unchanged.
[[nodiscard]] FileError WritePngFile(const std::filesystem::path& path, const Picture& picture);

}  // namespace quilvo
