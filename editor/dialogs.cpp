/*
 * Asks the user through modal Qt dialogs and turns each outcome into a plain value, with nullopt
 * or Cancel when nothing was chosen. Open and save differ in how they set up the file dialog, but
 * both finish in Run, which stores the chosen file's folder in directory_. Later file dialogs
 * start there, unless a save proposal brings its own folder.
 */
#include "editor/dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace quilvo {

std::optional<FileChoice> QtDialogs::Run(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QFileInfo chosen(dialog.selectedFiles().constFirst());
  // Stored only once a file is accepted, so a cancelled dialog leaves the remembered folder as it
  // was.
  directory_ = chosen.absolutePath();
  return FileChoice{chosen.filePath(), chosen.fileName()};
}

std::optional<FileChoice> QtDialogs::ShowOpen(const QString& filter) {
  QFileDialog dialog(parent_, QStringLiteral("Open"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(filter);
  if (!directory_.isEmpty()) dialog.setDirectory(directory_);
  return Run(dialog);
}

std::optional<FileChoice> QtDialogs::ShowSave(const QString& filter, const QString& proposal) {
  QFileDialog dialog(parent_, QStringLiteral("Save"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Unlike ExistingFile, this accepts a name that no file has yet.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(filter);
  dialog.setDefaultSuffix(QStringLiteral("8xp"));  // LEVELS1 is saved as LEVELS1.8xp
  // The proposal's folder wins over the remembered one; for a bare name, absolutePath gives the
  // working directory.
  if (!proposal.isEmpty()) {
    const QFileInfo offered(proposal);
    dialog.setDirectory(offered.absolutePath());
    dialog.selectFile(offered.fileName());
  } else if (!directory_.isEmpty()) {
    dialog.setDirectory(directory_);
  }
  return Run(dialog);
}

void QtDialogs::ShowMessage(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent_);
  box.exec();
}

void QtDialogs::ShowWarning(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent_);
  box.exec();
}

SaveChangesAnswer QtDialogs::AskToSaveChanges(const QString& question) {
  QMessageBox box(QMessageBox::Question, EditorTitle, question,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
    case QMessageBox::Save:
      return SaveChangesAnswer::Save;
    case QMessageBox::Discard:
      return SaveChangesAnswer::Discard;
    // Escape and closing the box end here too, so leaving without an answer counts as Cancel.
    default:
      return SaveChangesAnswer::Cancel;
  }
}

void QtDialogs::ShowAbout(const QString& title, const QString& text) {
  QMessageBox::about(parent_, title, text);
}

void QtDialogs::ShowAboutQt() { QMessageBox::aboutQt(parent_); }

std::optional<int> QtDialogs::AskLevelNumber(int current, int count) {
  // The number is selected as the dialog opens, so that typing replaces it; Enter goes there.
  QInputDialog dialog(parent_);
  dialog.setObjectName(QStringLiteral("goToLevelDialog"));
  dialog.setWindowTitle(QStringLiteral("Go to Level"));
  dialog.setInputMode(QInputDialog::IntInput);
  dialog.setLabelText(QStringLiteral("Level (1\u2013%1):").arg(count));
  // Set before the value, because the dialog's default range ends at 99: a current level of 120
  // set first would be cut to 99.
  dialog.setIntRange(1, count);
  dialog.setIntValue(current);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.intValue();
}

}  // namespace quilvo
