#pragma once
// Checks of the keys that the stores build into database paths from outside data.
// Game ids and statistic names are identifiers: letters, digits and underscores only.
// Workout names and badge paths are display names and editor keys that hold blanks
// ("Memory Booster"), so they follow the database's own key rules: non-empty, at most
// 768 bytes of UTF-8, none of ". # $ [ ] /" and no control characters.
#include <string>
#include <string_view>

class QDbKeys {
public:
    // ^[A-Za-z0-9_]+$, and a valid database key.
    static bool isIdentifier(std::string_view key);
    // A valid database key.
    static bool isDatabaseKey(std::string_view key);

    // The key for log lines: cut to 64 bytes, control characters shown as '?'.
    static std::string printable(std::string_view key);
};
