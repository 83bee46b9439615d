#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "editor/document/pack_document.h"
#include "editor/files/file_watch.h"
#include "editor/files/recovery_store.h"
#include "formats/file_error.h"

namespace quilvo {

class RecoveryKeeper;

// How reading a file for the document came out, for the window to report.
struct ReadResult {
  enum class Outcome {
    Done,        // the file's levels are the pack's, or went in as one step
    Unreadable,  // nothing changed
    NotAPack,    // nothing changed
    Refused,     // the levels would take the pack past its limit; nothing changed
  };
  Outcome outcome = Outcome::Done;
  // Unreadable: what went wrong, naming the file. NotAPack: why the data is no pack (a text
  // names the line). Done: the warning about a damaged file, or empty when it is sound.
  QString message;
};

// The document's pack on disk: opening, saving, importing and exporting it, the watch on its file
// and its recovery copy. Each of its operations that reads a file changes the document only once
// the file was read whole.
class PackFiles : public QObject {
  Q_OBJECT

 public:
  explicit PackFiles(PackDocument& document,
                     const QString& recoveryFolder = RecoveryStore::DefaultFolder());
  ~PackFiles() override;

  PackDocument& Document() { return document_; }

  // A new pack, with no file to watch.
  void New();
  // Reads the pack at path in place of the document's: level 0 current, nothing to undo,
  // unmodified. A file that cannot be read or holds no pack changes nothing.
  ReadResult Open(const QString& path);
  // Reads the pack's file again in its place, as one step that gives back the pack as it was
  // (PackDocument::ReloadPack): then unmodified. A file that cannot be read or holds no pack
  // changes nothing.
  ReadResult Reload();
  // Writes the pack to path as the program that the file title names; the pack is then
  // unmodified and belongs to path. On failure nothing changes.
  [[nodiscard]] FileError Save(const QString& path, const QString& title);
  // Puts every level of the pack in the file at path after the current one, as one step, the
  // first of them current and all of them selected; the caption stays the document's. Refused, as
  // Add is, when the pack would pass its limit.
  ReadResult ImportLevels(const QString& path);
  // Writes a PNG picture, tileSize pixels a tile, of the current level or of the whole pack (one
  // level alone, more as a sheet), replacing the file at path safely. Refused when path is the
  // pack's own file, under any name.
  [[nodiscard]] FileError ExportPicture(const QString& path, int tileSize, bool wholePack) const;
  // Writes the pack to path in the form its name tells (title: its file name), the pack's own
  // file staying what it was. Refused for the pack's own file.
  [[nodiscard]] FileError ExportPack(const QString& path, const QString& title) const;

  // The recovery copy (recovery_keeper.h).
  RecoveryKeeper& Recovery() { return *recovery_; }
  // A stroke of the pointer, from the press to the release: no recovery copy is taken in it.
  void BeginStroke();
  void EndStroke();
  // True when the pack's file is on disk and is no longer the file last read or written here.
  bool FileChangedOnDisk() const;
  // After another program changed or removed the file, the pack stays as it is and counts as
  // modified from now on, so that it is saved again.
  void KeepDespiteOutsideChange();
  // Replaces the pack with a recovery copy that an editor no longer running left: its levels, the
  // level it showed and its original file, with nothing to undo and modified; the copy becomes
  // this editor's own.
  void Recover(LeftCopy copy);

 signals:
  // Another program changed or replaced the pack's file, or removed it; once for each change.
  void FileChangedOutside(bool removed);

 private:
  // Whether path leads to the pack's own file, under any name or link: an export never writes it.
  bool IsOwnFile(const QString& path) const;

  PackDocument& document_;
  std::unique_ptr<RecoveryKeeper> recovery_;
  FileWatch watch_;
};

// A document with its files, made before the window that edits them and gone after it.
struct EditedPack {
  PackDocument document;
  PackFiles files{document};
};

}  // namespace quilvo
