#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace quilvo {

// The editor's texts in the user's language: its own translation, the file formats' catalogue
// (po/*.po, built in as Qt's translations, so that no locale need be installed) and Qt's own
// (qtbase_*.qm from Qt's translations folder, Debian's qt6-translations-l10n), chosen as
// quilvo-pack's messages are (MessageLanguages: LANGUAGE, LC_ALL, LC_MESSAGES, LANG), with English
// where none fits. English has a translation of its own too, for its plural forms.
class Translations {
 public:
  // The languages the editor speaks, English first.
  static const QStringList& Languages();

  // The first of the environment's languages that the editor speaks ("de" for de_AT), or "en".
  Translations();
  // A language of Languages().
  explicit Translations(const QString& language);
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  const QString& Language() const { return language_; }

  // The text in the language, as QCoreApplication::translate gives it once Install has run; for
  // what is said before the application exists (the command line).
  QString translate(const char* context, const char* sourceText, int n = -1) const;

  // Makes the language the application's: the translators, the file formats' messages, and the
  // language's numbers for QLocale() ("2,071" in English, "2.071" in German). The application
  // must exist.
  void Install();

 private:
  QString language_;
  QTranslator own_;
  QTranslator formats_;
  QTranslator qt_;
};

}  // namespace quilvo
