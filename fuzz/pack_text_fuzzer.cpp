// Reads arbitrary text as a pack's text form. A text that is refused says where, in valid UTF-8; a
// text that is read writes back as a text that reads as the same pack and writes the same again.

#include <cstdint>
#include <string>
#include <string_view>

#include "formats/latin1.h"
#include "formats/pack_text.h"
#include "fuzz/fuzz_support.h"
#include "model/level_set.h"

using namespace quilvo;
using namespace quilvo::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const PackTextResult read = PackFromText(text);
  if (!read.levels) {
    REQUIRE(read.error.starts_with("line "));
    REQUIRE(IsUtf8(read.error));
    return 0;
  }
  REQUIRE(read.error.empty());
  REQUIRE(read.levels->CurrentLevel() == 0);
  // The caption is stored as it was read: a character for each byte, none of them zero.
  const Bytes caption = Latin1FromUtf8(read.levels->Caption());
  REQUIRE(Utf8FromLatin1(caption.data(), caption.size()) == read.levels->Caption());
  for (const std::uint8_t b : caption) REQUIRE(b != 0);
  REQUIRE(HoldsOnlyBlankAndPaintedInterior(*read.levels));

  const std::string written = PackToText(*read.levels);
  const PackTextResult again = PackFromText(written);
  REQUIRE(again.levels.has_value());
  REQUIRE(SamePack(*again.levels, *read.levels));
  REQUIRE(PackToText(*again.levels) == written);
  return 0;
}
