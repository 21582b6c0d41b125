/*
 * Formats numbers as text and fills composite patterns. Each number first becomes a Dec, a string
 * of decimal digits with a point position, so that rounding, padding and grouping work on digits
 * and not on binary fractions. formatDec() then chooses the general form, a standard letter form
 * or a custom pattern. composite() cuts a pattern into literal text and items, and sends each
 * valid item through format(), which picks the number() overload by the argument's type. Dec
 * values are passed by copy where they get rounded, so the caller's value stays as it was.
 */
#include "core/kit/KitFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace Kit {

namespace {

std::string decimal(uint64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// A decimal value: 0.d1d2d3... x 10^point, with the sign apart. No leading or trailing
// zeros in digits; zero has no digits.
struct Dec {
    // Can stay set after rounding has left zero, so code that writes a sign checks isZero() as
    // well.
    bool neg = false;
    std::string digits;
    // 12.5 is "125" with point 2, and 0.05 is "5" with point -1.
    int point = 0;
    bool special = false;  // NaN or an infinity; text holds its name
    std::string text;

    bool isZero() const { return digits.empty(); }
};

// Dropping end zeros leaves the value alone, because the point is counted from the front: 1200 is
// "12" with point 4. With no digits left the point returns to 0, since intDigits() would write
// zeros for a positive one.
void trimTrailingZeros(Dec& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
}

// Rounds to the given number of significant digits before anything else sees the value, which
// hides the binary tail: 0.1 + 0.2 at 15 digits becomes "3" with point 0, plain 0.3.
template <class F>
Dec fromFloating(F v, int significant) {
    Dec d;
    if (std::isnan(v)) {
        d.special = true;
        d.text = "NaN";
        return d;
    }
    if (std::isinf(v)) {
        d.special = true;
        d.text = v < 0 ? "-Infinity" : "Infinity";
        return d;
    }
    // Negative zero compares equal to 0 too, so it loses its sign here.
    if (v == 0) return d;
    d.neg = v < 0;
    char buf[64];
    // The precision counts the digits after the first one, hence the minus one.
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, significant - 1);
    std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
    size_t e = s.find('e');
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.digits += s[i];
    int exp = 0;
    std::string_view es = s.substr(e + 1);
    // from_chars does not accept a leading plus sign, which the scientific form writes for
    // exponents of zero and up.
    if (!es.empty() && es.front() == '+') es.remove_prefix(1);
    std::from_chars(es.data(), es.data() + es.size(), exp);
    // Scientific form has one digit before the point, while Dec has none: 1.25e+01 is "125" with
    // point 2.
    d.point = exp + 1;
    trimTrailingZeros(d);
    return d;
}

Dec fromMagnitude(uint64_t m, bool neg) {
    Dec d;
    if (m == 0) return d;
    d.neg = neg;
    d.digits = decimal(m);
    d.point = static_cast<int>(d.digits.size());
    trimTrailingZeros(d);
    d.point = d.digits.empty() ? 0 : d.point;
    return d;
}

Dec fromInt(int64_t v) {
    // Negating as unsigned also covers the lowest int64_t, whose positive counterpart does not fit
    // in int64_t.
    uint64_t m = v < 0 ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    return fromMagnitude(m, v < 0);
}

// Keeps `decimals` digits after the point, rounding half away from zero.
void roundAt(Dec& d, int decimals) {
    if (d.special || d.isZero()) return;
    // The number of digits that survive. `decimals` may be negative: general() uses that to round
    // to the left of the point.
    int keep = d.point + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The first dropped place lies before the first digit, so the value is below half a unit: 0.04
    // at 0 decimals has keep -1 and becomes zero. With keep 0 the first digit still decides, so
    // 0.5 becomes 1.
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            char& c = d.digits[static_cast<size_t>(i)];
            if (c == '9') {
                c = '0';
            } else {
                ++c;
                break;
            }
        }
        // The carry ran through all kept digits: 9.96 at 1 decimal goes from "99" to "00", then
        // "100" with the point moved from 1 to 2, which is 10.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    trimTrailingZeros(d);
}

// Empty for values below 1; callers add the leading zero if they want one. Places past the stored
// digits are refilled, so "12" with point 4 gives "1200".
std::string intDigits(const Dec& d) {
    if (d.point <= 0) return {};
    std::string s = d.digits.substr(0, std::min<size_t>(d.digits.size(), static_cast<size_t>(d.point)));
    if (static_cast<int>(s.size()) < d.point) s.append(static_cast<size_t>(d.point) - s.size(), '0');
    return s;
}

