// A plain Qt window with the editor's controls, up to its first pixels: the floor that
// scripts/bench-startup measures the editor against. It is written as a Qt programmer would write
// the window with no start-up work at all: a menu bar of six menus with the editor's commands and
// keys, a tool bar of seven tools with icons drawn in code, a grid of 20 x 11 painted cells, a
// scroll bar, two buttons, a line edit, a dock with a list of the levels' thumbnails and a status
// bar with two labels, laid out as in the editor, in the application's own font and style.
#include <QActionGroup>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

#include "quit_on_first_paint.h"

namespace {
constexpr int Columns = 20;
constexpr int Rows = 11;
constexpr int Pitch = 24;

// The level's 220 cells: navy with a red one here and there, each inside a black border.
class Grid : public QWidget {
 public:
  explicit Grid(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    for (int row = 0; row < Rows; ++row) {
      for (int column = 0; column < Columns; ++column) {
        const QRect cell(column * Pitch, row * Pitch, Pitch + 1, Pitch + 1);
        painter.setPen(Qt::black);
        painter.setBrush((row * Columns + column) % 7 == 0 ? QColor(Qt::red) : QColor(0, 0, 128));
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
      }
    }
  }
};

void AddActions(QMenu* menu, const QList<std::pair<const char*, QKeySequence>>& actions) {
  for (const auto& [text, keys] : actions) {
    if (!text) {
      menu->addSeparator();
      continue;
    }
    menu->addAction(QString::fromUtf8(text))->setShortcut(keys);
  }
}

// A tool's icon: a tile and a stroke across it, different for each tool.
QIcon ToolIcon(int tool) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(tool % 2 ? QColor(Qt::red) : QColor(0, 0, 128));
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRect(2, 2 + tool, 11, 11 - tool);
  painter.drawLine(2, 14, 14, 2 + tool);
  return QIcon(pixmap);
}

// A level drawn small, a pixel a tile, four times as large.
QIcon Thumbnail() {
  QImage image(Columns, Rows, QImage::Format_RGB32);
  for (int row = 0; row < Rows; ++row) {
    for (int column = 0; column < Columns; ++column) {
      image.setPixel(column, row,
                     (row * Columns + column) % 7 == 0 ? qRgb(255, 0, 0) : qRgb(0, 0, 128));
    }
  }
  return QIcon(QPixmap::fromImage(image.scaled(4 * Columns, 4 * Rows)));
}
}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Quilvo Level Editor"));

  QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
  AddActions(file, {{"New", QKeySequence::New}, {"Open", QKeySequence::Open}});
  file->addMenu(QStringLiteral("Open &Recent"))->addAction(QStringLiteral("Clear Menu"));
  AddActions(file, {{"Save", QKeySequence::Save}, {"Save As\u2026", QKeySequence::SaveAs}});
  AddActions(file->addMenu(QStringLiteral("&Export")),
             {{"Level as PNG\u2026", {}}, {"Pack as PNG\u2026", {}}});
  AddActions(file, {{nullptr, {}}, {"Quit", QKeySequence(Qt::CTRL | Qt::Key_Q)}});
  AddActions(window.menuBar()->addMenu(QStringLiteral("&Edit")),
             {{"Undo", QKeySequence::Undo},
              {"Redo", QKeySequence(Qt::CTRL | Qt::Key_Y)},
              {nullptr, {}},
              {"Go to Level\u2026", QKeySequence(Qt::CTRL | Qt::Key_G)}});
  AddActions(window.menuBar()->addMenu(QStringLiteral("&Level")),
             {{"Add Level", {}},
              {"Delete Level", {}},
              {"Duplicate Level", QKeySequence(Qt::CTRL | Qt::Key_D)},
              {nullptr, {}},
              {"Move Level Earlier", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp)},
              {"Move Level Later", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown)},
              {nullptr, {}},
              {"Clear Level", {}},
              {"Invert Level", {}},
              {nullptr, {}},
              {"Copy Level", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
              {"Paste Level", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
              {"Paste as New Levels", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V)},
              {"Import Levels\u2026", {}},
              {nullptr, {}},
              {"Shift Up", {}},
              {"Shift Down", {}},
              {"Shift Left", {}},
              {"Shift Right", {}},
              {"Mirror Left to Right", {}},
              {"Mirror Top to Bottom", {}},
              {"Rotate Half a Turn", {}}});

  QMenu* tools = window.menuBar()->addMenu(QStringLiteral("&Tools"));
  QToolBar* toolBar = window.addToolBar(QStringLiteral("Tools"));
  toolBar->setIconSize(QSize(16, 16));
  auto* toolGroup = new QActionGroup(&window);
  const std::pair<const char*, QKeySequence> toolItems[] = {
      {"Toggle Pen", Qt::Key_T}, {"Pen", Qt::Key_B},
      {"Eraser", Qt::Key_E},     {"Line", Qt::Key_L},
      {"Rectangle", Qt::Key_R},  {"Filled Rectangle", QKeySequence(Qt::SHIFT | Qt::Key_R)},
      {"Fill", Qt::Key_F}};
  for (int i = 0; i < 7; ++i) {
    QAction* tool = tools->addAction(ToolIcon(i), QString::fromLatin1(toolItems[i].first));
    tool->setShortcut(toolItems[i].second);
    tool->setCheckable(true);
    tool->setChecked(i == 0);
    toolGroup->addAction(tool);
    toolBar->addAction(tool);
  }

  auto* dock = new QDockWidget(QStringLiteral("Levels"), &window);
  auto* levels = new QListWidget(dock);
  levels->setViewMode(QListView::IconMode);
  levels->setIconSize(QSize(4 * Columns, 4 * Rows));
  levels->addItem(new QListWidgetItem(Thumbnail(), QStringLiteral("1")));
  levels->setCurrentRow(0);
  dock->setWidget(levels);
  window.addDockWidget(Qt::RightDockWidgetArea, dock);
  QMenu* view = window.menuBar()->addMenu(QStringLiteral("&View"));
  view->addAction(dock->toggleViewAction());
  AddActions(view, {{nullptr, {}},
                    {"Zoom In", QKeySequence::ZoomIn},
                    {"Zoom Out", QKeySequence::ZoomOut},
                    {"Actual Size", QKeySequence(Qt::CTRL | Qt::Key_0)}});

  AddActions(window.menuBar()->addMenu(QStringLiteral("&Help")),
             {{"About Quilvo Level Editor", {}}, {"About Qt", {}}});

  auto* client = new QWidget(&window);
  window.setCentralWidget(client);
  auto* grid = new Grid(client);
  grid->setGeometry(8, 8, Columns * Pitch + 1, Rows * Pitch + 1);
  auto* scroller = new QScrollBar(Qt::Horizontal, client);
  scroller->setGeometry(8, 280, 369, 25);
  scroller->setRange(0, 0);  // a pack of one level
  auto* add = new QPushButton(QStringLiteral("Add"), client);
  add->setGeometry(384, 280, 49, 25);
  auto* remove = new QPushButton(QStringLiteral("Delete"), client);
  remove->setGeometry(440, 280, 49, 25);
  auto* caption = new QLineEdit(QStringLiteral("Quilvo Level File"), client);
  caption->setGeometry(8, 312, 481, 19);
  caption->setFocus();

  window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("Level 1 of 1")));
  window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("125 bytes")));

  // The editor's size: its client area beside the dock, the menu bar, the tool bar and the status
  // bar.
  client->setMinimumSize(497, 338);
  window.resize(window.sizeHint());
  window.installEventFilter(new quilvo::bench::QuitOnFirstPaint(&window));
  window.show();
  return app.exec();
}
