#include "editor/tools/fill_tool.h"

#include "editor/document/pack_document.h"
#include "model/level_drawing.h"

namespace quilvo {

void FillTool::Press(int, int tile) {
  if (tile == -1) return;
  PackDocument& document = context_.document;
  const LevelTiles& tiles = document.CurrentTiles();
  document.DrawShape(document.CurrentLevel(), FillTiles(tiles, tile), FlippedColour(tiles[tile]),
                     PaintStep::Fill);
}

ToolDescription FillTool::Description() const {
  return {"fillAction", "Fill", QKeyCombination(Qt::Key_F),
          "Gives the clicked tile's region the other colour"};
}

}  // namespace quilvo
