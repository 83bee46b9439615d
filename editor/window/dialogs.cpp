/*
 * Shows the editor's modal dialogs with Qt widgets and turns the way each one ends into a small
 * answer value, so callers handle no buttons or widgets. The open, save and export dialogs differ
 * only in their setup: all three end in Run, where a confirmed choice also updates the folder that
 * later file dialogs start from. In the questions with several buttons, Escape or closing the
 * window gives the answer that leaves things as they are: Cancel, Not Now or Keep.
 */
#include "editor/window/dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include "quilvo_version.h"

namespace quilvo {

// A confirmed /packs/LEVELS1.8xp makes /packs the remembered folder and gives the title
// LEVELS1.8xp. A cancelled dialog leaves the remembered folder alone.
std::optional<FileChoice> QtDialogs::Run(QFileDialog& dialog) {
  // The emptiness test also guards constFirst below, which must not be called on an empty list.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QFileInfo chosen(dialog.selectedFiles().constFirst());
  directory_ = chosen.absolutePath();
  return FileChoice{chosen.filePath(), chosen.fileName()};
}

std::optional<FileChoice> QtDialogs::ShowOpen(const QString& filter) {
  QFileDialog dialog(parent_, tr("Open"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(filter);
  // Empty until a file dialog has been confirmed; until then Qt picks the starting folder.
  if (!directory_.isEmpty()) dialog.setDirectory(directory_);
  return Run(dialog);
}

std::optional<FileChoice> QtDialogs::ShowSave(const QString& filter, const QString& proposal) {
  return RunSave(tr("Save"), filter, proposal, QStringLiteral("8xp"));
}

std::optional<FileChoice> QtDialogs::ShowExport(const QString& filter, const QString& proposal,
                                                const QString& suffix) {
  return RunSave(tr("Export"), filter, proposal, suffix);
}

// The proposal's own folder wins over the remembered one, which serves only when nothing is
// proposed.
std::optional<FileChoice> QtDialogs::RunSave(const QString& title, const QString& filter,
                                             const QString& proposal, const QString& suffix) {
  QFileDialog dialog(parent_, title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Lets the user name a file that does not exist yet.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(filter);
  dialog.setDefaultSuffix(suffix);  // LEVELS1 is saved as LEVELS1.8xp
  if (!proposal.isEmpty()) {
    const QFileInfo offered(proposal);
    // A proposal without a folder resolves against the process's working directory.
    dialog.setDirectory(offered.absolutePath());
    dialog.selectFile(offered.fileName());
  } else if (!directory_.isEmpty()) {
    dialog.setDirectory(directory_);
  }
  return Run(dialog);
}

std::optional<int> QtDialogs::AskTileSize(int initial, int most) {
  bool accepted = false;
  //: A tile: one square of a level's grid of 20 x 11, painted or blank.
  const QString label = tr("Pixels per tile:");
  const int size =
      QInputDialog::getInt(parent_, tr("Export as PNG"), label, initial, 1, most, 1, &accepted);
  // On cancel getInt returns the initial value, so only this flag tells a cancel from OK pressed
  // on an unchanged number.
  if (!accepted) return std::nullopt;
  return size;
}

namespace {
// Messages hold file names, paths, captions and the system's reasons: shown as they are, never
// read as markup, so that a name cannot restyle a message or put a link in it.
void ShowAsText(QMessageBox& box) { box.setTextFormat(Qt::PlainText); }
}  // namespace

void QtDialogs::ShowMessage(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent_);
  ShowAsText(box);
  box.exec();
}

void QtDialogs::ShowWarning(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent_);
  ShowAsText(box);
  box.exec();
}

SaveChangesAnswer QtDialogs::AskToSaveChanges(const QString& question) {
  QMessageBox box(QMessageBox::Question, EditorTitle, question,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
  ShowAsText(box);
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
    case QMessageBox::Save:
      return SaveChangesAnswer::Save;
    case QMessageBox::Discard:
      return SaveChangesAnswer::Discard;
    // Escape and the window's close button arrive here as Cancel, so neither discards unsaved
    // changes.
    default:
      return SaveChangesAnswer::Cancel;
  }
}

// Leaves out ShowAsText on purpose: ShowAboutEditor passes HTML, which plain text would show as
// raw tags.
void QtDialogs::ShowAbout(const QString& title, const QString& text) {
  QMessageBox::about(parent_, title, text);
}

void QtDialogs::ShowAboutQt() { QMessageBox::aboutQt(parent_); }

RecoveryAnswer QtDialogs::AskToRecover(const QString& question) {
  QMessageBox box(QMessageBox::Question, EditorTitle, question, QMessageBox::NoButton, parent_);
  ShowAsText(box);
  QPushButton* recover = box.addButton(tr("Recover"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QMessageBox::Discard);
  QPushButton* notNow = box.addButton(tr("Not Now"), QMessageBox::RejectRole);
  box.setDefaultButton(recover);
  box.setEscapeButton(notNow);
  box.exec();
  // Buttons added with their own text have no standard code for exec to return, so the answer
  // comes from comparing the clicked button's pointer.
  if (box.clickedButton() == recover) return RecoveryAnswer::Recover;
  if (box.clickedButton() == discard) return RecoveryAnswer::Discard;
  return RecoveryAnswer::NotNow;
}

OutsideChangeAnswer QtDialogs::AskAboutOutsideChange(const QString& text, OutsideChange change) {
  // After a removal there is nothing to reload, so the user is only told and the answer is fixed.
  if (change == OutsideChange::Removed) {
    ShowWarning(text, EditorTitle);
    return OutsideChangeAnswer::Keep;
  }
  QMessageBox box(QMessageBox::Question, EditorTitle, text, QMessageBox::NoButton, parent_);
  ShowAsText(box);
  QPushButton* reload = box.addButton(tr("Reload"), QMessageBox::AcceptRole);
  QPushButton* keep = box.addButton(tr("Keep"), QMessageBox::RejectRole);
  box.setDefaultButton(keep);  // Enter never discards the changes made here
  box.setEscapeButton(keep);
  box.exec();
  return box.clickedButton() == reload ? OutsideChangeAnswer::Reload : OutsideChangeAnswer::Keep;
}

ReplaceAnswer QtDialogs::AskToReplaceNewerFile(const QString& question) {
  QMessageBox box(QMessageBox::Warning, EditorTitle, question, QMessageBox::NoButton, parent_);
  ShowAsText(box);
  QPushButton* replace = box.addButton(tr("Replace"), QMessageBox::DestructiveRole);
  QPushButton* saveAs = box.addButton(tr("Save As\u2026"), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  // Neither Enter as the dialog opens nor Escape can overwrite the file; that takes a deliberate
  // choice of Replace.
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == replace) return ReplaceAnswer::Replace;
  if (box.clickedButton() == saveAs) return ReplaceAnswer::SaveAs;
  return ReplaceAnswer::Cancel;
}

// Numbers run from 1 both in and out, whereas PackDocument's CurrentLevel starts at 0, so a caller
// holding that index converts both ways.
std::optional<int> QtDialogs::AskLevelNumber(int current, int count) {
  // The number is selected as the dialog opens, so that typing replaces it; Enter goes there.
  QInputDialog dialog(parent_);
  dialog.setObjectName(QStringLiteral("goToLevelDialog"));
  dialog.setWindowTitle(tr("Go to Level"));
  dialog.setInputMode(QInputDialog::IntInput);
  dialog.setLabelText(tr("Level (1\u2013%1):").arg(count));
  // The range goes before the value because a spin box cuts a value to its range at that moment:
  // level 150 set first would become 99, Qt's default maximum.
  dialog.setIntRange(1, count);
  dialog.setIntValue(current);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.intValue();
}

// A free function over the interface, so it works with any Dialogs; it borrows the translation
// context of QtDialogs.
void ShowAddRefusal(Dialogs& dialogs) {
  dialogs.ShowMessage(QtDialogs::tr("You cannot add any more levels to this set."),
                      QStringLiteral("Quilvo"));
}

// The Qt version built with is fixed at compile time, while qVersion asks the library loaded now,
// so the two can differ. Passing several strings to one arg call fills the places in a single
// pass, so a percent sign inside one of them is not taken for another place.
void ShowAboutEditor(Dialogs& dialogs) {
  dialogs.ShowAbout(
      QtDialogs::tr("About Quilvo Level Editor"),
      QStringLiteral("<h3>%1 %2</h3><p>%3</p><p>%4</p>")
          .arg(EditorTitle, QStringLiteral(QUILVO_VERSION),
               QtDialogs::tr("Paints the levels of Quilvo, a game for the TI-83 Plus graphing "
                             "calculator, and saves them as program files (.8xp) for the "
                             "calculator."),
               QtDialogs::tr("Built with Qt %1, running on Qt %2.")
                   .arg(QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion()))));
}

}  // namespace quilvo
