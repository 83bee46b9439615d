#pragma once

#include "editor/window/dialogs.h"

namespace quilvo::bench {

// Answers every file dialog at once with the same file and counts the messages, so that a
// command's figure holds no waiting for the user.
class BenchDialogs : public Dialogs {
 public:
  std::optional<FileChoice> ShowOpen(const QString&) override { return open; }
  std::optional<FileChoice> ShowSave(const QString&, const QString&) override { return save; }
  std::optional<FileChoice> ShowExport(const QString&, const QString&, const QString&) override {
    return save;
  }
  std::optional<int> AskTileSize(int initial, int) override { return initial; }
  void ShowMessage(const QString&, const QString&) override { ++messages; }
  void ShowWarning(const QString&, const QString&) override { ++messages; }
  SaveChangesAnswer AskToSaveChanges(const QString&) override { return SaveChangesAnswer::Discard; }
  void ShowAbout(const QString&, const QString&) override {}
  void ShowAboutQt() override {}
  RecoveryAnswer AskToRecover(const QString&) override { return RecoveryAnswer::NotNow; }
  OutsideChangeAnswer AskAboutOutsideChange(const QString&, OutsideChange) override {
    return OutsideChangeAnswer::Keep;
  }
  ReplaceAnswer AskToReplaceNewerFile(const QString&) override { return ReplaceAnswer::Replace; }
  std::optional<int> AskLevelNumber(int, int) override { return std::nullopt; }

  std::optional<FileChoice> open;
  std::optional<FileChoice> save;
  int messages = 0;
};

}  // namespace quilvo::bench
