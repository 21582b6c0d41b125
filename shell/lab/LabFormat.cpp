/*
 * Stateless helpers that turn the Lab's values into text, and stored text back into milliseconds.
 * localDate() converts to local time first while utcLongDate() stays in UTC, so near midnight the
 * two can name different days for the same moment.
 */
#include "shell/lab/LabFormat.h"

#include <charconv>

#include "core/kit/KitDateTime.h"
#include "core/kit/KitFormat.h"
#include "core/models/EnumNames.h"
#include "core/models/eGameMainCategory.h"

std::string LabFormat::rounded(double v) { return Kit::KitFormat::number(v, "0"); }

std::string LabFormat::categoryName(int32_t category) {
    // Checked before the cast, so enumName() is given only 0 to 4.
    if (category < 0 || category > 4) return {};
    return std::string(enumName(static_cast<eGameMainCategory>(category)));
}

std::string LabFormat::capitalised(std::string_view name) {
    std::string out(name);
    // Starts at 1 to leave the first letter as it is.
    for (size_t i = 1; i < out.size(); ++i)
        if (out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] - 'A' + 'a');
    return out;
}

std::string LabFormat::localDate(int64_t utcMs, std::string_view separator) {
    const auto d = Kit::KitDateTime::localFromUtcMs(utcMs);
    const std::string sep(separator);
    return Kit::KitDateTime::format(d, "dd") + sep + Kit::KitDateTime::format(d, "MM") + sep + Kit::KitDateTime::format(d, "yyyy");
}

std::string LabFormat::utcLongDate(int64_t utcMs) { return Kit::KitDateTime::format(Kit::KitDateTime::fromMs(utcMs), "dd MMMM yyyy"); }

std::optional<int64_t> LabFormat::parseMs(std::string_view text) {
    int64_t ms = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ms);
    // from_chars stops at the first character it can't use, so the end check is what refuses
    // "12ab"; a number too large for int64_t fails through ec.
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return ms;
    return std::nullopt;
}
