/*
 * Turns file-name bytes into Qt text and back without loss. Decoding takes each valid UTF-8
 * sequence whole and escapes any other byte as one lone surrogate; encoding reverses both cases.
 * The two directions share the escape base and its range, so they must change together.
 */
#include "editor/files/native_path.h"

#include <cstdint>

namespace quilvo {

namespace {
constexpr char16_t EscapedByteBase = 0xDC00;  // byte b (0x80..0xFF) stands as U+DC00 + b

// The length of the valid UTF-8 sequence at bytes[i], or 0: no overlong forms, no surrogates,
// nothing past U+10FFFF.
int ValidSequenceLength(const QByteArray& bytes, qsizetype i) {
  const auto at = [&](qsizetype k) { return static_cast<std::uint8_t>(bytes[k]); };
  const std::uint8_t lead = at(i);
  int length = 0;
  char32_t low = 0;
  char32_t code = 0;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, low = 0x80, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, low = 0x800, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, low = 0x10000, code = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > bytes.size()) return 0;
  for (int k = 1; k < length; ++k) {
    const std::uint8_t next = at(i + k);
    if ((next & 0xC0) != 0x80) return 0;
    code = code << 6 | (next & 0x3F);
  }
  // low is the least code point that needs this length: E0 80 80 decodes to 0, below 0x800, and is
  // refused as overlong.
  if (code < low || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}
}  // namespace

QString PathFromNative(const QByteArray& bytes) {
  QString path;
  path.reserve(bytes.size());
  for (qsizetype i = 0; i < bytes.size();) {
    if (const int length = ValidSequenceLength(bytes, i)) {
      path += QString::fromUtf8(bytes.constData() + i, length);
      i += length;
    } else {
      path += QChar(static_cast<char16_t>(EscapedByteBase + static_cast<std::uint8_t>(bytes[i])));
      // Passes one byte only, so that a valid sequence starting right after a bad byte is still
      // found.
      ++i;
    }
  }
  return path;
}

QByteArray NativeFromPath(const QString& path) {
  QByteArray bytes;
  bytes.reserve(path.size());
  for (qsizetype i = 0; i < path.size(); ++i) {
    const char16_t unit = path[i].unicode();
    if (unit >= EscapedByteBase + 0x80 && unit <= EscapedByteBase + 0xFF) {
      bytes += static_cast<char>(unit - EscapedByteBase);
    } else if (QChar::isHighSurrogate(unit) && i + 1 < path.size() &&
               path[i + 1].isLowSurrogate()) {
      bytes += path.mid(i, 2).toUtf8();
      // Skips the low half, which may lie in the escape range: U+1F480 is D83D DC80, and DC80 met
      // alone would become the byte 0x80.
      ++i;
    } else {
      bytes += QString(QChar(unit)).toUtf8();
    }
  }
  return bytes;
}

}  // namespace quilvo
