#include "editor/translations/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <algorithm>
#include <atomic>
#include <climits>

#include "formats/messages.h"

namespace quilvo {

namespace {
// The file formats' catalogue of the installed language, for the formats' messages; also asked
// from the recovery copy's thread.
std::atomic<const QTranslator*> formatsCatalogue = nullptr;

std::string LookUpFormatsMessage(const char* text, const char* plural, unsigned long n) {
  const QTranslator* catalogue = formatsCatalogue;
  if (!catalogue) return {};
  const int count = plural ? static_cast<int>(std::min<unsigned long>(n, INT_MAX)) : -1;
  return catalogue->translate("", text, nullptr, count).toStdString();
}

// "de" for "de_AT": the catalogues are by language alone.
QString LanguageOf(const std::string& locale) {
  return QString::fromStdString(locale).section(QLatin1Char('_'), 0, 0).toLower();
}

QString ChosenLanguage() {
  for (const std::string& locale : MessageLanguages()) {
    const QString language = LanguageOf(locale);
    if (Translations::Languages().contains(language)) return language;
  }
  return Translations::Languages().constFirst();
}
}  // namespace

const QStringList& Translations::Languages() {
  static const QStringList languages =
      QStringList{QStringLiteral("en")} + QStringLiteral(QUILVO_LANGUAGES).split(QLatin1Char(','));
  return languages;
}

Translations::Translations() : Translations(ChosenLanguage()) {}

Translations::Translations(const QString& language) : language_(language) {
  // Built into the program, so that it never meets another version's.
  (void)own_.load(QStringLiteral(":/translations/quilvo_%1.qm").arg(language_));
  (void)formats_.load(QStringLiteral(":/translations/formats_%1.qm").arg(language_));
  // Missing without Debian's qt6-translations-l10n: Qt's own texts then stay English.
  (void)qt_.load(QStringLiteral("qtbase_%1").arg(language_),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString Translations::translate(const char* context, const char* sourceText, int n) const {
  const QString text = own_.translate(context, sourceText, nullptr, n);
  if (!text.isEmpty()) return text;
  QString source = QString::fromUtf8(sourceText);
  return n >= 0 ? source.replace(QLatin1String("%n"), QString::number(n)) : source;
}

Translations::~Translations() {
  const QTranslator* mine = &formats_;
  formatsCatalogue.compare_exchange_strong(mine, nullptr);
}

void Translations::Install() {
  QLocale::setDefault(QLocale(language_));
  QCoreApplication::installTranslator(&qt_);
  QCoreApplication::installTranslator(&own_);
  formatsCatalogue = formats_.isEmpty() ? nullptr : &formats_;
  UseMessageLookup(&LookUpFormatsMessage);
}

}  // namespace quilvo