std::string fracDigits(const Dec& d, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        int idx = d.point + i;
        // Indexes outside the digits stand for zeros on either side: 0.05 has point -1, so its
        // first decimal has index -1 and gives '0', and the second gives '5'.
        s += (idx < 0 || idx >= static_cast<int>(d.digits.size())) ? '0' : d.digits[static_cast<size_t>(idx)];
    }
    return s;
}

std::string group(const std::string& digits) {
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes in where the digits still to come are a multiple of three: "1234567" gets
        // one at i = 1 and one at i = 4.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[static_cast<size_t>(i)];
    }
    return out;
}

std::string fixed(Dec d, int decimals, bool grouping, int minInt = 1) {
    roundAt(d, decimals);
    std::string i = intDigits(d);
    if (static_cast<int>(i.size()) < minInt) i.insert(0, static_cast<size_t>(minInt) - i.size(), '0');
    if (grouping) i = group(i);
    // The sign is decided after rounding, so -0.004 at 2 decimals gives "0.00". It is not part of
    // minInt: -5 with "D3" gives "-005".
    std::string out = (d.neg && !d.isZero()) ? "-" : "";
    out += i;
    if (decimals > 0) out += "." + fracDigits(d, decimals);
    return out;
}

std::string general(Dec d, int precision) {
    // This has to come before the exponent is read, because a carry can raise it: 99.6 at
    // precision 2 rounds to 100, whose exponent 2 is no longer below the precision, so the result
    // is "1E+02".
    roundAt(d, precision - d.point);  // at most `precision` significant digits
    if (d.isZero()) return "0";
    std::string out = d.neg ? "-" : "";
    int exp = d.point - 1;
    // 0.0001 has exponent -4 and stays plain; 0.00001 has -5 and becomes "1E-05".
    if (exp > -5 && exp < precision) {
        std::string i = intDigits(d);
        out += i.empty() ? "0" : i;
        int fracCount = static_cast<int>(d.digits.size()) - d.point;
        if (fracCount > 0) out += "." + fracDigits(d, fracCount);
        return out;
    }
    out += d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    out += exp < 0 ? "E-" : "E+";
    std::string es = decimal(static_cast<uint64_t>(std::abs(exp)));
    if (es.size() < 2) es.insert(0, "0");
    return out + es;
}

// Accepts 0 to 99 and only if the whole text is the number. `out` is left alone on failure.
bool parseCount(std::string_view s, int& out) {
    if (s.empty()) return false;
    int n = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || n < 0 || n > 99) return false;
    out = n;
    return true;
}

