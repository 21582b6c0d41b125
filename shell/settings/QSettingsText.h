#pragma once
// Text steps of the settings and the notification list: whole characters (UTF-8 code
// points) of names and of messages from outside.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace QSettingsText {

// The first code point of the text; none when it is empty or does not start with a
// well-formed character.
std::optional<std::string> firstCodePoint(std::string_view text);
// At most maxCodePoints characters of the text, never cut inside one.
std::string cutToCodePoints(std::string_view text, size_t maxCodePoints);

} // namespace QSettingsText
