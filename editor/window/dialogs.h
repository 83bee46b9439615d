#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

class QFileDialog;
class QWidget;

namespace quilvo {

// A file the user chose: its full path and its bare name (with extension, without folder).
struct FileChoice {
  QString path;
  QString title;
};

// The title of the editor's window and of its own messages and questions.
inline const QString EditorTitle = QStringLiteral("Quilvo Level Editor");

// The answers to the question before unsaved changes would be lost.
enum class SaveChangesAnswer { Save, Discard, Cancel };

// The answers to the question about a recovery copy left by an editor no longer running.
enum class RecoveryAnswer { Recover, Discard, NotNow };
// What another program did to the pack's file, and the answers to that.
enum class OutsideChange { ChangedUnderUnsavedChanges, Removed };
enum class OutsideChangeAnswer { Reload, Keep };
// The answers before Save writes over a file that another program changed.
enum class ReplaceAnswer { Replace, SaveAs, Cancel };

// The editor's modal dialogs, behind an interface so that tests can stand in for the user.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Empty when the user cancels.
  virtual std::optional<FileChoice> ShowOpen(const QString& filter) = 0;
  // proposal: the path offered (its folder and name), or empty for the last folder and no name.
  virtual std::optional<FileChoice> ShowSave(const QString& filter, const QString& proposal) = 0;
  // The Save dialog for a picture: proposal as for ShowSave; a name without an extension gets
  // .png. Empty when the user cancels.
  // suffix: the extension, without its dot, that a name typed without one is given.
  virtual std::optional<FileChoice> ShowExport(const QString& filter, const QString& proposal,
                                               const QString& suffix) = 0;
  // How many pixels a tile of a picture takes, 1 to most, initial offered. Empty on cancel.
  virtual std::optional<int> AskTileSize(int initial, int most) = 0;
  // An information message with one OK button; returns when it is dismissed.
  virtual void ShowMessage(const QString& text, const QString& title) = 0;
  // A warning message with one OK button.
  virtual void ShowWarning(const QString& text, const QString& title) = 0;
  // A question titled like the window, with Save (the default), Discard and Cancel.
  virtual SaveChangesAnswer AskToSaveChanges(const QString& question) = 0;
  // The About box: title and rich text.
  virtual void ShowAbout(const QString& title, const QString& text) = 0;
  // A question titled like the window, with Recover (the default), Discard and Not Now.
  virtual RecoveryAnswer AskToRecover(const QString& question) = 0;
  // Tells what another program did to the pack's file: a question with Reload and Keep after a
  // change under unsaved changes (Keep the default), a warning with
  // OK, which keeps the pack, after a removal.
  virtual OutsideChangeAnswer AskAboutOutsideChange(const QString& text, OutsideChange change) = 0;
  // A warning question with Replace, Save As... and Cancel (the default).
  virtual ReplaceAnswer AskToReplaceNewerFile(const QString& question) = 0;
  // Qt's own About box.
  virtual void ShowAboutQt() = 0;
  // Go to Level: asks for a level's number from 1 to count, current filled in. Empty when the
  // user cancels.
  virtual std::optional<int> AskLevelNumber(int current, int count) = 0;
};

// The dialogs of Qt: QFileDialog and QMessageBox, modal to the parent window.
class QtDialogs : public Dialogs {
  Q_DECLARE_TR_FUNCTIONS(QtDialogs)

 public:
  explicit QtDialogs(QWidget* parent) : parent_(parent) {}
  std::optional<FileChoice> ShowOpen(const QString& filter) override;
  std::optional<FileChoice> ShowSave(const QString& filter, const QString& proposal) override;
  std::optional<FileChoice> ShowExport(const QString& filter, const QString& proposal,
                                       const QString& suffix) override;
  std::optional<int> AskTileSize(int initial, int most) override;
  void ShowMessage(const QString& text, const QString& title) override;
  void ShowWarning(const QString& text, const QString& title) override;
  SaveChangesAnswer AskToSaveChanges(const QString& question) override;
  void ShowAbout(const QString& title, const QString& text) override;
  void ShowAboutQt() override;
  RecoveryAnswer AskToRecover(const QString& question) override;
  OutsideChangeAnswer AskAboutOutsideChange(const QString& text, OutsideChange change) override;
  ReplaceAnswer AskToReplaceNewerFile(const QString& question) override;
  std::optional<int> AskLevelNumber(int current, int count) override;

 private:
  std::optional<FileChoice> Run(QFileDialog& dialog);
  std::optional<FileChoice> RunSave(const QString& title, const QString& filter,
                                    const QString& proposal, const QString& suffix);

  QWidget* parent_;
  QString directory_;  // both dialogs open where the last one was confirmed
};

// The message that Add gives when the pack holds as many levels as it can, as every command that
// would add levels does.
void ShowAddRefusal(Dialogs& dialogs);

// Help > About: the editor's name, version and what it does.
void ShowAboutEditor(Dialogs& dialogs);

}  // namespace quilvo
