#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quilvo {

using Bytes = std::vector<std::uint8_t>;

// UTF-8 text to ISO 8859-1 bytes, one byte per character. A character with no ISO 8859-1 code,
// and any byte that is not valid UTF-8, becomes '?'.
Bytes Latin1FromUtf8(std::string_view text);

// ISO 8859-1 bytes to UTF-8 text, one character per byte; every byte has a character.
std::string Utf8FromLatin1(const std::uint8_t* bytes, std::size_t count);

}  // namespace quilvo
