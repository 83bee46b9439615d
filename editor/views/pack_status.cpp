#include "editor/views/pack_status.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>

#include "editor/document/pack_document.h"
#include "formats/variable_file.h"

namespace quilvo {

namespace {
QAccessibleInterface* NoteFactory(const QString& className, QObject* object) {
  if (className != QLatin1String(NoteLabel::staticMetaObject.className())) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}
}  // namespace

NoteLabel::NoteLabel(QWidget* parent) : QLabel(parent) {
  static const bool installed = (QAccessible::installFactory(NoteFactory), true);
  (void)installed;
}

void NoteLabel::Announce(const QString& note) {
  setAccessibleName(note);
  // Shown anew, so that a screen reader presents the notification (Orca 43 speaks one as it
  // shows, and a change of a name only for the object with the focus).
  hide();
  show();
}

PackStatus::PackStatus(const PackDocument& document, QStatusBar& bar)
    : QObject(&bar),
      document_(document),
      note_(new NoteLabel(&bar)),
      level_(new QLabel(&bar)),
      size_(new QLabel(&bar)) {
  note_->setObjectName(QStringLiteral("statusNote"));
  level_->setObjectName(QStringLiteral("statusLevel"));
  size_->setObjectName(QStringLiteral("statusSize"));
  bar.addPermanentWidget(note_);  // empty, so no wider than nothing
  bar.addPermanentWidget(level_);
  bar.addPermanentWidget(size_);
  bar.setSizeGripEnabled(false);
  size_->setContentsMargins(0, 0, 6, 0);  // clear of the window's edge
  connect(&document, &PackDocument::CurrentLevelChanged, this, &PackStatus::Update);
  connect(&document, &PackDocument::LevelCountChanged, this, &PackStatus::Update);
  connect(&document, &PackDocument::CaptionChanged, this, &PackStatus::Update);
  connect(&bar, &QStatusBar::messageChanged, this, &PackStatus::Announce);
  Update();
}

void PackStatus::Announce(const QString& note) {
  if (note.isEmpty()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent event(parent(), note);
  QAccessible::updateAccessibility(&event);
#else
  note_->Announce(note);
#endif
}

void PackStatus::Update() {
  const int level = document_.CurrentLevel();
  const int count = document_.LevelCount();
  if (level != shownLevel_ || count != shownCount_) {
    level_->setText(tr("Level %1 of %2").arg(level + 1).arg(count));
    shownLevel_ = level;
    shownCount_ = count;
  }
  // A pack's file is at most a few dozen kilobytes: its size fits an int.
  const int bytes = static_cast<int>(document_.SavedSize());
  if (bytes == shownBytes_) return;
  size_->setText(bytes > static_cast<int>(Ti83PlusFreeRam)
                     ? tr("%Ln bytes, too large for a TI-83 Plus's free RAM", "", bytes)
                     : tr("%Ln bytes", "", bytes));
  shownBytes_ = bytes;
}

}  // namespace quilvo
