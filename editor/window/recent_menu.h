#pragma once

#include <QMenu>

namespace quilvo {

// A tool tip that shows text as it is, also text that Qt would take for markup (a folder named
// "<h1>…</h1>").
QString PlainToolTip(const QString& text);

class RecentFiles;

// File > Open Recent: the recent files by name, newest first, each with its folder as a tooltip,
// then Clear Menu. Filled each time it opens. A file that no longer exists is shown greyed but can
// still be chosen, so that choosing it can say what became of it.
class RecentMenu : public QMenu {
  Q_OBJECT

 public:
  RecentMenu(RecentFiles& files, QWidget* parent);

  // Whether the item of a file shows it as missing.
  static bool ShownMissing(const QAction* action);

 signals:
  void FileChosen(const QString& path);

 protected:
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

 private:
  void Fill();

  RecentFiles& files_;
};

}  // namespace quilvo
