/*
 * Builds the editor's main window and ties its menus and controls to the pack's document and to
 * the file commands. Control runs in a circle: an action or control asks flow_ or document_ for a
 * change, the document signals what became different, and the slots set up in ConnectDocument
 * redraw the cells, scroll bar, caption and title from the document's state. The constructor's
 * order matters, since later steps use what earlier ones made: the dialogs, flow_, the menus with
 * their undo actions, the controls, the connections, and last the new pack. Questions about
 * unsaved changes are left to flow_, also when the window closes or a file is dropped.
 */
#include "editor/window/frm_main.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>

#include "editor/files/pack_files.h"
#include "editor/tools/grid_input.h"
#include "editor/views/caption_box.h"
#include "editor/views/cell_array.h"
#include "editor/views/level_overview.h"
#include "editor/views/level_scroller.h"
#include "editor/views/overlay_label.h"
#include "editor/views/pack_status.h"
#include "editor/views/twips.h"
#include "editor/window/centred_area.h"
#include "editor/window/editor_style.h"
#include "editor/window/file_flow.h"
#include "editor/window/named.h"
#include "editor/window/open_menu_keys.h"
#include "editor/window/recent_menu.h"
#include "editor/window/window_icon.h"
#include "formats/file_forms.h"

namespace quilvo {

// flow_ keeps a reference to files and the slots listen to its document, so files must outlive the
// window. The dialogs passed in become the window's own; null asks for Qt's.
frmMain::frmMain(PackFiles& files, std::unique_ptr<Dialogs> dialogs)
    : ComDlg(std::move(dialogs)), document_(files.Document()) {
  EditorStyle::Install();
  // Settled before flow_ is made, because FileFlow holds a plain reference to the dialogs for its
  // whole life.
  if (!ComDlg) ComDlg = std::make_unique<QtDialogs>(this);
  flow_ = std::make_unique<FileFlow>(files, *ComDlg, recentFiles_, *this);
  // Moving the scroll bar is enough: valueChanged runs lvlScroller_Change, which makes level j the
  // document's current one. The lambda reads lvlScroller when it is called, so it can be set
  // before CreateControls makes the bar.
  flow_->ShowLevel = [this](int j) { lvlScroller->setValue(j); };
  flow_->ShowNote = [this](const QString& note) { statusBar()->showMessage(note); };
  new OpenMenuKeys(this);
  setAcceptDrops(true);  // a .8xp file dropped on the window is opened
  setFont(WindowFont());
  setWindowIcon(WindowIcon());

  // The menus come after flow_, which CreateFileMenu connects to and questions at once, and before
  // the controls, because CreateCaption hands the Edit menu's two undo actions to the caption box.
  CreateFileMenu();
  CreateEditMenu();
  CreateLevelMenu();
  CreateToolsMenu();
  CreateViewMenu();
  CreateHelpMenu();
  CreateControls();
  CreateTools();
  CreateSelectionActions();
  new PackStatus(document_, *statusBar());
  // The zoom, the window's size and the overview's place as the last session left them.
  RestoreSettings();
  // Connected before Form_Load, so that what the document signals while it starts the new pack
  // already reaches the controls.
  ConnectDocument();
  Form_Load();
}

// Only direct children are listed, since each deletes its own children with it; a recursive list
// would still hold those pointers and delete them twice.
frmMain::~frmMain() {
  // The controls go first, while the grid's input they report to is still there.
  qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void frmMain::CreateFileMenu() {
  mnuFile = Named(menuBar()->addMenu(tr("&File")), "mnuFile");
  QAction* newPack = NamedAction(this, "newAction", tr("&New"), {Qt::CTRL | Qt::Key_N});
  f_Open = NamedAction(this, "f_Open", tr("&Open\u2026"), {Qt::CTRL | Qt::Key_O});
  auto* recentMenu = new RecentMenu(recentFiles_, this);
  f_Save = NamedAction(this, "f_Save", tr("&Save"), {Qt::CTRL | Qt::Key_S});
  QAction* saveAs =
      NamedAction(this, "saveAsAction", tr("Save &As\u2026"), {Qt::CTRL | Qt::SHIFT | Qt::Key_S});
  mnuFile->addActions({newPack, f_Open});
  mnuFile->addMenu(recentMenu);
  // A text pack may keep the calculator's file beside it up to date.
  QAction* alsoCalculator =
      NamedAction(this, "alsoSaveCalculatorFileAction", tr("Also Save &Calculator File"));
  alsoCalculator->setCheckable(true);
  alsoCalculator->setStatusTip(
      tr("Each save of this text pack also writes the .8xp file of the same name beside it"));
  mnuFile->addActions({f_Save, saveAs, alsoCalculator});
  QMenu* exportMenu = Named(mnuFile->addMenu(tr("&Export")), "exportMenu");
  QAction* level = NamedAction(this, "exportLevelAction", tr("&Level as PNG\u2026"));
  QAction* pack = NamedAction(this, "exportPackAction", tr("&Pack as PNG\u2026"));
  QAction* map = NamedAction(this, "exportTiledMapAction", tr("Pack as &Tiled Map\u2026"));
  QAction* calculator =
      NamedAction(this, "exportCalculatorFileAction", tr("&Calculator File\u2026"));
  exportMenu->addActions({level, pack, map, calculator});
  mnuFile->addSeparator();
  QAction* quit = NamedAction(this, "quitAction", tr("&Quit"), {Qt::CTRL | Qt::Key_Q});
  mnuFile->addAction(quit);
  connect(newPack, &QAction::triggered, flow_.get(), &FileFlow::New);
  connect(f_Open, &QAction::triggered, this, &frmMain::f_Open_Click);
  connect(f_Save, &QAction::triggered, this, &frmMain::f_Save_Click);
  connect(saveAs, &QAction::triggered, flow_.get(), &FileFlow::SaveAs);
  connect(recentMenu, &RecentMenu::FileChosen, flow_.get(), &FileFlow::OpenRecent);
  connect(level, &QAction::triggered, this, [this] { flow_->ExportPicture(false); });
  connect(pack, &QAction::triggered, this, [this] { flow_->ExportPicture(true); });
  connect(map, &QAction::triggered, this, [this] { flow_->ExportPack(FileForm::TiledMap); });
  connect(calculator, &QAction::triggered, this, [this] { flow_->ExportPack(FileForm::Program); });
  // The tick is read back from flow_ and not taken from the click. If the user ticks the entry but
  // the .8xp name is refused, flow_ shows the rule and passes on off, and this call clears the
  // tick that the click had set. setChecked does not emit triggered, so the handler below is not
  // run again.
  const auto showCalculatorChoice = [this, alsoCalculator] {
    alsoCalculator->setEnabled(flow_->CanAlsoSaveCalculatorFile());
    alsoCalculator->setChecked(flow_->AlsoSavesCalculatorFile());
  };
  connect(alsoCalculator, &QAction::triggered, this, [this, showCalculatorChoice](bool on) {
    flow_->SetAlsoSaveCalculatorFile(on);
    showCalculatorChoice();
  });
  // Both answers depend on the file's name and path, so they are asked for again whenever the
  // pack's file changes, and once below for the state at start.
  connect(&document_, &PackDocument::FileChanged, this, showCalculatorChoice);
  showCalculatorChoice();
  // Quit goes through close and so through closeEvent, with the same question about unsaved
  // changes as the window's own close button.
  connect(quit, &QAction::triggered, this, &frmMain::close);
}

void frmMain::CreateEditMenu() {
  // The stack's own actions: greyed with nothing to do, their texts naming the step.
  QMenu* edit = Named(menuBar()->addMenu(tr("&Edit")), "editMenu");
  // Their texts whole sentences ("&Undo Paint"), so that a language can put the step first.
  QUndoStack& stack = document_.UndoStack();
  undoAction_ = NamedAction(this, "undoAction", tr("&Undo"), {Qt::CTRL | Qt::Key_Z});
  redoAction_ = NamedAction(
      this, "redoAction", tr("&Redo"),
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // The stack signals only changes, so an empty one says nothing at first, and both actions are
  // greyed by hand.
  undoAction_->setEnabled(false);
  redoAction_->setEnabled(false);
  connect(undoAction_, &QAction::triggered, &stack, &QUndoStack::undo);
  connect(redoAction_, &QAction::triggered, &stack, &QUndoStack::redo);
  connect(&stack, &QUndoStack::canUndoChanged, undoAction_, &QAction::setEnabled);
  connect(&stack, &QUndoStack::canRedoChanged, redoAction_, &QAction::setEnabled);
  // The stack sends the bare step name, empty when nothing is left to undo; the plain text then
  // replaces a pattern that would end in a blank.
  connect(&stack, &QUndoStack::undoTextChanged, undoAction_, [this](const QString& step) {
    //: %1 is the step's name, as in "&Undo Paint".
    const QString named = tr("&Undo %1");
    undoAction_->setText(step.isEmpty() ? tr("&Undo") : named.arg(step));
  });
  connect(&stack, &QUndoStack::redoTextChanged, redoAction_, [this](const QString& step) {
    redoAction_->setText(step.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(step));
  });
  edit->addActions({undoAction_, redoAction_});
  edit->addSeparator();
  QAction* goTo =
      NamedAction(this, "goToLevelAction", tr("&Go to Level\u2026"), {Qt::CTRL | Qt::Key_G});
  edit->addAction(goTo);
  connect(goTo, &QAction::triggered, this, &frmMain::GoToLevel);
}

void frmMain::CreateHelpMenu() {
  QMenu* help = Named(menuBar()->addMenu(tr("&Help")), "helpMenu");
  QAction* about = Named(help->addAction(tr("&About Quilvo Level Editor")), "aboutAction");
  QAction* aboutQt = Named(help->addAction(tr("About &Qt")), "aboutQtAction");
  // On macOS the roles make Qt move these two entries to the application menu; elsewhere they stay
  // under Help.
  about->setMenuRole(QAction::AboutRole);
  aboutQt->setMenuRole(QAction::AboutQtRole);
  connect(about, &QAction::triggered, this, [this] { ShowAboutEditor(*ComDlg); });
  connect(aboutQt, &QAction::triggered, this, [this] { ComDlg->ShowAboutQt(); });
}

void frmMain::CreateControls() {
  levelArea_ = new CentredArea(this);
  setCentralWidget(levelArea_);
  levelArea_->Resized = [this] { LevelAreaResized(); };
  QWidget* client = levelArea_->Area();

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
  lblSelect->WheelNotches = [this](int notches) { StepLevel(notches); };
  // The sign is turned round for the zoom only: 2 notches become StepLevel(2) but StepZoom(-2).
  lblSelect->ZoomNotches = [this](int notches) { StepZoom(-notches); };

  lvlScroller = Named(new LevelScroller(client), "lvlScroller");
  lvlScroller->setGeometry(TwipsRect(ScrollerBox));
  // Change and Scroll share one handler.
  connect(lvlScroller, &QScrollBar::valueChanged, this, &frmMain::lvlScroller_Change);
  connect(lvlScroller, &QScrollBar::sliderMoved, this, &frmMain::lvlScroller_Change);

  cmdAdd = Named(new QPushButton(tr("&Add"), client), "cmdAdd");
  cmdAdd->setGeometry(TwipsRect(AddButtonBox));
  connect(cmdAdd, &QPushButton::clicked, this, &frmMain::cmdAdd_Click);

  cmdDelete = Named(new QPushButton(tr("&Delete"), client), "cmdDelete");
  cmdDelete->setGeometry(TwipsRect(DeleteButtonBox));
  connect(cmdDelete, &QPushButton::clicked, this, &frmMain::cmdDelete_Click);

  CreateCaption(client);
  // Each call puts its second widget right after its first, so the chain has to be built from
  // front to back. overview_ is not made in this function and must exist by now.
  setTabOrder(LevelCaption, lvlScroller);
  setTabOrder(lvlScroller, cmdAdd);
  setTabOrder(cmdAdd, cmdDelete);
  setTabOrder(cmdDelete, overview_);
  LevelCaption->setFocus();
}

void frmMain::CreateCaption(QWidget* client) {
  LevelCaption = Named(new CaptionBox(client), "LevelCaption");
  LevelCaption->setText(QString::fromLatin1(DefaultCaption));
  //: The caption: the pack's title, as the game shows it.
  LevelCaption->setAccessibleName(tr("Caption"));
  LevelCaption->setGeometry(TwipsRect(LevelCaptionBox));
  LevelCaption->SetUndoActions(undoAction_, redoAction_);
  // Called when the box loses the focus, so that the document hears where one run of typing ends.
  LevelCaption->onFocusLost = [this] { document_.EndCaptionRun(); };
  // The note goes away after 5000 ms, while one from flow_, shown without a time, stays until
  // something replaces or clears it.
  LevelCaption->onRefused = [this](const QString& note) { statusBar()->showMessage(note, 5000); };
  // textEdited comes from the user's typing only, not from setText, so a caption the document sets
  // is not sent back to it as an edit.
  connect(LevelCaption, &QLineEdit::textEdited, this,
          [this](const QString& text) { document_.SetCaption(text.toStdString()); });
}

// The way from the document to the controls. These slots show state and should not change the
// pack, or one change would set off another.
void frmMain::ConnectDocument() {
  connect(&document_, &PackDocument::TilesChanged, this, [this](int level, const TileMask& tiles) {
    // Only the cells that changed, so that a stroke repaints just those.
    if (level == document_.CurrentLevel())
      lblLevel->SetBackColours(document_.CurrentTiles(), tiles);
  });
  // first and last are both included: for levels 2 to 5 the grid is redrawn when level 2 or 5 is
  // current, but not for level 1 or 6.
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
    // While the user types, the box already holds this text. Setting it again would throw the
    // cursor to the end after each key, so only a differing caption, such as one brought back by
    // Undo, is written.
    if (LevelCaption->text() != caption) LevelCaption->setText(caption);
    SyncWithDocument();
  });
  connect(&document_, &PackDocument::FileChanged, this, &frmMain::UpdateTitle);
  connect(&document_, &PackDocument::ModifiedChanged, this, &frmMain::setWindowModified);
}

// The cells are coloured from a blank level first, then the document starts its pack. It is called
// directly and not through flow_, so no question about saving comes up at start.
void frmMain::Form_Load() {
  lblLevel->SetBackColours(BlankLevel());
  document_.New();
}

void frmMain::ShowLevel() { lblLevel->SetBackColours(document_.CurrentTiles()); }

// Serves both valueChanged and sliderMoved, and may run twice for one step of a drag, the second
// time with the level already current.
void frmMain::lvlScroller_Change() {
  // The thumb's position: while it is dragged, Scroll comes before the value follows it.
  document_.SetCurrentLevel(lvlScroller->sliderPosition());
}

void frmMain::SyncWithDocument() {
  {
    // Set quietly: the scroll bar follows the document and tells it nothing back.
    const QSignalBlocker quiet(lvlScroller);
    // The maximum goes first, because Qt limits the value to the range: with 3 levels (maximum 2),
    // a fourth added and made current has index 3, which would be cut back to 2. In the other
    // direction a smaller maximum may move the value by itself, which is a further reason for the
    // blocked signals.
    lvlScroller->setMaximum(Levels().LastLevelIndex());
    // Compared with the thumb's position, not the value: during a drag the thumb is already at the
    // current level, and the bar is left alone.
    if (lvlScroller->sliderPosition() != document_.CurrentLevel()) {
      lvlScroller->setValue(document_.CurrentLevel());
    }
  }
  UpdateSelectionActions();
}

// Qt shows the mark for unsaved changes where [*] stands and hides the placeholder otherwise.
// LEVELS1.8xp gives "LEVELS1.8xp[*] — " and the editor's title; a pack without a file shows the
// title alone.
void frmMain::UpdateTitle() {
  const QString name = document_.FileName();
  setWindowTitle(name.isEmpty() ? EditorTitle + QStringLiteral("[*]")
                                : name + QStringLiteral("[*] \u2014 ") + EditorTitle);
  setWindowModified(document_.IsModified());
}

// This and the next two handlers pass the overlay's events on unchanged; input_ must be set before
// the first one arrives.
void frmMain::lblSelect_MouseDown(int Button, int Shift, double X, double Y) {
  input_->MouseDown(Button, Shift, X, Y);
}

void frmMain::lblSelect_MouseMove(int Button, int Shift, double X, double Y) {
  input_->MouseMove(Button, Shift, X, Y);
}

void frmMain::lblSelect_MouseUp(int Button, int Shift, double X, double Y) {
  input_->MouseUp(Button, Shift, X, Y);
}

void frmMain::f_Open_Click() { flow_->Open(); }

bool frmMain::f_Save_Click() { return flow_->Save(); }

// Asks nothing about unsaved changes: a pack that can be read replaces the present one. Use
// OpenAfterAsking where there may be work to lose.
void frmMain::OpenFile(const QString& path) { flow_->OpenFile(path); }

void frmMain::OpenAfterAsking(const QString& path) { flow_->OpenAfterAsking(path); }

void frmMain::OfferRecovery() { flow_->OfferRecovery(); }

// Gaining and losing activity are both reported; flow_ checks for itself whether the window is
// active before it tells of a change made to the file by another program.
void frmMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) flow_->WindowActivationChanged();
}

// A cancelled question or a failed save keeps the window open. Once MayClose returns true the
// recovery copy is gone, so nothing after it may refuse the close; the settings are saved only
// then.
void frmMain::closeEvent(QCloseEvent* event) {
  if (!flow_->MayClose()) {
    event->ignore();
    return;
  }
  SaveSettings();
  event->accept();
}

// Qt sends no drop to a window that did not accept the drag. Only a single local .8xp file is
// accepted, not a text pack, although Open reads those too.
void frmMain::dragEnterEvent(QDragEnterEvent* event) {
  if (FileFlow::DroppedPack(event->mimeData())) event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event) {
  const std::optional<QString> path = FileFlow::DroppedPack(event->mimeData());
  if (!path) return;
  // The drop is accepted before the question is asked, so it counts as taken even if the user then
  // cancels and the pack stays.
  event->acceptProposedAction();
  OpenAfterAsking(*path);
}

}  // namespace quilvo
