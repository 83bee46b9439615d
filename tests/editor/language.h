#pragma once

#include <QLocale>

#include <clocale>
#include <cstdlib>

#include "editor/translations/translations.h"

namespace quilvo::testing {

// The editor in another language for as long as it lives: its own and Qt's texts, and the
// catalogue of the Qt-free layers (the tests run in C.UTF-8, where LANGUAGE chooses). Windows
// made while it lives speak the language; English comes back after.
class InLanguage {
 public:
  explicit InLanguage(const char* language) : texts_(QString::fromLatin1(language)) {
    setenv("LANGUAGE", language, 1);
    ForgetMessages();
    texts_.Install();
  }
  ~InLanguage() {
    unsetenv("LANGUAGE");
    ForgetMessages();
    QLocale::setDefault(QLocale(QLocale::English));
  }
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;

 private:
  // Setting the locale again makes gettext forget the messages it looked up in the last language.
  static void ForgetMessages() {
    std::setlocale(LC_ALL, "C");
    std::setlocale(LC_ALL, "C.UTF-8");
  }

  Translations texts_;
};

}  // namespace quilvo::testing
