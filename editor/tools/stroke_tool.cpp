#include "editor/tools/stroke_tool.h"

#include "editor/document/pack_document.h"

namespace quilvo {

void StrokeTool::Press(int button, int tile) {
  // A press off the tiles ends the stroke, so the moves after it paint nothing.
  button_ = tile == -1 ? 0 : button;
  if (tile == -1) return;
  stroke_ = context_.NextStroke();
  switch (mode_) {
    case Mode::Toggle:
      colour_ = FlippedColour(context_.document.CurrentTiles()[tile]);
      step_ = PaintStep::Paint;
      break;
    case Mode::Pen:
      colour_ = button == LeftButton ? PaintedColour : BlankColour;
      step_ = button == LeftButton ? PaintStep::Paint : PaintStep::Erase;
      break;
    case Mode::Eraser:
      colour_ = BlankColour;
      step_ = PaintStep::Erase;
      break;
  }
  // The pressed tile itself takes the colour, whichever button went down.
  const int pressed[] = {tile};
  Paint(pressed);
}

bool StrokeTool::TakesMove(int buttons) const {
  if (button_ == 0) return false;
  // The Toggle Pen's stroke goes on with the left button alone, whichever began it.
  return buttons == (mode_ == Mode::Toggle ? LeftButton : button_);
}

void StrokeTool::Move(std::span<const int> passed, int) {
  if (button_ != 0) Paint(passed);
}

void StrokeTool::Release(int button, int) {
  // The Toggle Pen's stroke lasts until the next press, as it always has.
  if (mode_ != Mode::Toggle && button == button_) button_ = 0;
}

void StrokeTool::Paint(std::span<const int> tiles) {
  PackDocument& document = context_.document;
  document.PaintTiles(document.CurrentLevel(), tiles, colour_, stroke_, step_);
}

ToolDescription StrokeTool::Description() const {
  switch (mode_) {
    case Mode::Toggle:
      return {
          "togglePenAction", QT_TRANSLATE_NOOP("DrawingTools", "&Toggle Pen"),
          QKeyCombination(Qt::Key_T),
          QT_TRANSLATE_NOOP("DrawingTools", "Paints, or clears when the first tile is painted")};
    case Mode::Pen:
      return {"penAction", QT_TRANSLATE_NOOP("DrawingTools", "&Pen"), QKeyCombination(Qt::Key_B),
              QT_TRANSLATE_NOOP("DrawingTools", "Paints; the right button clears")};
    case Mode::Eraser:
      break;
  }
  return {"eraserAction", QT_TRANSLATE_NOOP("DrawingTools", "&Eraser"), QKeyCombination(Qt::Key_E),
          QT_TRANSLATE_NOOP("DrawingTools", "Clears, with either button")};
}

}  // namespace quilvo
