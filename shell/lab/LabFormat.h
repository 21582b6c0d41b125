#pragma once
// The Lab's ways of writing numbers, names and dates.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class LabFormat {
public:
    // Minutes with no decimals, rounded (format "0").
    static std::string rounded(double v);
    // The enumeration name of a main category ("MEMORY"); "" for a number outside 0 to 4.
    static std::string categoryName(int32_t category);
    // The first letter kept and the rest lower-cased, in ASCII whatever the device's
    // language ("PROBLEMSOLVING" -> "Problemsolving").
    static std::string capitalised(std::string_view name);
    // The local calendar date of server milliseconds as day, month and year, two, two and
    // four digits, joined by the separator ("06/01/2025").
    static std::string localDate(int64_t utcMs, std::string_view separator);
    // The UTC calendar date of milliseconds with the English month name ("06 January 2025").
    static std::string utcLongDate(int64_t utcMs);
    // Milliseconds stored as decimal text; none when the text is not a whole number.
    static std::optional<int64_t> parseMs(std::string_view text);
};
