#include "formats/patch_text.h"

#include <gtest/gtest.h>

#include "formats/level_text.h"
#include "model/board_picture.h"

namespace quilvo {
namespace {

TEST(PatchText, ARegionWithAHoleReadsBackAsItWasCopied) {
  LevelTiles level = BlankLevel();
  for (const int tile : {TileAt(2, 2), TileAt(2, 3), TileAt(3, 2), TileAt(4, 4)}) {
    level[tile] = PaintedColour;
  }
  TileRegion shape = TileRegion::Rectangle(2, 2, 4, 4);
  shape.Remove(TileRegion::Rectangle(3, 3, 3, 4));  // a hole and a notch on the right
  const TilePatch patch = CopyPatch(level, shape);
  const std::string text = PatchToText(patch);
  EXPECT_EQ(text, "##.\n#\n..#\n");  // the notch's trailing spaces left out

  std::optional<TilePatch> read = PatchFromText(text);
  ASSERT_TRUE(read.has_value());
  TilePatch moved = patch;
  moved.row = moved.column = 1;
  EXPECT_EQ(*read, moved);
  EXPECT_EQ(PatchFromText("##.\r\n#\r\n..#\r\n\n\n"), moved);  // as another editor may write it
}

TEST(PatchText, ALevelsTextIsTheWholeInteriorAndOtherTextIsRefused) {
  const LevelTiles level =
      Board({"#.................", "..................", "..................", "..................",
             "........#.........", "..................", "..................", "..................",
             ".................#"});
  const std::optional<TilePatch> whole = PatchFromText(LevelToText(level));
  ASSERT_TRUE(whole.has_value());
  EXPECT_EQ(WithPatch(BlankLevel(), *whole, 1, 1, true), level);
  // Nothing, another character, a row too long, ten rows.
  const std::string refused[] = {"", "#x#\n", std::string(19, '#'),
                                 "#\n#\n#\n#\n#\n#\n#\n#\n#\n#\n"};
  for (const std::string& text : refused) EXPECT_FALSE(PatchFromText(text).has_value()) << text;
}

}  // namespace
}  // namespace quilvo
