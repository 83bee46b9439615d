#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quilvo {

// The messages of the Qt-free layers and of quilvo-pack in the user's language, from GNU
// gettext's catalogue "quilvo" (the C library's own, so that these layers stay free of Qt), or
// from the lookup that a program puts in its place (the editor's, on Qt's translations). The
// English text is the key: with no translation, the English stands.

// The folder of catalogues beside the running program: <its folder>/../share/locale, as installed
// (/usr/bin and /usr/share/locale) and as built (build/cli and build/share/locale).
std::filesystem::path CatalogueFolderBesideProgram();

// Takes the locale from the environment and gettext's catalogues from folder. Call once, first
// thing in main. As for every gettext program, the locale must be installed (locale-gen): in
// one that is not, the C library stays in C, and the messages in English.
void UseMessageCatalogue(const std::filesystem::path& folder = CatalogueFolderBesideProgram());

// A lookup in place of gettext's: the translation of text, or with plural (English's other form)
// the form that n asks for; empty when it has none.
using MessageLookup = std::string (*)(const char* text, const char* plural, unsigned long n);
// Makes lookup the one that Translate and TranslatePlural ask; nullptr gives gettext back. Set
// it while no other thread gives messages.
void UseMessageLookup(MessageLookup lookup);

// text in the user's language.
std::string Translate(const char* text);
// one or many, as n asks in the user's language (which may have more than two forms).
std::string TranslatePlural(const char* one, const char* many, unsigned long n);

// Marks text for the catalogue where it is kept, to be translated where it is used.
constexpr const char* Untranslated(const char* text) { return text; }

// pattern with %1 to %9 replaced by values in one pass, so that a value holding "%2" stays as it
// is. The words' order is then the translation's own.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

// The languages that the environment asks for, as gettext reads it: nothing when the messages'
// locale (LC_ALL, LC_MESSAGES or LANG, the first set) is C, C.UTF-8 or POSIX; otherwise
// LANGUAGE's list, then that locale. Each without codeset or modifier: "de_AT", not
// "de_AT.UTF-8".
std::vector<std::string> MessageLanguages();

}  // namespace quilvo
