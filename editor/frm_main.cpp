/*
 * Builds the editor's main window and turns pointer, caption and drop input into changes of
 * document_. Pointer reports on the overlay go from twips to a cell index, and the cells a stroke
 * crosses become a command pushed on the document's undo stack. The document answers through its
 * callbacks, which bring the caption box, scroll bar, cells, status labels and title into step.
 * The press and move handlers share the last point, the stroke's colour and its number. The
 * constructor's order matters: menus, then controls, then status bar, then Form_Load, since the
 * later steps use what the earlier ones made.
 */
#include "editor/frm_main.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>

#include <climits>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "editor/caption_box.h"
#include "editor/cell_array.h"
#include "editor/commands/change_caption_command.h"
#include "editor/commands/paint_tiles_command.h"
#include "editor/editor_style.h"
#include "editor/level_scroller.h"
#include "editor/overlay_label.h"
#include "editor/stroke_path.h"
#include "editor/twips.h"
#include "editor/window_icon.h"
#include "formats/level_pack.h"
#include "quilvo_version.h"

namespace quilvo {

namespace {
// Measures the central area alone; the constructor adds the menu and status bars. The width is the
// overlay's with 120 twips on both sides: 120 + 7215 + 120 = 7455.
constexpr int ClientWidthTwips = 7455;
constexpr int ClientHeightTwips = 5070;

// Whole twips, an exact half going to the even neighbour; empty outside the 16-bit range.
std::optional<std::int16_t> WholeTwips(double twips) {
  // So 2.5 gives 2 and 3.5 gives 4.
  const double whole = std::nearbyint(twips);  // the default rounding mode rounds half to even
  // The test is negated so that a NaN, for which both comparisons are false, also ends up empty.
  // It has to precede the cast, which is undefined for a double outside the target's range.
  if (!(whole >= std::numeric_limits<std::int16_t>::min() &&
        whole <= std::numeric_limits<std::int16_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(whole);
}

// Hands back the same pointer with its own type, so a widget or action can be created, named and
// stored in one expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}
}  // namespace

frmMain::frmMain(std::unique_ptr<Dialogs> dialogs) : ComDlg(std::move(dialogs)) {
  EditorStyle::Install();
  // Tests the member, because the parameter was moved from and is null by now. From here on the
  // other methods use ComDlg without a null check.
  if (!ComDlg) ComDlg = std::make_unique<QtDialogs>(this);
  setAcceptDrops(true);  // a .8xp file dropped on the window is opened
  // DocumentChanged writes to the caption box, the scroll bar and the status labels, so the pack
  // must not change before those exist.
  document_.onChanged = [this](const PackChange& change) { DocumentChanged(change); };
  document_.onFileChanged = [this] { UpdateTitle(); };
  UpdateTitle();
  setFont(WindowFont());
  setWindowIcon(WindowIcon());

  // Comes before CreateControls, which passes e_Undo and e_Redo to the caption box. The help menu
  // is created after it and so stands last in the menu bar.
  CreateMenu();
  CreateHelpMenu();
  CreateControls();
  CreateStatusBar();
  // Size hints are used because the bars have not been laid out yet, so their actual heights would
  // not be right here.
  resize(TwipsToPixels(ClientWidthTwips), TwipsToPixels(ClientHeightTwips) +
                                              menuBar()->sizeHint().height() +
                                              statusBar()->sizeHint().height());
  // Must stay last: it fills the cells and, through UpdateStatus, both status labels.
  Form_Load();
}

frmMain::~frmMain() = default;

void frmMain::CreateMenu() {
  mnuFile = Named(menuBar()->addMenu(QStringLiteral("&File")), "mnuFile");
  f_New = Named(mnuFile->addAction(QStringLiteral("New")), "f_New");
  f_New->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  f_Open = Named(mnuFile->addAction(QStringLiteral("Open")), "f_Open");
  f_Open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  f_Save = Named(mnuFile->addAction(QStringLiteral("Save")), "f_Save");
  f_Save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  mnuFile->addSeparator();
  f_Quit = Named(mnuFile->addAction(QStringLiteral("Quit")), "f_Quit");
  f_Quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(f_New, &QAction::triggered, this, &frmMain::f_New_Click);
  connect(f_Open, &QAction::triggered, this, &frmMain::f_Open_Click);
  connect(f_Save, &QAction::triggered, this, &frmMain::f_Save_Click);
  connect(f_Quit, &QAction::triggered, this, &frmMain::f_Quit_Click);

  // The stack's own actions: greyed with nothing to do, their texts naming the step.
  mnuEdit = Named(menuBar()->addMenu(QStringLiteral("&Edit")), "mnuEdit");
  e_Undo = Named(document_.UndoStack().createUndoAction(this), "e_Undo");
  e_Undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  e_Redo = Named(document_.UndoStack().createRedoAction(this), "e_Redo");
  e_Redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  mnuEdit->addAction(e_Undo);
  mnuEdit->addAction(e_Redo);
  // cleanChanged also fires when undo or redo returns to the saved state, so undoing back to the
  // last save takes the modified mark away again.
  connect(&document_.UndoStack(), &QUndoStack::cleanChanged, this,
          [this](bool clean) { setWindowModified(!clean); });

  CreateLevelMenu();
}

void frmMain::CreateHelpMenu() {
  QMenu* help = Named(menuBar()->addMenu(QStringLiteral("&Help")), "mnuHelp");
  QAction* about = Named(help->addAction(QStringLiteral("About Quilvo Level Editor")), "h_About");
  QAction* aboutQt = Named(help->addAction(QStringLiteral("About Qt")), "h_AboutQt");
  // On macOS these roles let Qt move both items into the application menu; elsewhere they stay
  // under Help.
  about->setMenuRole(QAction::AboutRole);
  aboutQt->setMenuRole(QAction::AboutQtRole);
  connect(about, &QAction::triggered, this, &frmMain::h_About_Click);
  connect(aboutQt, &QAction::triggered, this, [this] { ComDlg->ShowAboutQt(); });
}

void frmMain::h_About_Click() {
  // QT_VERSION_STR is the Qt the editor was compiled with and qVersion() the one loaded at run
  // time; they can differ with a shared Qt. QUILVO_VERSION has to be a string literal, as
  // QStringLiteral accepts nothing else.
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
  lblStatusLevel = Named(new QLabel(this), "lblStatusLevel");
  lblStatusSize = Named(new QLabel(this), "lblStatusSize");
  statusBar()->addPermanentWidget(lblStatusLevel);
  statusBar()->addPermanentWidget(lblStatusSize);
  statusBar()->setSizeGripEnabled(false);
  lblStatusSize->setContentsMargins(0, 0, 6, 0);  // clear of the window's edge
}

// Reads the level numbers afresh but takes the caption's length from caption_bytes_, so code that
// changes the caption must renew that field before calling this.
void frmMain::UpdateStatus() {
  const LevelSet& levels = Levels();
  // Indices count from 0 and the label from 1: current index 0 with last index 4 reads "Level 1 of
  // 5".
  lblStatusLevel->setText(QStringLiteral("Level %1 of %2")
                              .arg(levels.CurrentLevel() + 1)
                              .arg(levels.LastLevelIndex() + 1));
  // Worked out from the caption's length and the last index, so no file has to be encoded just to
  // show its size.
  const std::size_t bytes =
      VariableFileSize(LevelPackSize(caption_bytes_, levels.LastLevelIndex()));
  // The fixed English locale groups digits alike on every system: 12345 becomes "12,345 bytes".
  QString size =
      QLocale(QLocale::English).toString(static_cast<qulonglong>(bytes)) + QStringLiteral(" bytes");
  // A pack that fits exactly gets no remark. This is a notice only; f_Save_Click does not consult
  // it.
  if (bytes > Ti83PlusFreeRam) size += QStringLiteral(", too large for a TI-83 Plus's free RAM");
  lblStatusSize->setText(size);
  UpdateLevelActions();
}

void frmMain::CreateControls() {
  auto* client = new QWidget(this);
  setCentralWidget(client);

  // Created bottom to top: the cells, the overlay above them, then the other controls.
  lblLevel = Named(new CellArray(client), "lblLevel");
  lblSelect = Named(new OverlayLabel(client, 120, 120, 7215, 3975), "lblSelect");
  // Points arrive measured from the overlay's own corner, which is why getTileIndex adds the
  // overlay's position before comparing them with the cells.
  lblSelect->MouseDown = [this](int b, int s, double x, double y) {
    lblSelect_MouseDown(b, s, x, y);
  };
  lblSelect->MouseMove = [this](int b, int s, double x, double y) {
    lblSelect_MouseMove(b, s, x, y);
  };
  // Takes away the outline only; the stroke's state is left as it is.
  lblSelect->MouseLeave = [this] { lblLevel->SetOutlinedTile(-1); };
  lblSelect->WheelNotches = [this](int notches) { lblSelect_Wheel(notches); };

  lvlScroller = Named(new LevelScroller(client), "lvlScroller");
  lvlScroller->setGeometry(TwipsRect(120, 4200, 5535, 375));
  // Change and Scroll share one handler.
  connect(lvlScroller, &QScrollBar::valueChanged, this, &frmMain::lvlScroller_Change);
  // One user action may raise both signals. The handler reads the thumb's position afresh, so a
  // second call just sets the same level again.
  connect(lvlScroller, &QScrollBar::sliderMoved, this, &frmMain::lvlScroller_Change);

  cmdAdd = Named(new QPushButton(QStringLiteral("Add"), client), "cmdAdd");
  cmdAdd->setGeometry(TwipsRect(5760, 4200, 735, 375));
  connect(cmdAdd, &QPushButton::clicked, this, &frmMain::cmdAdd_Click);

  cmdDelete = Named(new QPushButton(QStringLiteral("Delete"), client), "cmdDelete");
  cmdDelete->setGeometry(TwipsRect(6600, 4200, 735, 375));
  connect(cmdDelete, &QPushButton::clicked, this, &frmMain::cmdDelete_Click);

  LevelCaption = Named(new CaptionBox(client), "LevelCaption");
  LevelCaption->setText(QString::fromLatin1(DefaultCaption));
  LevelCaption->setGeometry(TwipsRect(120, 4680, 7215, 285));
  // QLineEdit otherwise stops at 32767 characters and would cut a longer caption.
  LevelCaption->setMaxLength(INT_MAX);
  LevelCaption->SetUndoActions(e_Undo, e_Redo);
  // Each caption edit is pushed with the document's current run; leaving the box ends that run.
  LevelCaption->onFocusLost = [this] { document_.EndCaptionRun(); };
  LevelCaption->onRefused = [this](const QString& character) {
    statusBar()->showMessage(
        QStringLiteral("\u201C%1\u201D cannot be stored in a level pack").arg(character), 5000);
  };
  // textEdited reports the user's edits but not setText, so DocumentChanged and ShowPack can write
  // to the box without pushing another command.
  connect(LevelCaption, &QLineEdit::textEdited, this, &frmMain::LevelCaption_Edited);

  setTabOrder(LevelCaption, lvlScroller);
  setTabOrder(lvlScroller, cmdAdd);
  setTabOrder(cmdAdd, cmdDelete);
  LevelCaption->setFocus();
}

void frmMain::Form_Load() {
  LevelTiles blank;
  blank.fill(BlankColour);
  lblLevel->SetBackColors(blank);
  document_.Reset();
  // Counted in Latin-1, not in the UTF-8 that the caption is held in: "é" takes two bytes in UTF-8
  // but counts as one here. UpdateStatus needs the figure, so it comes first.
  caption_bytes_ = Latin1FromUtf8(Levels().Caption()).size();
  UpdateStatus();
}

void frmMain::ShowLevel() { lblLevel->SetBackColors(CurrentTiles()); }

// Choosing a level goes straight to the level set and not through the undo stack, so it is no undo
// step. The level is set before ShowLevel, which draws whichever is current.
void frmMain::lvlScroller_Change() {
  // The thumb's position: while it is dragged, Scroll comes before the value follows it.
  document_.MutableLevels().SetCurrentLevel(lvlScroller->sliderPosition());
  ShowLevel();
  UpdateStatus();
}

std::int16_t frmMain::getTileIndex(std::int16_t x, std::int16_t Y) const {
  // The sum can leave the 16-bit range though x is within it: 32700 + 120 = 32820 is above 32767,
  // and the point then counts as a miss.
  const std::optional<std::int16_t> px = WholeTwips(x + lblSelect->Left());
  const std::optional<std::int16_t> py = WholeTwips(Y + lblSelect->Top());
  if (!px || !py) return -1;
  // With 20 cells to a row, this admits points from the left edge of column 1 to that of column
  // 19, and from the top of row 1 to that of row 10. The limits are inclusive, so a point on an
  // edge can still match a ring cell below; PaintableTileAt sorts those out.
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
  // Reached when a point lies within the limits but strictly inside no cell.
  return -1;
}

std::int16_t frmMain::PaintableTileAt(double X, double Y) const {
  const std::optional<std::int16_t> x = WholeTwips(X);
  const std::optional<std::int16_t> y = WholeTwips(Y);
  // If either coordinate is empty, t is -1 and the condition below stops at its first test, so *x
  // and *y are not read.
  const std::int16_t t = x && y ? getTileIndex(*x, *y) : -1;
  // The ring is never stored, so it is never painted; nor are the strips it shares with the
  // interior, where the screen shows the ring's cell.
  if (t == -1 || !IsInteriorTile(t) || *x + lblSelect->Left() >= lblLevel->Left(GridColumns - 1) ||
      *y + lblSelect->Top() >= lblLevel->Top(TileCount - GridColumns)) {
    return -1;
  }
  return t;
}

void frmMain::lblSelect_MouseDown(int Button, int Shift, double X, double Y) {
  if (Button == 0) return;  // a side button: only left, right and middle paint
  const std::int16_t t = PaintableTileAt(X, Y);
  lblLevel->SetOutlinedTile(t);
  // Set before the early return, so a press that misses also keeps the moves after it from
  // painting.
  stroke_on_tile_ = t != -1;
  // With the last point at the press itself, the move call below covers no stretch from an earlier
  // pointer position.
  last_x_ = X;
  last_y_ = Y;
  if (t == -1) return;
  ++stroke_;
  // Chosen once per press, from the pressed tile: starting on a blank tile paints, starting on a
  // painted one erases, and the whole drag keeps that colour.
  PaintColour = lblLevel->BackColor(t) == BlankColour ? PaintedColour : BlankColour;
  // The pressed tile itself takes the colour, whichever button went down.
  lblSelect_MouseMove(1, Shift, X, Y);
}

void frmMain::lblSelect_MouseMove(int Button, int, double X, double Y) {
  // The tile a press here would paint is outlined, by the same rule.
  lblLevel->SetOutlinedTile(PaintableTileAt(X, Y));
  // Updated before the button test, so the last point follows moves that paint nothing too.
  const double fromX = std::exchange(last_x_, X);
  const double fromY = std::exchange(last_y_, Y);
  // Only the left button drags. Another button paints the pressed tile through the call in
  // lblSelect_MouseDown, and its later moves stop here.
  if (Button != 1 || !stroke_on_tile_) return;
  // Every tile between this report and the last one, so that a fast drag leaves no gaps.
  std::vector<int> changed;
  for (const int t : StrokeTiles(fromX, fromY, X, Y)) {
    // Tiles that already have the colour are left out, so the command lists real changes only.
    if (lblLevel->BackColor(t) != PaintColour) changed.push_back(t);
  }
  // Pushing a command without tiles would still add an undo step and discard the steps waiting for
  // redo.
  if (changed.empty()) return;
  // The stack takes ownership and runs the command at once, so the painting happens inside push.
  // stroke_ is the same for all moves of one drag.
  document_.UndoStack().push(
      new PaintTilesCommand(document_, Levels().CurrentLevel(), changed, PaintColour, stroke_));
}

// The old caption is read from the document, which still holds it at this point, and goes into the
// command beside the new text.
void frmMain::LevelCaption_Edited(const QString& text) {
  document_.UndoStack().push(new ChangeCaptionCommand(document_, Levels().Caption(),
                                                      text.toStdString(), document_.CaptionRun()));
}

void frmMain::DocumentChanged(const PackChange& change) {
  if (change.what & PackChange::Caption) {
    const QString caption = QString::fromStdString(Levels().Caption());
    // setText moves the cursor to the end, so writing back the text just typed would throw the
    // user out of the middle of a caption.
    if (LevelCaption->text() != caption) LevelCaption->setText(caption);
    caption_bytes_ = Latin1FromUtf8(Levels().Caption()).size();
  }
  SyncScroller();
  // Called even though moving the scroll bar updates the status too: setValue emits nothing when
  // the value stays the same, as after painting a tile.
  UpdateStatus();
}

// For a pack replaced as a whole: the caption is written without comparing, and its byte count
// renewed before UpdateStatus uses it.
void frmMain::ShowPack() {
  LevelCaption->setText(QString::fromStdString(Levels().Caption()));
  caption_bytes_ = Latin1FromUtf8(Levels().Caption()).size();
  SyncScroller();
  UpdateStatus();
}

void frmMain::UpdateTitle() {
  const QString name = document_.FileName();
  // Qt shows "[*]" as the modified mark or hides it, according to setWindowModified, so the title
  // has to contain it before that call.
  setWindowTitle(name.isEmpty() ? EditorTitle + QStringLiteral("[*]")
                                : name + QStringLiteral("[*] \u2014 ") + EditorTitle);
  setWindowModified(document_.IsModified());
}

namespace {
// The local .8xp file that a drop brings, if it brings one.
std::optional<QString> DroppedPack(const QMimeData* data) {
  // A drop of several files is refused as a whole, since the window holds one pack.
  if (!data || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
  const QUrl url = data->urls().constFirst();
  // Only the name is examined, in either case, so "PACK.8XP" passes; whether the content is a
  // level pack shows when OpenFile reads it.
  if (!url.isLocalFile() ||
      !url.toLocalFile().endsWith(QStringLiteral(".8xp"), Qt::CaseInsensitive)) {
    return std::nullopt;
  }
  return url.toLocalFile();
}
}  // namespace

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
  // Without this acceptance Qt delivers no drop to the window, so other files are turned away
  // while still being dragged.
  if (DroppedPack(event->mimeData())) event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event) {
  const std::optional<QString> path = DroppedPack(event->mimeData());
  if (!path) return;
  // Accepted before the question, so the drop counts as taken even if the user then cancels.
  event->acceptProposedAction();
  if (MaySaveChanges(QStringLiteral("before opening another file?"))) OpenFile(*path);
}

void frmMain::closeEvent(QCloseEvent* event) {
  // False after Cancel and also when the chosen save was abandoned or failed, so in those cases
  // the window stays open with its changes.
  if (MaySaveChanges(QStringLiteral("before closing?"))) {
    event->accept();
  } else {
    // Needed because a close event starts out accepted.
    event->ignore();
  }
}

}  // namespace quilvo
