/*
 * Converts text between UTF-8 and Latin-1, one byte per character, and decodes the first character
 * of a UTF-8 string. Both decoders share the table of smallest code points and the continuation
 * test, but treat bad input differently: Latin1FromUtf8 puts a question mark and goes on, while
 * FirstUtf8Character gives up with an empty result.
 */
#include "formats/latin1.h"

namespace quilvo {

namespace {
constexpr std::uint8_t Unmappable = '?';

// The smallest code point that a sequence of each length may carry.
constexpr char32_t MinimumCode[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

Bytes Latin1FromUtf8(std::string_view text) {
  Bytes out;
  // Enough for the whole result, as each byte put out uses up at least one byte of text.
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      out.push_back(Latin1CanStore(lead) ? lead : Unmappable);
      ++i;
      continue;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    bool valid = length > 0 && i + length <= text.size();
    // Drops the length bits of the lead byte: for C3 A9, C3 & 1F leaves 3, and the loop makes (3
    // << 6) | 29 = E9.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      valid = IsContinuation(c);
      code = (code << 6) | (c & 0x3F);
    }
    // Overlong forms (which could smuggle in a zero byte), surrogates and code points past
    // U+10FFFF are not valid UTF-8 either.
    valid = valid && code >= MinimumCode[length] && code <= 0x10FFFF &&
            !(code >= 0xD800 && code <= 0xDFFF);
    // Only the lead byte is skipped, so what follows is decoded afresh: C3 41 gives a question
    // mark and then 41 as its own character, and the overlong C0 80 gives two question marks.
    if (!valid) {
      out.push_back(Unmappable);
      ++i;
      continue;
    }
    out.push_back(Latin1CanStore(code) ? static_cast<std::uint8_t>(code) : Unmappable);
    i += length;
  }
  return out;
}

std::string Utf8FromLatin1(const std::uint8_t* bytes, std::size_t count) {
  std::string out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t b = bytes[i];
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
    } else {
      // Two bytes suffice up to FF: E9 becomes C0 | 3 = C3 and 80 | 29 = A9.
      out.push_back(static_cast<char>(0xC0 | (b >> 6)));
      out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
    }
  }
  return out;
}

Utf8Character FirstUtf8Character(std::string_view text) {
  if (text.empty()) return {};
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = lead >= 0xF8   ? 0
                             : lead >= 0xF0 ? 4
                             : lead >= 0xE0 ? 3
                             : lead >= 0xC0 ? 2
                                            : 0;
  // Refuses a stray continuation byte and a sequence cut off by the end of text, so the loop below
  // stays within it.
  if (length == 0 || length > text.size()) return {};
  char32_t codePoint = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if (!IsContinuation(byte(k))) return {};
    codePoint = codePoint << 6 | (byte(k) & 0x3F);
  }
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (codePoint < MinimumCode[length] || surrogate || codePoint > 0x10FFFF) return {};
  return {codePoint, length};
}

}  // namespace quilvo
