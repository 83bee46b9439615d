#pragma once

#include <QLocale>

#include "editor/translations/translations.h"

namespace quilvo::testing {

// The editor in another language for as long as it lives: its own texts, the file formats' and
// Qt's. Windows made while it lives speak the language; English comes back after.
class InLanguage {
 public:
  explicit InLanguage(const char* language) : texts_(QString::fromLatin1(language)) {
    texts_.Install();
  }
  ~InLanguage() { QLocale::setDefault(QLocale(QLocale::English)); }
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;

 private:
  Translations texts_;
};

}  // namespace quilvo::testing
