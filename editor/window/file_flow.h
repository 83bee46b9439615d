#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QMimeData;
class QWidget;

namespace quilvo {

class Dialogs;
class PackDocument;
class PackFiles;
class RecentFiles;
struct ReadResult;
enum class FileForm;

// What the File menu does, with the questions around the pack's file: New, Open, Open Recent,
// Save, Save As, Import Levels and Export, the question before unsaved changes are lost, the
// recovery copies offered at start-up and the changes that another program makes to the file.
// The window's menus call it; it reports through the dialogs.
class FileFlow : public QObject {
  Q_OBJECT

 public:
  // window: asked whether it is active, since a question about the file waits for it.
  FileFlow(PackFiles& files, Dialogs& dialogs, RecentFiles& recentFiles, QWidget& window);

  // Save As shows each level in turn, as it is saved; the window shows level j.
  std::function<void(int j)> ShowLevel;
  // A note for the status bar.
  std::function<void(const QString& note)> ShowNote;

  void New();
  // File > Open: the question, the dialog, then OpenFile.
  void Open();
  // Loads the pack at path; failures are shown as messages and change nothing.
  void OpenFile(const QString& path);
  // OpenFile after asking about unsaved changes; cancelled, it changes nothing.
  void OpenAfterAsking(const QString& path);
  // File > Open Recent: as OpenAfterAsking, and a file gone is taken off the list.
  void OpenRecent(const QString& path);
  // Writes the pack to its own file, without a dialog; acts as Save As for a pack without a file
  // (or whose file's name gives no program name). True when the pack was written.
  bool Save();
  // The dialog, the name rules, the walk through every level and the save. True when written.
  bool SaveAs();
  void ImportLevels();
  // The level shown, or the whole pack, as a PNG picture.
  void ExportPicture(bool wholePack);
  // The pack as a Tiled map or a calculator's file (form), its own file staying the pack's.
  void ExportPack(FileForm form);
  // File > Also Save Calculator File: for a pack whose file is a text, whether each Save also
  // writes the .8xp of the same name beside it. Turning it on for a name that gives no program
  // name is refused with the rule, and it stays off.
  bool CanAlsoSaveCalculatorFile() const;
  bool AlsoSavesCalculatorFile() const;
  void SetAlsoSaveCalculatorFile(bool on);
  // What would discard the pack, as the question before it names it.
  enum class Discarding { Closing, StartingNew, OpeningAnother, Recovering };
  // With unsaved changes, asks whether to save them first. True when the caller may go on and
  // discard the pack.
  bool MaySaveChanges(Discarding discarding);
  // The window is closing: true when it may, the recovery copy then gone.
  bool MayClose();

  // At start-up, once the window is shown: asks about each recovery copy that an editor no longer
  // running left, and notes each damaged or foreign copy set aside.
  void OfferRecovery();

  // The local .8xp file that a drop brings, if it brings one.
  static std::optional<QString> DroppedPack(const QMimeData* data);

  // A stroke on the grid holds back the question about an outside change.
  void StrokeBegan();
  void StrokeEnded();
  // The window became active or inactive.
  void WindowActivationChanged();

 private:
  void ShowNotAPack(const QString& path, const QString& reason);
  // After the pack's file was saved: the calculator's file beside a text, when asked for; the
  // note of the save names both.
  void SaveCalculatorFileToo();
  // Tells what reading the pack's file at path came to, as Open and Reload do; true when the
  // pack is now the file's.
  bool ReportRead(const ReadResult& result, const QString& path);
  void ShowRecoveryFailure(const QString& message);
  void TellOutsideChangeSoon();
  void TellOutsideChange();
  // Reads the pack's file again as one step; a file that cannot be read is reported, and leaves
  // the pack modified. False then.
  bool Reload();

  PackFiles& files_;
  PackDocument& document_;
  Dialogs& dialogs_;
  RecentFiles& recentFiles_;
  QWidget& window_;
  bool inStroke_ = false;
  bool outsideChangeToTell_ = false;
  bool outsideRemoval_ = false;
};

}  // namespace quilvo
