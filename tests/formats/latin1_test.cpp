#include "formats/latin1.h"

#include <gtest/gtest.h>

namespace quilvo {
namespace {

TEST(Latin1, EveryNonZeroByteSurvivesTheTripThroughText) {
  Bytes all;
  for (int b = 0x01; b <= 0xFF; ++b) all.push_back(static_cast<std::uint8_t>(b));
  EXPECT_EQ(Latin1FromUtf8(Utf8FromLatin1(all.data(), all.size())), all);
}

TEST(Latin1, CharactersWithoutACodeBecomeQuestionMarks) {
  struct Case {
    const char* utf8;
    Bytes expected;
  };
  const Case cases[] = {
      {"caf\xC3\xA9", {'c', 'a', 'f', 0xE9}},  // é has a code
      {"\xE2\x82\xAC"
       "5",
       {'?', '5'}},                 // the euro sign has none
      {"\xF0\x9F\x98\x80", {'?'}},  // nor has an emoji
      {"a\xFF"
       "b",
       {'a', '?', 'b'}},  // invalid UTF-8
      {"\xC3", {'?'}},    // a sequence cut short
      {"A\xC0\x80"
       "B",
       {'A', '?', '?', 'B'}},             // an overlong zero byte
      {"\xED\xA0\x80", {'?', '?', '?'}},  // a surrogate
      {"\xF8\x88\x80\x80\x80", {'?', '?', '?', '?', '?'}},
  };
  for (const Case& c : cases) EXPECT_EQ(Latin1FromUtf8(c.utf8), c.expected) << c.utf8;
}

TEST(Latin1, AZeroCharacterNeverBecomesAZeroByte) {
  using namespace std::string_view_literals;
  EXPECT_EQ(Latin1FromUtf8("A\0B"sv), (Bytes{'A', '?', 'B'}));
  static_assert(!Latin1CanStore(U'\0') && Latin1CanStore(U'\x01') && Latin1CanStore(U'\xFF'));
  static_assert(!Latin1CanStore(U'\x100') && !Latin1CanStore(U'\x20AC'));
}

}  // namespace
}  // namespace quilvo
