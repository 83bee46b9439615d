#include "editor/window/frm_main.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>

#include <climits>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "editor/core/stroke_path.h"
#include "editor/tools/drawing_tools.h"
#include "editor/views/caption_box.h"
#include "editor/views/cell_array.h"
#include "editor/views/level_overview.h"
#include "editor/views/level_scroller.h"
#include "editor/views/overlay_label.h"
#include "editor/views/twips.h"
#include "editor/window/editor_style.h"
#include "editor/window/recent_menu.h"
#include "editor/window/window_icon.h"
#include "formats/pack_file.h"
#include "formats/variable_file.h"
#include "quilvo_version.h"

namespace quilvo {

namespace {
// Whole twips, an exact half going to the even neighbour; empty outside the 16-bit range.
std::optional<std::int16_t> WholeTwips(double twips) {
  const double whole = std::nearbyint(twips);  // the default rounding mode rounds half to even
  if (!(whole >= std::numeric_limits<std::int16_t>::min() &&
        whole <= std::numeric_limits<std::int16_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(whole);
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}
}  // namespace

frmMain::frmMain(std::unique_ptr<Dialogs> dialogs) : ComDlg(std::move(dialogs)) {
  EditorStyle::Install();
  if (!ComDlg) ComDlg = std::make_unique<QtDialogs>(this);
  setAcceptDrops(true);  // a .8xp file dropped on the window is opened
  setFont(WindowFont());
  setWindowIcon(WindowIcon());

  CreateFileMenu();
  CreateEditMenu();
  CreateLevelMenu();
  CreateToolsMenu();
  CreateViewMenu();
  CreateHelpMenu();
  CreateControls();
  CreateTools();
  CreateStatusBar();
  // The zoom, the window's size and the overview's place as the last session left them.
  RestoreSettings();
  ConnectDocument();
  Form_Load();
}

frmMain::~frmMain() {
  // The controls go first, while the document they report to is still there: the caption box, for
  // one, reports losing the focus as the window goes. The grid's report would reach for the cells,
  // which may have gone before it.
  lblSelect->FocusChanged = nullptr;
  qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void frmMain::CreateFileMenu() {
  mnuFile = Named(menuBar()->addMenu(QStringLiteral("&File")), "mnuFile");
  newAction_ = Named(mnuFile->addAction(QStringLiteral("New")), "newAction");
  newAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  f_Open = Named(mnuFile->addAction(QStringLiteral("Open")), "f_Open");
  f_Open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  recentMenu_ = new RecentMenu(recentFiles_, this);
  mnuFile->addMenu(recentMenu_);
  f_Save = Named(mnuFile->addAction(QStringLiteral("Save")), "f_Save");
  f_Save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  saveAsAction_ = Named(mnuFile->addAction(QStringLiteral("Save As\u2026")), "saveAsAction");
  saveAsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  CreateExportMenu();
  mnuFile->addSeparator();
  quitAction_ = Named(mnuFile->addAction(QStringLiteral("Quit")), "quitAction");
  quitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(newAction_, &QAction::triggered, this, &frmMain::NewPack);
  connect(f_Open, &QAction::triggered, this, &frmMain::f_Open_Click);
  connect(f_Save, &QAction::triggered, this, &frmMain::f_Save_Click);
  connect(saveAsAction_, &QAction::triggered, this, &frmMain::SaveAs);
  connect(recentMenu_, &RecentMenu::FileChosen, this, &frmMain::OpenRecent);
  connect(quitAction_, &QAction::triggered, this, &frmMain::close);
}

void frmMain::CreateEditMenu() {
  // The stack's own actions: greyed with nothing to do, their texts naming the step.
  editMenu_ = Named(menuBar()->addMenu(QStringLiteral("&Edit")), "editMenu");
  undoAction_ = Named(document_.UndoStack().createUndoAction(this), "undoAction");
  undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  redoAction_ = Named(document_.UndoStack().createRedoAction(this), "redoAction");
  redoAction_->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  editMenu_->addAction(undoAction_);
  editMenu_->addAction(redoAction_);
  editMenu_->addSeparator();
  QAction* goTo =
      Named(editMenu_->addAction(QStringLiteral("Go to Level\u2026")), "goToLevelAction");
  goTo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  connect(goTo, &QAction::triggered, this, &frmMain::GoToLevel);
}

void frmMain::CreateHelpMenu() {
  QMenu* help = Named(menuBar()->addMenu(QStringLiteral("&Help")), "helpMenu");
  QAction* about =
      Named(help->addAction(QStringLiteral("About Quilvo Level Editor")), "aboutAction");
  QAction* aboutQt = Named(help->addAction(QStringLiteral("About Qt")), "aboutQtAction");
  about->setMenuRole(QAction::AboutRole);
  aboutQt->setMenuRole(QAction::AboutQtRole);
  connect(about, &QAction::triggered, this, &frmMain::ShowAbout);
  connect(aboutQt, &QAction::triggered, this, [this] { ComDlg->ShowAboutQt(); });
}

void frmMain::ShowAbout() {
  ComDlg->ShowAbout(
      QStringLiteral("About Quilvo Level Editor"),
      QStringLiteral("<h3>Quilvo Level Editor %1</h3>"
                     "<p>Paints the levels of Quilvo, a game for the TI-83 Plus graphing "
                     "calculator, and saves them as program files (.8xp) for the calculator.</p>"
                     "<p>Built with Qt %2, running on Qt %3.</p>")
          .arg(QStringLiteral(QUILVO_VERSION), QStringLiteral(QT_VERSION_STR),
               QString::fromLatin1(qVersion())));
}

void frmMain::CreateStatusBar() {
  // Permanent labels, which messages never cover and screen readers read as text.
  statusLevel_ = Named(new QLabel(this), "statusLevel");
  statusSize_ = Named(new QLabel(this), "statusSize");
  statusBar()->addPermanentWidget(statusLevel_);
  statusBar()->addPermanentWidget(statusSize_);
  statusBar()->setSizeGripEnabled(false);
  statusSize_->setContentsMargins(0, 0, 6, 0);  // clear of the window's edge
}

void frmMain::CreateControls() {
  auto* client = new QWidget(this);
  setCentralWidget(client);

  // Created bottom to top: the cells, the overlay above them, then the other controls.
  lblLevel = Named(new CellArray(client), "lblLevel");
  lblSelect = Named(new OverlayLabel(client, OverlayBox), "lblSelect");
  lblSelect->MouseDown = [this](int b, int s, double x, double y) {
    lblSelect_MouseDown(b, s, x, y);
  };
  lblSelect->MouseMove = [this](int b, int s, double x, double y) {
    lblSelect_MouseMove(b, s, x, y);
  };
  lblSelect->MouseUp = [this](int b, int s, double x, double y) { lblSelect_MouseUp(b, s, x, y); };
  lblSelect->MouseLeave = [this] { GridPointerLeft(); };
  lblSelect->WheelNotches = [this](int notches) { StepLevel(notches); };

  lvlScroller = Named(new LevelScroller(client), "lvlScroller");
  lvlScroller->setGeometry(TwipsRect(ScrollerBox));
  // Change and Scroll share one handler.
  connect(lvlScroller, &QScrollBar::valueChanged, this, &frmMain::lvlScroller_Change);
  connect(lvlScroller, &QScrollBar::sliderMoved, this, &frmMain::lvlScroller_Change);

  cmdAdd = Named(new QPushButton(QStringLiteral("Add"), client), "cmdAdd");
  cmdAdd->setGeometry(TwipsRect(AddButtonBox));
  connect(cmdAdd, &QPushButton::clicked, this, &frmMain::cmdAdd_Click);

  cmdDelete = Named(new QPushButton(QStringLiteral("Delete"), client), "cmdDelete");
  cmdDelete->setGeometry(TwipsRect(DeleteButtonBox));
  connect(cmdDelete, &QPushButton::clicked, this, &frmMain::cmdDelete_Click);

  LevelCaption = Named(new CaptionBox(client), "LevelCaption");
  LevelCaption->setText(QString::fromLatin1(DefaultCaption));
  LevelCaption->setGeometry(TwipsRect(LevelCaptionBox));
  // No more than a pack can hold: a longer caption could never be saved.
  LevelCaption->setMaxLength(static_cast<int>(MaxCaptionBytes));
  connect(LevelCaption, &QLineEdit::inputRejected, this, [this] {
    statusBar()->showMessage(
        QStringLiteral("A caption holds at most %1 characters; the rest was left out")
            .arg(QLocale(QLocale::English).toString(static_cast<qulonglong>(MaxCaptionBytes))),
        5000);
  });
  LevelCaption->SetUndoActions(undoAction_, redoAction_);
  LevelCaption->onFocusLost = [this] { document_.EndCaptionRun(); };
  LevelCaption->onRefused = [this](const QString& character) {
    statusBar()->showMessage(
        QStringLiteral("\u201C%1\u201D cannot be stored in a level pack").arg(character), 5000);
  };
  connect(LevelCaption, &QLineEdit::textEdited, this, &frmMain::CaptionEdited);

  setTabOrder(LevelCaption, lvlScroller);
  setTabOrder(lvlScroller, cmdAdd);
  setTabOrder(cmdAdd, cmdDelete);
  setTabOrder(cmdDelete, overview_);
  LevelCaption->setFocus();
}

void frmMain::ConnectDocument() {
  connect(&document_, &PackDocument::TilesChanged, this, [this](int level, const TileMask& tiles) {
    // Only the cells that changed, so that a stroke repaints just those.
    if (level == document_.CurrentLevel())
      lblLevel->SetBackColours(document_.CurrentTiles(), tiles);
  });
  connect(&document_, &PackDocument::LevelsChanged, this, [this](int first, int last) {
    if (first <= document_.CurrentLevel() && document_.CurrentLevel() <= last) ShowLevel();
  });
  connect(&document_, &PackDocument::CurrentLevelChanged, this, [this] {
    ShowLevel();
    SyncWithDocument();
  });
  connect(&document_, &PackDocument::LevelCountChanged, this, &frmMain::SyncWithDocument);
  connect(&document_, &PackDocument::SelectionChanged, this, &frmMain::UpdateSelectionActions);
  connect(&document_, &PackDocument::CaptionChanged, this, [this] {
    const QString caption = QString::fromStdString(Levels().Caption());
    if (LevelCaption->text() != caption) LevelCaption->setText(caption);
    SyncWithDocument();
  });
  connect(&document_, &PackDocument::FileChanged, this, &frmMain::UpdateTitle);
  connect(&document_, &PackDocument::ModifiedChanged, this, &frmMain::setWindowModified);
  ConnectSafety();
}

void frmMain::Form_Load() {
  lblLevel->SetBackColours(BlankLevel());
  document_.New();
}

void frmMain::ShowLevel() { lblLevel->SetBackColours(document_.CurrentTiles()); }

void frmMain::lvlScroller_Change() {
  // The thumb's position: while it is dragged, Scroll comes before the value follows it.
  document_.SetCurrentLevel(lvlScroller->sliderPosition());
}

void frmMain::SyncWithDocument() {
  {
    // Set quietly: the scroll bar follows the document and tells it nothing back.
    const QSignalBlocker quiet(lvlScroller);
    lvlScroller->setMaximum(Levels().LastLevelIndex());
    if (lvlScroller->sliderPosition() != document_.CurrentLevel()) {
      lvlScroller->setValue(document_.CurrentLevel());
    }
  }
  statusLevel_->setText(QStringLiteral("Level %1 of %2")
                            .arg(document_.CurrentLevel() + 1)
                            .arg(document_.LevelCount()));
  const std::size_t bytes = document_.SavedSize();
  QString size =
      QLocale(QLocale::English).toString(static_cast<qulonglong>(bytes)) + QStringLiteral(" bytes");
  if (bytes > Ti83PlusFreeRam) size += QStringLiteral(", too large for a TI-83 Plus's free RAM");
  statusSize_->setText(size);
  UpdateSelectionActions();
}

std::int16_t frmMain::getTileIndex(std::int16_t x, std::int16_t Y) const {
  const std::optional<std::int16_t> px = WholeTwips(x + lblSelect->Left());
  const std::optional<std::int16_t> py = WholeTwips(Y + lblSelect->Top());
  if (!px || !py) return -1;
  if (*px < lblLevel->Left(1) || *px > lblLevel->Left(19) || *py < lblLevel->Top(20) ||
      *py > lblLevel->Top(200)) {
    return -1;
  }
  // Strict bounds and the lowest index first: a shared strip belongs to the cell left or above.
  for (int i = 0; i < lblLevel->Count(); ++i) {
    if (lblLevel->Left(i) < *px && *px < lblLevel->Left(i) + lblLevel->Width(i) &&
        lblLevel->Top(i) < *py && *py < lblLevel->Top(i) + lblLevel->Height(i)) {
      return static_cast<std::int16_t>(i);
    }
  }
  return -1;
}

std::int16_t frmMain::PaintableTileAt(double X, double Y) const {
  const std::optional<std::int16_t> x = WholeTwips(X);
  const std::optional<std::int16_t> y = WholeTwips(Y);
  const std::int16_t t = x && y ? getTileIndex(*x, *y) : -1;
  // The ring is never stored, so it is never painted; nor are the strips it shares with the
  // interior, where the screen shows the ring's cell.
  if (t == -1 || !IsInteriorTile(t) || *x + lblSelect->Left() >= lblLevel->Left(GridColumns - 1) ||
      *y + lblSelect->Top() >= lblLevel->Top(TileCount - GridColumns)) {
    return -1;
  }
  return t;
}

void frmMain::lblSelect_MouseDown(int Button, int, double X, double Y) {
  if (Button == 0) return;  // a side button: only left, right and middle paint
  if (!std::exchange(inStroke_, true)) document_.BeginStroke();
  const std::int16_t t = PaintableTileAt(X, Y);
  OutlineTile(t);
  lastX_ = X;
  lastY_ = Y;
  keyStroke_ = false;
  tools_->Active().Press(Button, t);
}

void frmMain::lblSelect_MouseMove(int Button, int, double X, double Y) {
  // The tile a press here would paint is outlined, by the same rule.
  OutlineTile(PaintableTileAt(X, Y));
  const double fromX = std::exchange(lastX_, X);
  const double fromY = std::exchange(lastY_, Y);
  if (Button == 0 && inStroke_) EndStroke();  // the release went elsewhere
  if (!tools_->Active().TakesMove(Button)) return;
  // Every tile between this report and the last one, so that a fast drag leaves no gaps.
  tools_->Active().Move(StrokeTiles(fromX, fromY, X, Y), NearestInteriorTile(X, Y));
}

void frmMain::CaptionEdited(const QString& text) { document_.SetCaption(text.toStdString()); }

void frmMain::UpdateTitle() {
  const QString name = document_.FileName();
  setWindowTitle(name.isEmpty() ? EditorTitle + QStringLiteral("[*]")
                                : name + QStringLiteral("[*] \u2014 ") + EditorTitle);
  setWindowModified(document_.IsModified());
}

}  // namespace quilvo
