/*
 * Turns tagged text into runs of uniform style in a single left-to-right pass. Characters gather
 * in a buffer that is flushed into a run before the style changes, while a list of open tags
 * allows closing them out of order. Malformed or unknown tags are not errors: they stay in the
 * output as literal text. Colours and numbers go through small helpers that reject partial
 * matches.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>

namespace engine {
namespace {

// An empty optional means the text's own default. The size tag sets either size or sizeScale and
// clears the other.
struct Style {
    bool bold = false, italic = false, underline = false;
    std::optional<Color> color;
    std::optional<float> size, sizeScale;
    bool operator==(const Style& o) const {
        return bold == o.bold && italic == o.italic && underline == o.underline && color == o.color && size == o.size &&
               sizeScale == o.sizeScale;
    }
};

std::string lower(std::string s) {
    // The cast matters: passing a negative char to tolower is undefined, and UTF-8 bytes can be
    // negative.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

int hexv(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool parseNumber(const std::string& s, float& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole string must be consumed, so "12px" is refused instead of being read as 12.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::string trimQuotes(std::string s) {
    // Only a matching pair is removed; a lone or mismatched quote stays.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
    return s;
}

} // namespace

std::optional<Color> RichText::parseColor(const std::string& in) {
    std::string s = trimQuotes(in);
    if (!s.empty() && s[0] == '#') {
        std::string h = s.substr(1);
        // Checked up front, as the lambdas below would compute with -1 for a bad digit.
        for (char c : h)
            if (hexv(c) < 0) return std::nullopt;
        auto b2 = [&](size_t i) { return (hexv(h[i]) * 16 + hexv(h[i + 1])) / 255.0f; };
        // One digit is doubled, as 17 times the digit: "#f80" gives 255, 136 and 0, the same as
        // "#ff8800". Forms without an alpha digit are opaque.
        auto b1 = [&](size_t i) { return hexv(h[i]) * 17 / 255.0f; };
        if (h.size() == 3) return Color{b1(0), b1(1), b1(2), 1};
        if (h.size() == 4) return Color{b1(0), b1(1), b1(2), b1(3)};
        if (h.size() == 6) return Color{b2(0), b2(2), b2(4), 1};
        if (h.size() == 8) return Color{b2(0), b2(2), b2(4), b2(6)};
        return std::nullopt;
    }
    std::string n = lower(s);
    if (n == "red") return Color{1, 0, 0, 1};
    if (n == "green") return Color{0, 1, 0, 1};
    if (n == "blue") return Color{0, 0, 1, 1};
    if (n == "white") return Color{1, 1, 1, 1};
    if (n == "black") return Color{0, 0, 0, 1};
    if (n == "yellow") return Color{1, 0.92f, 0.016f, 1};
    if (n == "orange") return Color{1, 0.5f, 0, 1};
    if (n == "purple") return Color{0.63f, 0.13f, 0.94f, 1};
    if (n == "grey" || n == "gray") return Color{0.5f, 0.5f, 0.5f, 1};
    return std::nullopt;
}

std::vector<TextRun> RichText::plain(const std::string& s) {
    std::vector<TextRun> out;
    if (!s.empty()) {
        TextRun r;
        r.text = s;
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<TextRun> RichText::parse(const std::string& s) {
    std::vector<TextRun> out;
    // The bottom entry is the default style and never leaves, so back() is valid at any time.
    // Above it there is one entry per open tag.
    std::vector<Style> stack{Style{}};
    // Each opened tag remembers its kind and what it sets, so that a closing tag removes the
    // innermost tag of its kind and the styles are rebuilt from the tags still open.
    struct OpenTag {
        std::string kind;
        Style set;  // the style the tag applied (only its own field is taken)
    };
    std::vector<OpenTag> open;
    auto applyTag = [](Style& acc, const OpenTag& t) {
        if (t.kind == "b") acc.bold = true;
        else if (t.kind == "i") acc.italic = true;
        else if (t.kind == "u") acc.underline = true;
        else if (t.kind == "color") acc.color = t.set.color;
        else if (t.kind == "size") {
            acc.size = t.set.size;
            acc.sizeScale = t.set.sizeScale;
        }
    };
    std::string buf;
    auto flush = [&] {
        if (buf.empty()) return;
        const Style& st = stack.back();
        // Text whose style equals that of the previous run is appended to it, so "a<b></b>c"
        // yields one run "ac". A sprite in between keeps the runs apart.
        if (!out.empty() && !out.back().isSprite()) {
            TextRun& last = out.back();
            Style ls{last.bold, last.italic, last.underline, last.color, last.size, last.sizeScale};
            if (ls == st) {
                last.text += buf;
                buf.clear();
                return;
            }
        }
        TextRun r;
        r.text = buf;
        r.bold = st.bold;
        r.italic = st.italic;
        r.underline = st.underline;
        r.color = st.color;
        r.size = st.size;
        r.sizeScale = st.sizeScale;
        out.push_back(std::move(r));
        buf.clear();
    };
    // Replays the remaining tags in order from the default style. In "<b><i>x</b>y" the y stays
    // italic, and in nested colours closing one brings back the outer colour. Returns false if no
    // tag of the kind is open.
    auto pop = [&](const std::string& kind) {
        for (size_t k = open.size(); k-- > 0;) {
            if (open[k].kind == kind) {
                open.erase(open.begin() + static_cast<long>(k));
                Style acc;
                stack = {acc};
                for (auto& t : open) {
                    applyTag(acc, t);
                    stack.push_back(acc);
                }
                return true;
            }
        }
        return false;
    };
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '<') {
            buf += s[i++];
            continue;
        }
        size_t close = s.find('>', i);
        if (close == std::string::npos) {
            // With no closing bracket ahead, the rest is plain text.
            buf += s.substr(i);
            break;
        }
        std::string tag = s.substr(i + 1, close - i - 1);
        std::string lt = lower(tag);
        bool handled = true;
        Style next = stack.back();
        if (lt == "b") { next.bold = true; flush(); stack.push_back(next); open.push_back({"b", next}); }
        else if (lt == "i") { next.italic = true; flush(); stack.push_back(next); open.push_back({"i", next}); }
        else if (lt == "u") { next.underline = true; flush(); stack.push_back(next); open.push_back({"u", next}); }
        else if (lt == "br") { buf += '\n'; }
        else if (lt == "/b" || lt == "/i" || lt == "/u" || lt == "/color" || lt == "/size") {
            // Must come before pop, since the buffered text belongs to the style being closed.
            flush();
            if (!pop(lt.substr(1))) handled = false;
        } else if (lt.rfind("color=", 0) == 0) {
            // Cut from the original tag; lowering keeps the length, so offsets found in one string
            // fit the other.
            auto c = parseColor(tag.substr(6));
            if (c) { next.color = *c; flush(); stack.push_back(next); open.push_back({"color", next}); }
            else handled = false;
        } else if (lt.rfind("size=", 0) == 0) {
            std::string v = trimQuotes(tag.substr(5));
            float f = 0;
            if (!v.empty() && v.back() == '%' && parseNumber(v.substr(0, v.size() - 1), f) && f > 0) {
                // A nested percentage replaces the outer one instead of multiplying: 50% inside
                // 50% is still 0.5.
                next.sizeScale = f / 100.0f;
                next.size.reset();
            } else if (parseNumber(v, f) && f > 0) {
                next.size = f;
                next.sizeScale.reset();
            } else {
                handled = false;
            }
            if (handled) { flush(); stack.push_back(next); open.push_back({"size", next}); }
        } else if (lt.rfind("sprite", 0) == 0) {
            // <sprite=3>, <sprite=3 tint>, <sprite=3 tint=1>, <sprite name="x">
            std::string rest = tag.substr(6);
            TextRun r;
            size_t p = 0;
            if (!rest.empty() && rest[0] == '=') {
                size_t e = rest.find(' ');
                std::string num = rest.substr(1, e == std::string::npos ? std::string::npos : e - 1);
                float f = 0;
                // Fractions are cut off, so 3.7 selects index 3.
                if (parseNumber(trimQuotes(num), f) && f >= 0) r.spriteIndex = static_cast<int>(f);
                else handled = false;
                p = e == std::string::npos ? rest.size() : e;
            }
            std::string attrs = lower(rest.substr(p));
            size_t np = attrs.find("name=");
            if (np != std::string::npos) {
                // Searched in lower case but read from the original, which keeps the name's
                // capitals.
                std::string raw = rest.substr(p + np + 5);
                // For a quoted name the search for the ending space starts at the closing quote,
                // so "big star" keeps its space.
                size_t e = raw.find(' ', raw[0] == '"' ? raw.find('"', 1) : 0);
                r.spriteName = trimQuotes(raw.substr(0, e));
                // A name makes the tag valid even if its index could not be read.
                handled = true;
            }
            if (attrs.find("tint") != std::string::npos && attrs.find("tint=0") == std::string::npos) r.spriteTint = true;
            if (handled && r.isSprite()) {
                // Earlier text must be emitted first to keep the order. The sprite takes the
                // current colour and size but opens no tag.
                flush();
                const Style& st = stack.back();
                r.color = st.color;
                r.size = st.size;
                r.sizeScale = st.sizeScale;
                out.push_back(std::move(r));
            } else {
                handled = false;
            }
        } else {
            handled = false;
        }
        // Copied with its brackets, so "<foo>" appears as typed.
        if (!handled) buf += s.substr(i, close - i + 1);
        i = close + 1;
    }
    flush();
    return out;
}

std::string RichText::stripTags(const std::string& s) {
    std::string out;
    // Tags that parse leaves as literal text remain here too, and a br tag becomes a line break.
    for (auto& r : parse(s)) out += r.text;
    return out;
}

} // namespace engine
