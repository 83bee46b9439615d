// A plain Qt window with the editor's controls, up to its first pixels: the floor that
// scripts/bench-startup measures the editor against. It is written as a Qt programmer would write
// the window with no start-up work at all: a menu bar of four menus with the editor's commands and
// keys, a grid of 20 x 11 painted cells, a scroll bar, two buttons, a line edit and a status bar
// with two labels, laid out as in the editor, in the application's own font and style.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>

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
    menu->addAction(QString::fromLatin1(text))->setShortcut(keys);
  }
}
}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Quilvo Level Editor"));

  AddActions(window.menuBar()->addMenu(QStringLiteral("&File")),
             {{"New", QKeySequence::New},
              {"Open", QKeySequence::Open},
              {"Save", QKeySequence::Save},
              {nullptr, {}},
              {"Quit", QKeySequence(Qt::CTRL | Qt::Key_Q)}});
  AddActions(window.menuBar()->addMenu(QStringLiteral("&Edit")),
             {{"Undo", QKeySequence::Undo}, {"Redo", QKeySequence(Qt::CTRL | Qt::Key_Y)}});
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
              {"Paste Level", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)}});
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

  // The editor's size: its client area, the menu bar and the status bar.
  window.resize(
      497, 338 + window.menuBar()->sizeHint().height() + window.statusBar()->sizeHint().height());
  window.installEventFilter(new quilvo::bench::QuitOnFirstPaint(&window));
  window.show();
  return app.exec();
}
