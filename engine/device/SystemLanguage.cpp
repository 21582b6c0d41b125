/*
 * Finds the language code and maps it to an English name. code() takes the first source that
 * yields a language: the override, SDL's first preferred locale, four environment variables in
 * order, then "en". Each candidate goes through languagePart(), so region and encoding suffixes do
 * not matter.
 */
#include "engine/device/SystemLanguage.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <map>

namespace engine {
namespace {

// An empty optional means no override is set, which differs from an override holding an empty
// string.
std::optional<std::string>& overrideCode() {
    static std::optional<std::string> o;
    return o;
}

// "pt_BR.UTF-8" -> "pt"; empty when it holds no language ("C", "POSIX").
std::string languagePart(const std::string& locale) {
    std::string out;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    // The length test already drops "c" (one letter) and "posix" (five).
    if (out.size() < 2 || out.size() > 3 || out == "c" || out == "posix") return "";
    return out;
}

} // namespace

void SystemLanguage::setOverride(std::optional<std::string> code) { overrideCode() = std::move(code); }

std::string SystemLanguage::code() {
    // An override without a readable language gives "en"; it does not fall through to the device's
    // settings.
    if (overrideCode()) return languagePart(*overrideCode()).empty() ? "en" : languagePart(*overrideCode());
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The code is copied into a string before SDL_free() releases the memory it points into.
        // Only the first locale is looked at.
        std::string first = locales[0].language ? languagePart(locales[0].language) : "";
        SDL_free(locales);
        if (!first.empty()) return first;
    }
    // A variable that is unset, empty or holds no language, such as "C", passes the turn to the
    // next. A list such as "de:fr" gives "de", as reading stops at the colon.
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) {
            std::string l = languagePart(v);
            if (!l.empty()) return l;
        }
    return "en";
}

std::string SystemLanguage::nameOf(const std::string& c) {
    static const std::map<std::string, std::string> names = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},    {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},   {"zh", "Chinese"},    {"cs", "Czech"},     {"da", "Danish"},     {"nl", "Dutch"},
        {"en", "English"},   {"et", "Estonian"},   {"fo", "Faroese"},   {"fi", "Finnish"},    {"fr", "French"},
        {"de", "German"},    {"el", "Greek"},      {"he", "Hebrew"},    {"hu", "Hungarian"},  {"is", "Icelandic"},
        {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},  {"ko", "Korean"},     {"lv", "Latvian"},
        {"lt", "Lithuanian"}, {"nb", "Norwegian"}, {"no", "Norwegian"}, {"pl", "Polish"},     {"pt", "Portuguese"},
        {"ro", "Romanian"},  {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
        {"sk", "Slovak"},    {"sl", "Slovenian"},  {"es", "Spanish"},   {"sv", "Swedish"},    {"th", "Thai"},
        {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"hi", "Hindi"},
    };
    // The lookup is by the reduced code, so "PT_br" finds Portuguese. The keys all have two
    // letters, so a three-letter code gives "Unknown".
    auto it = names.find(languagePart(c));
    return it == names.end() ? "Unknown" : it->second;
}

std::string SystemLanguage::name() { return nameOf(code()); }

} // namespace engine
