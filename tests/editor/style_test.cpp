// The editor's style draws what the style it wraps would draw.
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionToolBar>
#include <QToolBar>

#include <memory>
#include <tuple>

#include <gtest/gtest.h>

#include "editor/window/editor_style.h"

namespace quilvo::testing {
namespace {

// What a style draws of a tool bar of the window, on the window's background: the bar's own
// rectangle of a picture that reaches from the painter's origin to the bar.
QImage DrawnToolBar(const QStyle& style, const QToolBar& toolBar, const QStyleOptionToolBar& option,
                    qreal ratio) {
  const QSize logical(option.rect.right() + 1, option.rect.bottom() + 1);
  QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(toolBar.palette().window().color());
  QPainter painter(&image);
  style.drawControl(QStyle::CE_ToolBar, &option, &painter, &toolBar);
  painter.end();
  const QRect bar(option.rect.topLeft() * ratio, option.rect.size() * ratio);
  return image.copy(bar);
}

// A tool bar in each area and place in its line, at a pixel ratio, on the window's own background
// or a translucent one.
using ToolBarCase = std::tuple<Qt::ToolBarArea, QStyleOptionToolBar::ToolBarPosition, qreal, bool>;

class EditorStyleTest : public ::testing::TestWithParam<ToolBarCase> {};

TEST_P(EditorStyleTest, DrawsFusionsToolBarPixelForPixel) {
  const auto [area, line, ratio, translucent] = GetParam();
  EditorStyle::Install();
  const auto& editorStyle = dynamic_cast<const EditorStyle&>(*QApplication::style());
  ASSERT_EQ(editorStyle.baseStyle()->name().toLower(), "fusion") << "the tests' style is Fusion";
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  QMainWindow window;  // Fusion draws only the tool bars of a main window
  const QToolBar* toolBar = window.addToolBar(QStringLiteral("Tools"));
  const bool horizontal = area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea;
  QStyleOptionToolBar option;
  option.initFrom(toolBar);
  if (translucent) option.palette.setColor(QPalette::Window, QColor(40, 120, 200, 100));
  option.rect = horizontal ? QRect(0, 0, 300, 31) : QRect(0, 0, 31, 300);
  option.state = horizontal ? (option.state | QStyle::State_Horizontal)
                            : (option.state & ~QStyle::State_Horizontal);
  option.toolBarArea = area;
  option.positionOfLine = line;
  EXPECT_EQ(DrawnToolBar(editorStyle, *toolBar, option, ratio),
            DrawnToolBar(*fusion, *toolBar, option, ratio));
  option.rect.translate(5, 7);  // away from the painter's origin
  EXPECT_EQ(DrawnToolBar(editorStyle, *toolBar, option, ratio),
            DrawnToolBar(*fusion, *toolBar, option, ratio))
      << "moved";
}

// A logical pixel of one device pixel, and of more, which is left to the wrapped style.
INSTANTIATE_TEST_SUITE_P(
    AreasPlacesAndRatios, EditorStyleTest,
    ::testing::Combine(::testing::Values(Qt::TopToolBarArea, Qt::BottomToolBarArea,
                                         Qt::LeftToolBarArea, Qt::RightToolBarArea),
                       ::testing::Values(QStyleOptionToolBar::Beginning,
                                         QStyleOptionToolBar::Middle, QStyleOptionToolBar::End,
                                         QStyleOptionToolBar::OnlyOne),
                       ::testing::Values(1.0, 2.0), ::testing::Bool()));

}  // namespace
}  // namespace quilvo::testing
