/*
 * Finds messages in the user's language and puts values into them. Translate and TranslatePlural
 * ask the lookup set by UseMessageLookup when there is one, and otherwise gettext, whose locale
 * and folder UseMessageCatalogue sets up beforehand. Without a translation both give back the
 * English passed in. MessageLanguages reads the environment by itself and needs neither.
 */
#include "formats/messages.h"

#include <libintl.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <system_error>

namespace quilvo {

namespace {
constexpr char Domain[] = "quilvo";
std::atomic<MessageLookup> ownLookup = nullptr;

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// "de_AT.UTF-8@euro" is "de_AT".
std::string_view WithoutCodeset(std::string_view locale) {
  return locale.substr(0, locale.find_first_of(".@"));
}
}  // namespace

std::filesystem::path CatalogueFolderBesideProgram() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // An empty path makes UseMessageCatalogue bind no folder, which leaves gettext its default one.
  if (error) return {};
  return program.parent_path().parent_path() / "share" / "locale";
}

std::vector<std::string> MessageLanguages() {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = Variable(name);
    // A variable set to nothing counts as unset, so the next one is asked.
    if (!locale.empty()) break;
  }
  // As glibc since 2.37: in C and C.UTF-8, LANGUAGE does not count.
  locale = WithoutCodeset(locale);
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};
  std::vector<std::string> languages;
  std::string_view list = Variable("LANGUAGE");
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    const std::string_view language = WithoutCodeset(list.substr(0, colon));
    if (!language.empty()) languages.emplace_back(language);
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  // LANGUAGE "de_AT::en" with LANG "fr_FR.UTF-8" gives de_AT, en, fr_FR: the empty entry is
  // skipped, and the locale comes last even when the list has it already.
  languages.emplace_back(locale);
  return languages;
}

void UseMessageCatalogue(const std::filesystem::path& folder) {
  std::setlocale(LC_ALL, "");
  std::error_code error;
  if (!folder.empty() && std::filesystem::is_directory(folder, error)) {
    bindtextdomain(Domain, folder.c_str());
  }
  // Messages come as UTF-8 whatever codeset the locale names.
  bind_textdomain_codeset(Domain, "UTF-8");
}

void UseMessageLookup(MessageLookup lookup) { ownLookup = lookup; }

std::string Translate(const char* text) {
  // Loaded once, so that the pointer tested is the one called.
  if (const MessageLookup lookup = ownLookup) {
    std::string translated = lookup(text, nullptr, 0);
    return translated.empty() ? text : translated;
  }
  return dgettext(Domain, text);
}

std::string TranslatePlural(const char* one, const char* many, unsigned long n) {
  if (const MessageLookup lookup = ownLookup) {
    std::string translated = lookup(one, many, n);
    return !translated.empty() ? translated : n == 1 ? one : many;
  }
  return dngettext(Domain, one, many, n);
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string filled;
  filled.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // A % without a value for its digit is copied as it is: with two values, %3 stays, and so does
    // a % at the end.
    if (pattern[i] == '%' && next >= '1' && next <= '9' &&
        static_cast<std::size_t>(next - '1') < values.size()) {
      filled += values.begin()[next - '1'];
      ++i;
    } else {
      filled += pattern[i];
    }
  }
  return filled;
}

}  // namespace quilvo
