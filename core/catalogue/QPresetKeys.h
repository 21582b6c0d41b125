#pragma once
// Checks of the names that files hand to the app and that end up in a path, a preference
// key or a database path: game ids and workout names.
//
// Game ids are identifiers: ^[A-Za-z0-9_]+$.
// Workout names are display names ("Coffee Break") that the badge conditions count by,
// so they keep their blanks: words of letters, digits and underscores joined by single
// blanks, no blank at either end. Path separators, '.', '$', '#', '[', ']' and control
// characters are refused by both rules.
#include <string>
#include <string_view>

class QPresetKeys {
public:
    static bool isGameId(std::string_view id);
    static bool isWorkoutName(std::string_view name);

    // The name for log lines: cut to 64 bytes, control characters shown as '?'.
    static std::string printable(std::string_view text);
};
