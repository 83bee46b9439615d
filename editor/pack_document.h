#pragma once

#include <QString>
#include <QUndoStack>

#include <functional>

#include "model/level_set.h"

namespace quilvo {

// What a change of the pack touched, so that the window brings just that into step.
struct PackChange {
  enum What : unsigned {
    Tiles = 1,       // tiles of `level`
    LevelCount = 2,  // levels were added, removed or moved
    Caption = 4,
  };
  unsigned what = 0;
  // The level the change touched, which becomes current; -1 keeps the current level.
  int level = -1;
};

// The level pack being edited: the level set, the file it belongs to and the undo stack through
// which every change goes. The pack is modified exactly when the stack is not at its clean index.
// The window shows it and turns input into commands; commands change the level set and report.
class PackDocument {
 public:
  PackDocument();

  const LevelSet& Levels() const { return levels_; }
  // For the undo commands, which report each change with Changed.
  LevelSet& MutableLevels() { return levels_; }

  QUndoStack& UndoStack() { return undo_stack_; }
  bool IsModified() const { return !undo_stack_.isClean(); }

  // The file the pack was opened from or last saved to; empty for a new pack.
  const QString& FilePath() const { return file_path_; }
  // The file's bare name, or empty.
  QString FileName() const;

  // A new pack: one blank level, the default caption, no file, nothing to undo.
  void Reset();
  // After the level set was filled from path: level 0 current, nothing to undo, unmodified.
  void Opened(const QString& path);
  // After the pack was written to path: this state is the unmodified one.
  void Saved(const QString& path);

  // Called by a command after it changed the level set: makes the touched level current and tells
  // the window.
  void Changed(const PackChange& change);
  std::function<void(const PackChange&)> onChanged;
  // Told when the file path changes, so that the title can follow.
  std::function<void()> onFileChanged;

  // Typing in the caption box is one step until the box loses the focus; commands use the number
  // to tell one such run of typing from the next.
  int CaptionRun() const { return caption_run_; }
  void EndCaptionRun() { ++caption_run_; }

 private:
  void SetFilePath(const QString& path);

  LevelSet levels_;
  QString file_path_;
  QUndoStack undo_stack_;
  int caption_run_ = 0;
};

}  // namespace quilvo
