#include "editor/window/recent_menu.h"

#include <QDir>
#include <QFileInfo>
#include <QStyleOptionMenuItem>
#include <QTextDocument>

#include "editor/window/recent_files.h"

namespace quilvo {

namespace {
const char MissingProperty[] = "quilvoMissing";
}  // namespace

QString PlainToolTip(const QString& text) {
  // A tool tip that looks like markup is shown as markup: escaped, it shows its own characters.
  if (!Qt::mightBeRichText(text)) return text;
  return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

RecentMenu::RecentMenu(RecentFiles& files, QWidget* parent)
    : QMenu(tr("Open &Recent"), parent), files_(files) {
  setObjectName(QStringLiteral("recentMenu"));
  setToolTipsVisible(true);
  connect(this, &QMenu::aboutToShow, this, &RecentMenu::Fill);
}

bool RecentMenu::ShownMissing(const QAction* action) {
  return action->property(MissingProperty).toBool();
}

void RecentMenu::Fill() {
  clear();
  const QStringList files = files_.Files();
  for (qsizetype n = 1; n <= files.size(); ++n) {
    const QString& path = files[n - 1];
    const QFileInfo file(path);
    // Numbered, the number its access key (the tenth's its 0); an & in a name is shown, not taken
    // as the item's access key.
    QString number = QString::number(n);
    number.insert(number.size() - 1, QLatin1Char('&'));
    QAction* item = addAction(number + QLatin1Char(' ') +
                              file.fileName().replace(QLatin1Char('&'), QStringLiteral("&&")));
    item->setToolTip(PlainToolTip(QDir::toNativeSeparators(file.absolutePath())));
    item->setProperty(MissingProperty, !file.exists());
    connect(item, &QAction::triggered, this, [this, path] { emit FileChosen(path); });
  }
  if (!files.isEmpty()) addSeparator();
  QAction* clearMenu = addAction(tr("&Clear Menu"));
  clearMenu->setObjectName(QStringLiteral("clearRecentAction"));
  clearMenu->setEnabled(!files.isEmpty());
  connect(clearMenu, &QAction::triggered, this, [this] { files_.Clear(); });
}

void RecentMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenu::initStyleOption(option, action);
  if (!action || !ShownMissing(action)) return;
  // Drawn in the colours of a greyed item, yet it stays enabled and can be chosen.
  for (const QPalette::ColorRole role :
       {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    const QColor grey = option->palette.color(QPalette::Disabled, role);
    option->palette.setColor(QPalette::Active, role, grey);
    option->palette.setColor(QPalette::Inactive, role, grey);
  }
}

}  // namespace quilvo
