// File names through Qt's text and back, with the system's bytes kept.
#include <QByteArray>

#include <gtest/gtest.h>

#include "editor/files/native_path.h"

namespace quilvo::testing {
namespace {

TEST(NativePath, EveryNameComesBackAsTheSameBytesAndUtf8AsItsCharacters) {
  struct Case {
    QByteArray bytes;
    bool utf8;
  };
  const Case cases[] = {
      {"/tmp/LEVELS1.8xp", true},
      {"/tmp/caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80.8xp", true},  // é, €, an emoji
      {"/tmp/caf\xE9.8xp", false},                                   // é in ISO 8859-1
      {"\xC0\xAF", false},                                           // an overlong '/'
      {"\xED\xB2\x80", false},              // a surrogate's own UTF-8, which names no character
      {"\xF4\x90\x80\x80", false},          // past U+10FFFF
      {"\xE2\x82", false},                  // cut short
      {"\xF0\x9F\x98\x80\x80\xFF", false},  // a valid character, then stray bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.toHex().toStdString());
    const QString path = PathFromNative(c.bytes);
    EXPECT_EQ(NativeFromPath(path), c.bytes);
    if (c.utf8) {
      EXPECT_EQ(path, QString::fromUtf8(c.bytes));
    }
  }
  QByteArray every;
  for (int b = 1; b < 256; ++b) every += static_cast<char>(b);
  EXPECT_EQ(NativeFromPath(PathFromNative(every)), every);
}

}  // namespace
}  // namespace quilvo::testing
