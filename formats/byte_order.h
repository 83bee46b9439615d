#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace quilvo {

// The byte at offset, or zero past the end.
inline std::uint8_t ByteAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return offset < bytes.size() ? bytes[offset] : 0;
}

// The little-endian word at offset, as TI's files store their lengths and checksum; bytes past
// the end count as zero.
inline unsigned WordAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return ByteAt(bytes, offset) | ByteAt(bytes, offset + 1) << 8u;
}

}  // namespace quilvo
