/*
 * Tests names byte by byte against a fixed ASCII set, so accented letters are refused whatever the
 * locale.
 */
#include "core/catalogue/QPresetKeys.h"

namespace {

bool isWordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

bool QPresetKeys::isGameId(std::string_view id) {
    if (id.empty()) return false;
    for (char c : id)
        if (!isWordChar(c)) return false;
    return true;
}

bool QPresetKeys::isWorkoutName(std::string_view name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
    // Starts as a non-blank, so only two adjacent blanks inside the name fail.
    char prev = 'x';
    for (char c : name) {
        if (c == ' ') {
            if (prev == ' ') return false;
        } else if (!isWordChar(c)) {
            return false;
        }
        prev = c;
    }
    return true;
}

std::string QPresetKeys::printable(std::string_view text) {
    std::string out(text.substr(0, 64));
    // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
    // control characters.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    if (text.size() > 64) out += "...";
    return out;
}
