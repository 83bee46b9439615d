#pragma once

#include <QKeyCombination>

#include <span>

namespace quilvo {

class CellArray;
class PackDocument;

// The drawing tools, in the order of the Tools menu.
enum class ToolKind {
  TogglePen,
  Pen,
  Eraser,
  Line,
  Rectangle,
  FilledRectangle,
  Fill,
  Select,
  Stamp
};
inline constexpr int ToolCount = 9;

// Buttons as the overlay reports them; a move reports the sum of those held.
inline constexpr int LeftButton = 1;
inline constexpr int RightButton = 2;
inline constexpr int MiddleButton = 4;
// Keys held, as the overlay reports them.
inline constexpr int ShiftHeld = 1;
inline constexpr int ControlHeld = 2;

// What a tool says of itself, for its item in the Tools menu and on the tool bar.
struct ToolDescription {
  const char* objectName;
  // text and statusTip untranslated, in the translation context "DrawingTools"
  const char* text;       // with & before its access key
  QKeyCombination key;    // works while the grid or the overview has the focus
  const char* statusTip;  // short enough to fit beside the status bar's labels
};

// How a tool takes a drag: as a stroke that paints every tile it passes, as a shape between the
// tile pressed and the tile released, or as a press alone.
enum class ToolGesture { Stroke, Shape, Press };

// What every tool works on: the document it changes, the cells that show its preview, and the
// stroke numbers the tools share, so that strokes of two tools never merge into one step.
struct ToolContext {
  PackDocument& document;
  CellArray& cells;
  int lastStroke = 0;
  // The keys held at the press being told (ShiftHeld, ControlHeld).
  int modifiers = 0;
  // The Stamp tool paints the copied region's blank tiles too (a tool option, off at first).
  bool stampBlankTiles = false;

  int NextStroke() { return ++lastStroke; }
};

// A drawing tool, told the user's input in tile terms, by the mouse or the keyboard: a press and
// a release of one button, and the moves between, on the current level. Tiles are interior tiles;
// a press off the interior is told with -1.
class DrawingTool {
 public:
  explicit DrawingTool(ToolContext& context) : context_(context) {}
  virtual ~DrawingTool() = default;
  // The tool became the active one.
  virtual void Activate() {}
  DrawingTool(const DrawingTool&) = delete;
  DrawingTool& operator=(const DrawingTool&) = delete;

  virtual void Press(int button, int tile) = 0;
  // Whether a move with these buttons held goes on with what a press began; only then is Move
  // called.
  virtual bool TakesMove(int buttons) const = 0;
  // passed: the interior tiles the pointer went through since the last report, in order (what a
  // stroke paints); tile: the interior tile nearest the pointer now (where a shape ends).
  virtual void Move(std::span<const int> passed, int tile) = 0;
  // tile: the interior tile nearest the pointer.
  virtual void Release(int button, int tile) = 0;
  // Drops what is in progress: a shape being dragged goes without a change, a stroke ends.
  virtual void Cancel() = 0;
  // A shape is being dragged: its preview shows.
  virtual bool Drawing() const { return false; }
  // The pointer is over an interior tile with no button held, or off the interior (-1), or what
  // is under it changed: a tool may preview what a press there would do.
  virtual void Hover(int /*tile*/) {}

  // Where a shape dragged to tile ends with Shift held: a line kept to a multiple of 45°, a
  // rectangle to a square. Any other tool ends where the pointer is.
  virtual int Constrained(int tile) const { return tile; }

  virtual ToolDescription Description() const = 0;
  virtual ToolGesture Gesture() const = 0;

 protected:
  ToolContext& context_;
};

}  // namespace quilvo
