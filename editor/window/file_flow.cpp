#include "editor/window/file_flow.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <optional>

#include "editor/document/pack_document.h"
#include "editor/files/native_path.h"
#include "editor/files/pack_files.h"
#include "editor/files/recovery_keeper.h"
#include "editor/window/dialogs.h"
#include "editor/window/editor_settings.h"
#include "editor/window/recent_files.h"
#include "formats/file_forms.h"
#include "formats/level_picture.h"
#include "formats/program_name.h"

namespace quilvo {

namespace {
// The forms a pack is read from, offered together by both dialogs: "Level packs (*.8xp *.txt)".
QString PackFilter() {
  QStringList patterns;
  for (const FileFormInfo& form : FileForms) {
    if (form.holdsPack) patterns.push_back(QStringLiteral("*") + QLatin1String(form.extension));
  }
  //: A level pack: the file of up to 256 levels and a caption, as the calculator loads it.
  return FileFlow::tr("Level packs (%1)").arg(patterns.join(QLatin1Char(' ')));
}

QString PictureExtension() { return QLatin1String(ExtensionOf(FileForm::Picture)); }

// The file beside the one at path, named after it with tail in place of its extension
// (LEVELS1.8xp and ".png" give LEVELS1.png); empty for a pack without a file.
QString NamedBeside(const QString& path, const QString& tail) {
  if (path.isEmpty()) return {};
  const QFileInfo file(path);
  return file.path() + QLatin1Char('/') + file.completeBaseName() + tail;
}

// Why a file title cannot be saved to, for the user, or nothing.
std::optional<QString> NameRefusal(const QString& title) {
  if (const FileError refusal = SaveNameRefusal(title.toStdString())) {
    return QString::fromStdString(*refusal);
  }
  return std::nullopt;
}

// "Save changes to LEVELS1.8xp before closing?": whole sentences, so that each language can
// order its own.
QString SaveQuestion(FileFlow::Discarding discarding, const QString& name) {
  using D = FileFlow::Discarding;
  if (name.isEmpty()) {
    switch (discarding) {
      case D::Closing:
        return FileFlow::tr("Save changes to this level pack before closing?");
      case D::StartingNew:
        return FileFlow::tr("Save changes to this level pack before starting a new pack?");
      case D::OpeningAnother:
        return FileFlow::tr("Save changes to this level pack before opening another file?");
      case D::Recovering:
        return FileFlow::tr("Save changes to this level pack before recovering other changes?");
    }
  }
  switch (discarding) {
    case D::Closing:
      return FileFlow::tr("Save changes to %1 before closing?").arg(name);
    case D::StartingNew:
      return FileFlow::tr("Save changes to %1 before starting a new pack?").arg(name);
    case D::OpeningAnother:
      return FileFlow::tr("Save changes to %1 before opening another file?").arg(name);
    case D::Recovering:
      return FileFlow::tr("Save changes to %1 before recovering other changes?").arg(name);
  }
  return {};
}

// "14:32" for a copy of today, with the date for an older one.
QString WhenWritten(const QDateTime& written) {
  const bool today = written.date() == QDate::currentDate();
  return written.toString(today ? QStringLiteral("HH:mm") : QStringLiteral("yyyy-MM-dd HH:mm"));
}
}  // namespace

FileFlow::FileFlow(PackFiles& files, Dialogs& dialogs, RecentFiles& recentFiles, QWidget& window)
    : files_(files),
      document_(files.Document()),
      dialogs_(dialogs),
      recentFiles_(recentFiles),
      window_(window) {
  connect(&files_, &PackFiles::FileChangedOutside, this, [this](bool removed) {
    outsideChangeToTell_ = true;
    outsideRemoval_ = removed;
    TellOutsideChangeSoon();
  });
  // A file opened, saved or recovered since is the pack's own: a change of the one before is no
  // longer worth a question.
  connect(&document_, &PackDocument::FileChanged, this, [this] { outsideChangeToTell_ = false; });
  connect(&files_.Recovery(), &RecoveryKeeper::CopyFailed, this, &FileFlow::ShowRecoveryFailure);
}

bool FileFlow::MaySaveChanges(Discarding discarding) {
  if (!document_.IsModified()) return true;
  switch (dialogs_.AskToSaveChanges(SaveQuestion(discarding, document_.FileName()))) {
    case SaveChangesAnswer::Save:
      return Save();
    case SaveChangesAnswer::Discard:
      return true;
    case SaveChangesAnswer::Cancel:
      break;
  }
  return false;
}

void FileFlow::New() {
  if (!MaySaveChanges(Discarding::StartingNew)) return;
  files_.New();
}

void FileFlow::Open() {
  if (!MaySaveChanges(Discarding::OpeningAnother)) return;
  const std::optional<FileChoice> choice = dialogs_.ShowOpen(PackFilter());
  if (choice) OpenFile(choice->path);
}

bool FileFlow::ReportRead(const ReadResult& result, const QString& path) {
  switch (result.outcome) {
    case ReadResult::Outcome::Unreadable:
      dialogs_.ShowMessage(result.message, EditorTitle);
      return false;
    case ReadResult::Outcome::NotAPack:
      ShowNotAPack(path, result.message);
      return false;
    case ReadResult::Outcome::Refused:  // an open or reload replaces the pack: never refused
    case ReadResult::Outcome::Done:
      // The pack is shown as read; a damaged file is read all the same, and the user is told.
      if (!result.message.isEmpty()) dialogs_.ShowWarning(result.message, EditorTitle);
      return true;
  }
  return false;
}

void FileFlow::OpenFile(const QString& path) {
  if (ReportRead(files_.Open(path), path)) recentFiles_.Add(path);
}

bool FileFlow::Save() {
  const QString path = document_.FilePath();
  const QString title = document_.FileName();
  // A file whose name the dialog would refuse gets the dialog, and with it the rule.
  if (path.isEmpty() || NameRefusal(title)) return SaveAs();
  if (files_.FileChangedOnDisk()) {
    switch (dialogs_.AskToReplaceNewerFile(
        tr("%1 was changed by another program since it was opened or saved here. "
           "Replace it with this pack?")
            .arg(title))) {
      case ReplaceAnswer::Replace:
        break;
      case ReplaceAnswer::SaveAs:
        return SaveAs();
      case ReplaceAnswer::Cancel:
        return false;
    }
  }
  if (const FileError error = files_.Save(path, title)) {
    dialogs_.ShowMessage(QString::fromStdString(*error), EditorTitle);
    return false;
  }
  recentFiles_.Add(path);
  ShowNote(tr("%1 was saved").arg(title));
  SaveCalculatorFileToo();
  return true;
}

bool FileFlow::SaveAs() {
  // The dialog offers the pack's file, and after a refused name the name that was typed.
  QString proposal = document_.FilePath();
  std::optional<FileChoice> choice;
  for (;;) {
    choice = dialogs_.ShowSave(PackFilter(), proposal);
    if (!choice) return false;
    proposal = choice->path;
    const std::optional<QString> refusal = NameRefusal(choice->title);
    if (!refusal) break;
    dialogs_.ShowMessage(*refusal, EditorTitle);
  }

  // Each level is made current and shown in turn, as it is saved; the last one stays shown.
  for (int j = 0; j <= document_.Levels().LastLevelIndex(); ++j) ShowLevel(j);
  if (const FileError error = files_.Save(choice->path, choice->title)) {
    dialogs_.ShowMessage(QString::fromStdString(*error), EditorTitle);
    return false;
  }
  recentFiles_.Add(choice->path);
  ShowNote(tr("%1 was saved").arg(document_.FileName()));
  SaveCalculatorFileToo();
  return true;
}

namespace {
// The calculator's file beside a text pack: levels.txt gives levels.8xp.
QString CalculatorFileBeside(const QString& path) {
  return NamedBeside(path, QLatin1String(ExtensionOf(FileForm::Program)));
}
}  // namespace

bool FileFlow::CanAlsoSaveCalculatorFile() const {
  return PackFormOf(document_.FileName().toStdString()) == FileForm::Text;
}

bool FileFlow::AlsoSavesCalculatorFile() const {
  return CanAlsoSaveCalculatorFile() && quilvo::AlsoSavesCalculatorFile(document_.FilePath());
}

void FileFlow::SetAlsoSaveCalculatorFile(bool on) {
  if (!CanAlsoSaveCalculatorFile()) return;
  if (on) {
    if (const std::optional<QString> refusal =
            NameRefusal(QFileInfo(CalculatorFileBeside(document_.FilePath())).fileName())) {
      dialogs_.ShowMessage(*refusal, EditorTitle);
      on = false;
    }
  }
  quilvo::SetAlsoSavesCalculatorFile(document_.FilePath(), on);
}

void FileFlow::SaveCalculatorFileToo() {
  if (!AlsoSavesCalculatorFile()) return;
  const QString path = CalculatorFileBeside(document_.FilePath());
  const QString title = QFileInfo(path).fileName();
  // The rule was met when the choice was made, but the text may have been renamed since.
  const std::optional<QString> refusal = NameRefusal(title);
  const FileError error =
      refusal ? FileError(refusal->toStdString()) : files_.ExportPack(path, title);
  if (error) {
    dialogs_.ShowWarning(tr("%1 was saved, but the calculator file beside it was not: %2")
                             .arg(document_.FileName(), QString::fromStdString(*error)),
                         EditorTitle);
    return;
  }
  ShowNote(tr("%1 and %2 were saved").arg(document_.FileName(), title));
}

void FileFlow::ImportLevels() {
  const std::optional<FileChoice> choice = dialogs_.ShowOpen(PackFilter());
  if (!choice) return;
  const ReadResult result = files_.ImportLevels(choice->path);
  switch (result.outcome) {
    case ReadResult::Outcome::Unreadable:
      dialogs_.ShowMessage(result.message, EditorTitle);
      return;
    case ReadResult::Outcome::NotAPack:
      ShowNotAPack(choice->path, result.message);
      return;
    case ReadResult::Outcome::Refused:
      ShowAddRefusal(dialogs_);
      return;
    case ReadResult::Outcome::Done:
      if (!result.message.isEmpty()) dialogs_.ShowWarning(result.message, EditorTitle);
      return;
  }
}

void FileFlow::ExportPicture(bool wholePack) {
  const std::optional<int> tileSize = dialogs_.AskTileSize(DefaultTileSize, MaxTileSize);
  if (!tileSize) return;
  // Offered beside the pack's file, named after it: LEVELS1.png, or LEVELS1-level-3.png.
  const QString proposal = NamedBeside(
      document_.FilePath(),
      (wholePack ? QString() : QStringLiteral("-level-%1").arg(document_.CurrentLevel() + 1)) +
          PictureExtension());
  const std::optional<FileChoice> choice = dialogs_.ShowExport(
      tr("PNG pictures (*%1)").arg(PictureExtension()), proposal, PictureExtension().mid(1));
  if (!choice) return;
  // A picture's name ends in .png, so that no pack or other file is written over as one.
  QString path = choice->path;
  if (FormNamed(path.toStdString()) != FileForm::Picture) path += PictureExtension();
  if (const FileError error = files_.ExportPicture(path, *tileSize, wholePack)) {
    dialogs_.ShowMessage(QString::fromStdString(*error), EditorTitle);
    return;
  }
  // Where the picture went, since the dialog that chose it is gone.
  ShowNote(tr("The picture was saved as %1").arg(QDir::toNativeSeparators(path)));
}

void FileFlow::ExportPack(FileForm form) {
  const QString extension = QLatin1String(ExtensionOf(form));
  // Offered beside the pack's file, named after it: levels.tmx, LEVELS1.8xp.
  QString proposal = NamedBeside(document_.FilePath(), extension);
  const QString filter = form == FileForm::TiledMap ? tr("Tiled maps (*%1)").arg(extension)
                                                    : tr("Calculator files (*%1)").arg(extension);
  std::optional<FileChoice> choice;
  for (;;) {
    choice = dialogs_.ShowExport(filter, proposal, extension.mid(1));
    if (!choice) return;
    proposal = choice->path;
    // The form asked for, whatever name was typed, so that no other file is written over.
    if (FormNamed(choice->path.toStdString()) != form) {
      choice->path += extension;
      choice->title += extension;
    }
    // A calculator's file has Save As' name rules.
    const std::optional<QString> refusal = NameRefusal(choice->title);
    if (!refusal) break;
    dialogs_.ShowMessage(*refusal, EditorTitle);
  }
  if (const FileError error = files_.ExportPack(choice->path, choice->title)) {
    dialogs_.ShowMessage(QString::fromStdString(*error), EditorTitle);
    return;
  }
  const QString shown = QDir::toNativeSeparators(choice->path);
  ShowNote(form == FileForm::TiledMap ? tr("The Tiled map was saved as %1").arg(shown)
                                      : tr("The calculator file was saved as %1").arg(shown));
}

void FileFlow::ShowNotAPack(const QString& path, const QString& reason) {
  // A text pack says on which line it went wrong, and a map what does not fit, so that either can
  // be mended.
  if (PackFormOf(QFileInfo(path).fileName().toStdString()) != FileForm::Program) {
    dialogs_.ShowMessage(tr("%1 is not a level pack: %2.").arg(QFileInfo(path).fileName(), reason),
                         tr("Error in file"));
  } else {
    dialogs_.ShowMessage(tr("Invalid File! Please only open Quilvo level files."),
                         tr("Error in file"));
  }
}

void FileFlow::OpenRecent(const QString& path) {
  // Asked first, whatever the menu showed: the file may come or go in the meantime.
  if (!MaySaveChanges(Discarding::OpeningAnother)) return;
  // A file gone is taken off the list; opening it says what became of it.
  if (!QFileInfo::exists(path)) recentFiles_.Remove(path);
  OpenFile(path);
}

void FileFlow::OpenAfterAsking(const QString& path) {
  if (MaySaveChanges(Discarding::OpeningAnother)) OpenFile(path);
}

bool FileFlow::MayClose() {
  if (!MaySaveChanges(Discarding::Closing)) return false;
  // Saved or discarded: no copy is left for the next start, however this process ends.
  files_.Recovery().RemoveCopy();
  return true;
}

void FileFlow::OfferRecovery() {
  LeftCopies left = files_.Recovery().TakeLeftCopies();
  const QString folder = QDir::toNativeSeparators(files_.Recovery().Folder());
  QStringList notes;
  if (!left.refusal.isEmpty()) notes.push_back(left.refusal);
  // One copy set aside is named in full; several are counted, with the folder that holds them.
  if (left.setAside.size() == 1) {
    notes.push_back(tr("A recovery copy that could not be read was set aside as %1")
                        .arg(QDir::toNativeSeparators(left.setAside.front())));
  } else if (left.setAside.size() > 1) {
    notes.push_back(tr("%n recovery copies that could not be read were set aside in %1", "",
                       static_cast<int>(left.setAside.size()))
                        .arg(folder));
  }
  if (left.moreKept > 0) {
    notes.push_back(
        tr("%n older recovery copies are kept in %1 for a later start", "", left.moreKept)
            .arg(folder));
  }
  if (!notes.isEmpty()) ShowNote(notes.join(QStringLiteral("; ")));
  // The newest first; one recovered pack is all the window can show, the others wait. The whole
  // path is asked about, since Save will write that very file.
  for (LeftCopy& copy : left.copies) {
    const QString original = copy.OriginalPath();
    const QString question =
        original.isEmpty()
            ? tr("Recover the unsaved changes to a new level pack from %1?")
                  .arg(WhenWritten(copy.Written()))
            : tr("Recover the unsaved changes to %1 from %2?")
                  .arg(QDir::toNativeSeparators(original), WhenWritten(copy.Written()));
    switch (dialogs_.AskToRecover(question)) {
      case RecoveryAnswer::Recover:
        if (!MaySaveChanges(Discarding::Recovering)) return;
        files_.Recover(std::move(copy));
        return;
      case RecoveryAnswer::Discard:
        RecoveryStore::Discard(std::move(copy));
        break;
      case RecoveryAnswer::NotNow:
        break;
    }
  }
}

void FileFlow::StrokeBegan() {
  inStroke_ = true;
  files_.BeginStroke();
}

void FileFlow::StrokeEnded() {
  inStroke_ = false;
  files_.EndStroke();
  TellOutsideChangeSoon();
}

void FileFlow::WindowActivationChanged() { TellOutsideChangeSoon(); }

void FileFlow::TellOutsideChangeSoon() {
  if (outsideChangeToTell_) {
    QMetaObject::invokeMethod(this, &FileFlow::TellOutsideChange, Qt::QueuedConnection);
  }
}

void FileFlow::TellOutsideChange() {
  // Held back while the user paints or works in another window; told once, however many events
  // the change brought.
  if (!outsideChangeToTell_ || inStroke_ || !window_.isActiveWindow()) return;
  outsideChangeToTell_ = false;
  const QString name = document_.FileName();
  if (outsideRemoval_) {
    dialogs_.AskAboutOutsideChange(
        tr("%1 was deleted or moved away by another program. The pack stays open here; Save "
           "writes the file again.")
            .arg(name),
        OutsideChange::Removed);
    files_.KeepDespiteOutsideChange();
    return;
  }
  // With nothing here to lose, the file is taken as it now is, without a question; a reload,
  // asked for or not, is one step that Undo takes back.
  if (!document_.IsModified()) {
    if (Reload()) {
      ShowNote(tr("%1 was reloaded: another program changed it").arg(name));
    }
    return;
  }
  switch (dialogs_.AskAboutOutsideChange(
      tr("%1 was changed by another program. Reload it? Reloading discards the unsaved "
         "changes made here.")
          .arg(name),
      OutsideChange::ChangedUnderUnsavedChanges)) {
    case OutsideChangeAnswer::Reload:
      Reload();
      return;
    case OutsideChangeAnswer::Keep:
      files_.KeepDespiteOutsideChange();
      return;
  }
}

bool FileFlow::Reload() {
  if (ReportRead(files_.Reload(), document_.FilePath())) return true;
  // A file that could not be read leaves the pack as it was, and different from the file.
  files_.KeepDespiteOutsideChange();
  return false;
}

void FileFlow::ShowRecoveryFailure(const QString& message) {
  dialogs_.ShowWarning(tr("The unsaved changes cannot be kept safe from a crash: %1 The editor "
                          "keeps trying; saving the pack keeps them.")
                           .arg(message),
                       EditorTitle);
}

// The local .8xp file that a drop brings, if it brings one. The path is taken from the URL's own
// bytes, so that a name that is not UTF-8 keeps them.
std::optional<QString> FileFlow::DroppedPack(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
  const QUrl url = data->urls().constFirst();
  if (!url.isLocalFile()) return std::nullopt;
  const QByteArray native =
      QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
  // A zero byte would end the name early, and another file would open (and be saved over).
  if (native.contains('\0') || !native.startsWith('/')) return std::nullopt;
  if (FormNamed(native.toStdString()) != FileForm::Program) return std::nullopt;
  return PathFromNative(native);
}

}  // namespace quilvo
