#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quilvo {

using Bytes = std::vector<std::uint8_t>;

// Whether a character can stand in a caption as one byte: U+0001..U+00FF. U+0000 cannot, since a
// zero byte ends the caption in the file.
constexpr bool Latin1CanStore(char32_t c) { return c >= 0x01 && c <= 0xFF; }

// UTF-8 text to ISO 8859-1 bytes, one byte per character. A character that Latin1CanStore refuses,
// and any byte that is not valid UTF-8, becomes '?', so the result never holds a zero byte.
Bytes Latin1FromUtf8(std::string_view text);

// ISO 8859-1 bytes to UTF-8 text, one character per byte; every byte has a character.
std::string Utf8FromLatin1(const std::uint8_t* bytes, std::size_t count);

// The code point of the UTF-8 sequence that starts text and its length in bytes; length 0 when
// text is empty or starts with no valid sequence (a stray byte, a sequence cut short, an overlong
// form, a surrogate or a code point past U+10FFFF).
struct Utf8Character {
  char32_t codePoint = 0;
  std::size_t length = 0;
};
Utf8Character FirstUtf8Character(std::string_view text);

}  // namespace quilvo
