#include "formats/messages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quilvo {
namespace {

TEST(FillInTest, PutsEachValueInItsPlaceInOnePass) {
  const struct {
    const char* pattern;
    std::initializer_list<std::string_view> values;
    const char* filled;
  } cases[] = {
      {"Cannot save %1: %2.", {"a", "b"}, "Cannot save a: b."},
      {"%2 before %1", {"one", "two"}, "two before one"},  // the translation's own order
      {"%1 and %1", {"x"}, "x and x"},                     // a value used twice
      {"%1", {"%2"}, "%2"},                                // a value is never read again
      {"%2 of %1", {"only"}, "%2 of only"},                // no value: left as it is
      {"100% sure, 5%", {"x"}, "100% sure, 5%"},           // a percent sign that is no place
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FillIn(c.pattern, c.values), c.filled) << c.pattern;
  }
}

// Sets the locale's variables for one case and puts back what was there.
class LocaleVariables {
 public:
  explicit LocaleVariables(const std::map<std::string, std::string>& values) {
    for (const char* name : Names) {
      const char* value = std::getenv(name);
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
      unsetenv(name);
    }
    for (const auto& [name, value] : values) setenv(name.c_str(), value.c_str(), 1);
  }
  ~LocaleVariables() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  LocaleVariables(const LocaleVariables&) = delete;
  LocaleVariables& operator=(const LocaleVariables&) = delete;

 private:
  static constexpr const char* Names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(MessageLanguagesTest, FollowGettextsOrderAndNothingInTheCLocale) {
  using Languages = std::vector<std::string>;
  const struct {
    std::map<std::string, std::string> variables;
    Languages languages;
  } cases[] = {
      {{}, {}},
      {{{"LANG", "de_AT.UTF-8"}}, {"de_AT"}},
      {{{"LANG", "fr_FR.UTF-8@euro"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, {"de_DE"}},
      {{{"LC_ALL", "fr_CA.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, {"fr_CA"}},
      {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "fr:de_CH"}}, {"fr", "de_CH", "en_GB"}},
      // As gettext: in the C locale, LANGUAGE is not read, and the messages are English.
      {{{"LANG", "C"}, {"LANGUAGE", "de"}}, {}},
      {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, {}},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "fr"}}, {}},
      {{{"LANG", "C.UTF-8"}}, {}},
  };
  for (const auto& c : cases) {
    const LocaleVariables variables(c.variables);
    std::string shown;
    for (const auto& [name, value] : c.variables) shown += name + "=" + value + " ";
    EXPECT_EQ(MessageLanguages(), c.languages) << shown;
  }
}

}  // namespace
}  // namespace quilvo
