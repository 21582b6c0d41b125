/*
 * Takes whole UTF-8 characters off the front of a text, reading each one's byte length from its
 * first byte.
 */
#include "shell/settings/QSettingsText.h"

#include "engine/core/Utf8.h"

namespace QSettingsText {

std::optional<std::string> firstCodePoint(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const size_t n = engine::Utf8::sequenceLength(static_cast<unsigned char>(text[0]));
    if (n > text.size()) return std::nullopt;
    std::string_view first = text.substr(0, n);
    if (!engine::Utf8::isValid(first)) return std::nullopt;
    return std::string(first);
}

std::string cutToCodePoints(std::string_view text, size_t maxCodePoints) {
    size_t end = 0;
    for (size_t count = 0; end < text.size() && count < maxCodePoints; ++count)
        end += engine::Utf8::sequenceLength(static_cast<unsigned char>(text[end]));
    // A text that ends inside a character can push end past its size, hence the clamp. "aéb" cut
    // to 2 moves end to 1, then to 3.
    return std::string(text.substr(0, end < text.size() ? end : text.size()));
}

} // namespace QSettingsText
