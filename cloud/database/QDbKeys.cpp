/*
 * Tests the form of keys before they are built into a path and makes them readable for log lines,
 * keeping no state.
 */
#include "cloud/database/QDbKeys.h"

#include "services/database/DbPath.h"

bool QDbKeys::isIdentifier(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return services::DbPath::isValidKey(key);
}

bool QDbKeys::isDatabaseKey(std::string_view key) { return services::DbPath::isValidKey(key); }

std::string QDbKeys::printable(std::string_view key) {
    std::string out;
    // The cast keeps UTF-8 bytes from 0x80 up: as a signed char they would be negative and turn
    // into '?'. A 70-byte key gives 67 bytes, 64 and the dots.
    for (char c : key.substr(0, 64)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    if (key.size() > 64) out += "...";
    return out;
}
