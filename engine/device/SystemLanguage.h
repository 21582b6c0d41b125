#pragma once
// The device's language: the user's first preferred locale (SDL), else the LANGUAGE,
// LC_ALL, LC_MESSAGES or LANG variables, else English. Tests fix it with setOverride().
#include <optional>
#include <string>

namespace engine {

class SystemLanguage {
public:
    // Lower-case ISO 639-1 code: "en", "tr", ...
    static std::string code();
    // The language's English name: "English", "Turkish", ...; "Unknown" for codes not listed.
    static std::string name();
    static std::string nameOf(const std::string& code);
    static void setOverride(std::optional<std::string> code);
};

} // namespace engine
