#include "editor/views/pack_status.h"

#include <QLabel>
#include <QLocale>
#include <QStatusBar>

#include "editor/document/pack_document.h"
#include "formats/variable_file.h"

namespace quilvo {

PackStatus::PackStatus(const PackDocument& document, QStatusBar& bar)
    : QObject(&bar), document_(document), level_(new QLabel(&bar)), size_(new QLabel(&bar)) {
  level_->setObjectName(QStringLiteral("statusLevel"));
  size_->setObjectName(QStringLiteral("statusSize"));
  bar.addPermanentWidget(level_);
  bar.addPermanentWidget(size_);
  bar.setSizeGripEnabled(false);
  size_->setContentsMargins(0, 0, 6, 0);  // clear of the window's edge
  connect(&document, &PackDocument::CurrentLevelChanged, this, &PackStatus::Update);
  connect(&document, &PackDocument::LevelCountChanged, this, &PackStatus::Update);
  connect(&document, &PackDocument::CaptionChanged, this, &PackStatus::Update);
  Update();
}

void PackStatus::Update() {
  level_->setText(QStringLiteral("Level %1 of %2")
                      .arg(document_.CurrentLevel() + 1)
                      .arg(document_.LevelCount()));
  const std::size_t bytes = document_.SavedSize();
  QString size =
      QLocale(QLocale::English).toString(static_cast<qulonglong>(bytes)) + QStringLiteral(" bytes");
  if (bytes > Ti83PlusFreeRam) size += QStringLiteral(", too large for a TI-83 Plus's free RAM");
  size_->setText(size);
}

}  // namespace quilvo