// Sections "positive;negative;zero" of a custom format (semicolons outside quotes).
std::vector<std::string> sections(std::string_view f) {
    // Starts with one section, so custom() can read the first even for an empty format. Quotes and
    // backslashes are kept in the pieces because custom() parses them again.
    std::vector<std::string> out(1);
    char quote = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (quote) {
            if (c == quote) quote = 0;
            out.back() += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            out.back() += c;
        } else if (c == '\\' && i + 1 < f.size()) {
            out.back() += c;
            out.back() += f[++i];
        } else if (c == ';') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

// Works in passes: choose a section, split it into tokens, measure the placeholders, round and
// build the number, then write it among the literals.
std::string custom(Dec d, std::string_view whole, int maxSignificant) {
    auto secs = sections(whole);
    std::string_view f = secs[0];
    bool signShown = true;
    if (secs.size() >= 2) {
        // Pick the section by the value as rounded by the first section.
        Dec probe = d;
        // Count decimals of section 0 roughly to decide zero-ness.
        int dec0 = 0;
        bool afterPoint = false;
        for (char c : secs[0]) {
            if (c == '.') afterPoint = true;
            else if (afterPoint && (c == '0' || c == '#')) ++dec0;
        }
        // Zero is judged after rounding, so 0.004 with "0.00;-0.00;none" uses the third section. A
        // negative value in its own section gets no automatic minus, as that section's literals
        // show the sign: -5 with "0;(0)" gives "(5)".
        roundAt(probe, dec0);
        if (probe.isZero() && secs.size() >= 3 && !secs[2].empty()) f = secs[2];
        else if (d.neg && !secs[1].empty()) { f = secs[1]; signShown = false; }
    }
    (void)maxSignificant;

    struct Tok { char kind; std::string text; };  // 'L' literal, '0', '#', '.', ',', '%'
    std::vector<Tok> toks;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (c == '\'' || c == '"') {
            size_t j = f.find(c, i + 1);
            // An unclosed quote takes the rest of the section as literal text.
            if (j == std::string_view::npos) j = f.size();
            toks.push_back({'L', std::string(f.substr(i + 1, j - i - 1))});
            i = j;
        } else if (c == '\\' && i + 1 < f.size()) {
            toks.push_back({'L', std::string(1, f[++i])});
        } else if (c == '0' || c == '#' || c == '.' || c == ',' || c == '%') {
            toks.push_back({c, {}});
        } else {
            toks.push_back({'L', std::string(1, c)});
        }
    }
    int firstDigit = -1, lastDigit = -1, pointAt = -1;
    for (int i = 0; i < static_cast<int>(toks.size()); ++i) {
        char k = toks[static_cast<size_t>(i)].kind;
        if (k == '0' || k == '#') {
            if (firstDigit < 0) firstDigit = i;
            // Only the first point counts; later ones are neither used nor printed.
            lastDigit = i;
        } else if (k == '.' && pointAt < 0) {
            pointAt = i;
        }
    }
    int minInt = 0, minDec = 0, maxDec = 0, percents = 0;
    bool grouping = false;
    for (int i = 0; i < static_cast<int>(toks.size()); ++i) {
        char k = toks[static_cast<size_t>(i)].kind;
        bool inInt = pointAt < 0 || i < pointAt;
        if (k == '%') ++percents;
        if (k == '0' || k == '#') {
            if (inInt) {
                if (k == '0') ++minInt;
            } else {
                ++maxDec;
                // The last '0' after the point sets how many decimals must stay, including any '#'
                // before it: "0.#0" keeps two.
                if (k == '0') minDec = maxDec;
            }
        }
        // A comma switches grouping on only between digit placeholders of the integer part.
        // Elsewhere it has no effect and is not printed.
        if (k == ',' && inInt && i > firstDigit && i < lastDigit && firstDigit >= 0) grouping = true;
    }
    // Each percent sign multiplies by 100 by moving the point. Rounding comes after, so it acts on
    // the figure shown: 0.125 with "0.0%" gives "12.5%".
    d.point += 2 * percents;
    roundAt(d, maxDec);
    std::string ip = intDigits(d);
    if (static_cast<int>(ip.size()) < minInt) ip.insert(0, static_cast<size_t>(minInt) - ip.size(), '0');
    if (grouping) ip = group(ip);
    // Writes the decimals at full length, then strips zeros down to minDec. 0.5 with "#.##" gets
    // "50", then "5", and with no forced integer digit the result is ".5".
    std::string fp = fracDigits(d, maxDec);
    while (static_cast<int>(fp.size()) > minDec && fp.back() == '0') fp.pop_back();
    std::string number = (signShown && d.neg && !d.isZero()) ? "-" : "";
    number += ip;
    if (!fp.empty()) number += "." + fp;

    // Literals before the first digit or point stay in front, the rest follow the number.
    int coreStart = firstDigit;
    // In a format such as ".00" the point comes before the first digit placeholder, so the number
    // starts there.
    if (pointAt >= 0 && (coreStart < 0 || pointAt < coreStart)) coreStart = pointAt;
    std::string out;
    bool numberPlaced = false;
    for (int i = 0; i < static_cast<int>(toks.size()); ++i) {
        const Tok& t = toks[static_cast<size_t>(i)];
        if (coreStart >= 0 && i >= coreStart && !numberPlaced) {
            out += number;
            numberPlaced = true;
        }
        if (t.kind == 'L') out += t.text;
        else if (t.kind == '%') out += '%';
    }
    if (!numberPlaced) {
        // A format without digit placeholders (all literals) shows only its literals.
        if (coreStart >= 0) out += number;
    }
    return out;
}

