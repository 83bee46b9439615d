#pragma once

#include <QFont>
#include <QProxyStyle>

class QStyleOptionToolBar;

namespace quilvo {

// The font of the window and every control in it.
QFont WindowFont();

// The application's style, with three changes to the style it wraps:
// - a click in the scroll bar's trough steps one level, whichever button and style, instead of
//   jumping to the level under the pointer;
// - the menu bar's overflow arrow is drawn in code, so that starting the editor does not load every
//   image-format plugin installed;
// - Fusion's tool bar, the same all along its length, is drawn one pixel long and repeated: its
//   edges are translucent lines, which Qt's raster engine blends a pixel at a time, handing every
//   256 pixels to its thread pool.
class EditorStyle : public QProxyStyle {
 public:
  // Makes the application's style an EditorStyle around the current one, once.
  static void Install();

  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;

 private:
  using QProxyStyle::QProxyStyle;

  // Whether the tool bar may be drawn a pixel long and repeated, its picture unchanged.
  bool RepeatsToolBarPixels(const QStyleOptionToolBar& option, const QPainter& painter) const;
};

}  // namespace quilvo
