#pragma once

#include "editor/dialogs.h"

namespace quilvo::bench {

// Answers every file dialog at once with the same file and counts the messages, so that a
// command's figure holds no waiting for the user.
class BenchDialogs : public Dialogs {
 public:
  std::optional<FileChoice> ShowOpen(const QString&) override { return open; }
  std::optional<FileChoice> ShowSave(const QString&) override { return save; }
  void ShowMessage(const QString&, const QString&) override { ++messages; }

  std::optional<FileChoice> open;
  std::optional<FileChoice> save;
  int messages = 0;
};

}  // namespace quilvo::bench
