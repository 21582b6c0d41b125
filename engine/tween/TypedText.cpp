/*
 * Builds the string a typing tween shows at a given progress. Text is cut into units, each a whole
 * tag or one character, flagged by whether it counts towards the length. The constructor cuts and
 * counts the end text, setStart() cuts the start text, and at() joins units of both without
 * changing the object, so progress may jump or run backwards.
 */
#include "engine/tween/TypedText.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Utf8.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// The prefix must be lowercase, since just the text's side is folded; at must not exceed s.size(),
// or the unsigned subtraction wraps.
bool startsWith(const std::string& s, size_t at, const char* prefix) {
    size_t n = std::char_traits<char>::length(prefix);
    if (s.size() - at < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[at + i])) != prefix[i]) return false;
    return true;
}

} // namespace

TypedText::TypedText(std::string end, bool richText, ScrambleMode mode, std::string customChars)
    : rich_(richText), mode_(mode) {
    end_ = split(end, richText);
    for (auto& u : end_)
        if (u.visible) ++visible_;
    switch (mode) {
    case ScrambleMode::None: break;
    case ScrambleMode::Uppercase: chars_ = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"; break;
    case ScrambleMode::Lowercase: chars_ = "abcdefghijklmnopqrstuvwxyz"; break;
    case ScrambleMode::Numerals: chars_ = "0123456789"; break;
    case ScrambleMode::All: chars_ = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"; break;
    case ScrambleMode::Custom: chars_ = std::move(customChars); break;
    }
    // An empty custom set falls back to no scrambling, so at() can index chars_ without checking
    // it.
    if (mode != ScrambleMode::None && chars_.empty()) mode_ = ScrambleMode::None;
}

std::vector<TypedText::Unit> TypedText::split(const std::string& s, bool rich) {
    std::vector<Unit> out;
    size_t i = 0;
    while (i < s.size()) {
        if (rich && s[i] == '<') {
            size_t close = s.find('>', i + 1);
            size_t reopen = s.find('<', i + 1);
            // A tag needs its '>' before another '<' and something in between; otherwise, as in "1
            // < 2", the '<' becomes a plain visible character.
            if (close != std::string::npos && (reopen == std::string::npos || reopen > close) && close > i + 1) {
                // An inline sprite shows as one character; other tags take no room.
                bool sprite = startsWith(s, i + 1, "sprite");
                out.push_back({s.substr(i, close - i + 1), sprite});
                i = close + 1;
                continue;
            }
        }
        size_t n = std::min(Utf8::sequenceLength(static_cast<unsigned char>(s[i])), s.size() - i);
        out.push_back({s.substr(i, n), true});
        i += n;
    }
    return out;
}

void TypedText::setStart(const std::string& start) { start_ = split(start, rich_); }

std::string TypedText::at(float t) const {
    // The small addend keeps a product that rounding left just under a whole number from losing a
    // character. With 5 visible characters, t = 0.5 gives 2.5, so 2 are typed.
    int n = static_cast<int>(std::floor(std::clamp(t, 0.0f, 1.0f) * static_cast<float>(visible_) + 1e-4f));
    n = std::clamp(n, 0, visible_);
    std::string out;
    int typed = 0;
    // Typed characters, with every tag up to the next untyped character (so closing tags
    // right after the typed part are kept).
    for (const Unit& u : end_) {
        if (u.visible) {
            if (typed == n) break;
            ++typed;
        }
        out += u.text;
    }
    // Drops what is left of a longer start text once typing is complete.
    if (n >= visible_) return out;
    if (mode_ != ScrambleMode::None) {
        for (int i = n; i < visible_; ++i)
            out += chars_[static_cast<size_t>(Random::range(0, static_cast<int>(chars_.size())))];
        return out;
    }
    // The rest of the start text, past as many characters as are typed.
    int skipped = 0;
    // With start "abcd" and one character typed, "a" is skipped and "bcd" follows the typed part.
    for (const Unit& u : start_) {
        if (u.visible && skipped < n) {
            ++skipped;
            continue;
        }
        if (skipped < n) continue;  // tags among the replaced characters
        out += u.text;
    }
    return out;
}

} // namespace engine
