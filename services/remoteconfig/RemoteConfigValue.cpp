/*
 * Reads a configuration text as a boolean by lower-casing it and looking it up in two fixed word
 * lists.
 */
#include "services/remoteconfig/RemoteConfigValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace services {
namespace {

constexpr std::array<std::string_view, 6> kTrue{"1", "true", "t", "yes", "y", "on"};
constexpr std::array<std::string_view, 6> kFalse{"0", "false", "f", "no", "n", "off"};

std::string lower(const std::string& s) {
    std::string out = s;
    // The unsigned parameter matters: tolower is undefined for negative char values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

template <size_t N>
bool among(const std::array<std::string_view, N>& words, const std::string& s) {
    return std::find(words.begin(), words.end(), s) != words.end();
}

} // namespace

bool RemoteConfigValue::booleanValue() const { return among(kTrue, lower(stringValue)); }

// Tells a written false from text that is no boolean: "off" gives true here, while "maybe" and "
// true" with its blank give false.
bool RemoteConfigValue::isBoolean() const {
    std::string l = lower(stringValue);
    return among(kTrue, l) || among(kFalse, l);
}

} // namespace services
