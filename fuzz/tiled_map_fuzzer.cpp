// Reads arbitrary bytes as a Tiled map. A map that is refused says why, in valid UTF-8; a map that
// is read holds only blank and painted interior tiles, and writes back as a map that reads as the
// same pack, with nothing left out, and writes the same again.

#include <cstdint>
#include <string>
#include <string_view>

#include "formats/tiled_map.h"
#include "fuzz/fuzz_support.h"
#include "model/level_set.h"

using namespace quilvo;
using namespace quilvo::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view xml(reinterpret_cast<const char*>(data), size);
  const TiledMapResult read = PackFromTiledMap(xml);
  if (!read.levels) {
    REQUIRE(!read.error.empty());
    REQUIRE(IsUtf8(read.error));
    return 0;
  }
  REQUIRE(read.error.empty());
  REQUIRE(read.levels->CurrentLevel() == 0);
  for (const std::string& clause : read.leftOut) REQUIRE(IsUtf8(clause));
  REQUIRE(HoldsOnlyBlankAndPaintedInterior(*read.levels));

  const std::string written = PackToTiledMap(*read.levels, "fuzz-tiles.png");
  const TiledMapResult again = PackFromTiledMap(written);
  REQUIRE(again.levels.has_value());
  REQUIRE(again.leftOut.empty());
  REQUIRE(SamePack(*again.levels, *read.levels));
  REQUIRE(PackToTiledMap(*again.levels, "fuzz-tiles.png") == written);
  return 0;
}
