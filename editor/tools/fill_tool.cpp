/*
 * Fills or previews the region around a tile, with Press and Hover working out region and colour
 * alike, so that the preview shows what a press would change.
 */
#include "editor/tools/fill_tool.h"

#include "editor/document/pack_document.h"
#include "editor/views/cell_array.h"
#include "model/level_drawing.h"

namespace quilvo {

void FillTool::Press(int, int tile) {
  if (tile == -1) return;
  PackDocument& document = context_.document;
  const LevelTiles& tiles = document.CurrentTiles();
  document.DrawShape(document.CurrentLevel(), FillTiles(tiles, tile), FlippedColour(tiles[tile]),
                     PaintStep::Fill);
}

void FillTool::Hover(int tile) {
  // Cancel comes through here too: an empty mask takes the preview away, and no tile is looked up
  // with -1.
  if (tile == -1) {
    context_.cells.SetPreview({}, PaintedColour);
    return;
  }
  const LevelTiles& tiles = context_.document.CurrentTiles();
  TileMask region;
  for (const int t : FillTiles(tiles, tile)) region.set(static_cast<std::size_t>(t));
  context_.cells.SetPreview(region, FlippedColour(tiles[tile]));
}

ToolDescription FillTool::Description() const {
  return {"fillAction", QT_TRANSLATE_NOOP("DrawingTools", "&Fill"), QKeyCombination(Qt::Key_F),
          QT_TRANSLATE_NOOP("DrawingTools", "Gives the clicked tile's region the other colour")};
}

}  // namespace quilvo