// Takes one letter in either case, followed by nothing or a count. Anything else returns false and
// is read as a custom pattern. The output parameters may be partly written by then, so use them
// only on true.
bool isStandard(std::string_view f, char& letter, int& count, bool& hasCount) {
    if (f.empty() || f.size() > 3) return false;
    char c = f[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    hasCount = f.size() > 1;
    if (hasCount && !parseCount(f.substr(1), count)) return false;
    letter = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    return letter == 'F' || letter == 'N' || letter == 'D' || letter == 'G' || letter == 'P';
}

std::string formatDec(const Dec& d, std::string_view f, int defaultPrecision, bool integral) {
    // NaN and the infinities have no digits to lay out, so they show their name whatever the
    // format.
    if (d.special) return d.text;
    char letter = 0;
    int count = 0;
    bool hasCount = false;
    // A precision of 1000 is beyond the length of a 64-bit integer, so integers are neither
    // rounded nor put in exponent form here.
    if (f.empty()) return general(d, integral ? 1000 : defaultPrecision);
    if (isStandard(f, letter, count, hasCount)) {
        switch (letter) {
            case 'F': return fixed(d, hasCount ? count : 2, false);
            case 'N': return fixed(d, hasCount ? count : 2, true);
            // A fractional value is rounded to a whole number first, and the count becomes the
            // least number of digits.
            case 'D': return fixed(d, 0, false, hasCount ? count : 1);
            case 'P': {
                Dec p = d;
                p.point += 2;
                return fixed(p, hasCount ? count : 2, false) + " %";
            }
            // "G0" counts as no precision given.
            case 'G': return general(d, hasCount && count > 0 ? count : (integral ? 1000 : defaultPrecision));
            default: break;
        }
    }
    return custom(d, f, defaultPrecision);
}

}  // namespace

std::string KitFormat::number(double v, std::string_view f) { return formatDec(fromFloating(v, 15), f, 15, false); }
// Stays in float with 7 digits on purpose: 0.1f widened to double and shown with 15 would read
// 0.100000001490116.
std::string KitFormat::number(float v, std::string_view f) { return formatDec(fromFloating(v, 7), f, 7, false); }
std::string KitFormat::number(int64_t v, std::string_view f) { return formatDec(fromInt(v), f, 19, true); }
std::string KitFormat::number(uint64_t v, std::string_view f) { return formatDec(fromMagnitude(v, false), f, 20, true); }

// Booleans and strings ignore the format; the other types reach the number() overload of exactly
// their type.
std::string KitFormat::format(const Arg& a, std::string_view f) {
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) return v ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>) return v;
            else return number(v, f);
        },
        a);
}

std::string KitFormat::composite(std::string_view p, std::initializer_list<Arg> args) {
    std::string out;
    out.reserve(p.size() + 8);
    const Arg* argv = args.begin();
    const size_t argc = args.size();
    for (size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        // Doubled braces are tested before an item is looked for, otherwise "{{" would be taken as
        // its start.
        if (c == '{' && i + 1 < p.size() && p[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < p.size() && p[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        size_t close = p.find('}', i + 1);
        // Without a closing brace the rest of the pattern is copied and the scan ends.
        if (close == std::string_view::npos) {
            out += p.substr(i);
            break;
        }
        std::string_view item = p.substr(i + 1, close - i - 1);
        std::string_view fmt;
        // The format is split off before the comma is searched, so that the comma in "{0:#,0}"
        // stays part of the format and is not taken for a width.
        if (size_t colon = item.find(':'); colon != std::string_view::npos) {
            fmt = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int width = 0;
        if (size_t comma = item.find(','); comma != std::string_view::npos) {
            std::string_view w = item.substr(comma + 1);
            while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
            // A width that does not parse leaves 0, which means no padding.
            std::from_chars(w.data(), w.data() + w.size(), width);
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        size_t index = 0;
        auto r = std::from_chars(item.data(), item.data() + item.size(), index);
        // The index must be a whole number below the argument count. Otherwise the item is copied
        // with its braces, and scanning goes on after it.
        if (r.ec != std::errc() || r.ptr != item.data() + item.size() || index >= argc) {
            out += p.substr(i, close - i + 1);
            i = close;
            continue;
        }
        std::string text = format(argv[index], fmt);
        // A positive width aligns right and a negative one left: 7 with "{0,-4}" gives "7" and
        // three spaces. The width is measured in bytes, and longer text is not cut.
        size_t w = static_cast<size_t>(std::abs(width));
        if (text.size() < w) {
            if (width > 0) text.insert(0, w - text.size(), ' ');
            else text.append(w - text.size(), ' ');
        }
        out += text;
        i = close;
    }
    return out;
}

}  // namespace Kit
