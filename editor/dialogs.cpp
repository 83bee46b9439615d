#include "editor/dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace quilvo {

std::optional<FileChoice> QtDialogs::Run(QFileDialog& dialog) {
  if (!directory_.isEmpty()) dialog.setDirectory(directory_);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QFileInfo chosen(dialog.selectedFiles().constFirst());
  directory_ = chosen.absolutePath();
  return FileChoice{chosen.filePath(), chosen.fileName()};
}

std::optional<FileChoice> QtDialogs::ShowOpen(const QString& filter) {
  QFileDialog dialog(parent_, QStringLiteral("Open"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(filter);
  return Run(dialog);
}

std::optional<FileChoice> QtDialogs::ShowSave(const QString& filter) {
  QFileDialog dialog(parent_, QStringLiteral("Save"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(filter);
  dialog.setDefaultSuffix(QStringLiteral("8xp"));  // LEVELS1 is saved as LEVELS1.8xp
  return Run(dialog);
}

void QtDialogs::ShowMessage(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent_);
  box.exec();
}

}  // namespace quilvo
