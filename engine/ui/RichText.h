#pragma once
// The rich-text subset labels understand: <b>, <i>, <u>, <color=#RGB|#RGBA|#RRGGBB|#RRGGBBAA|name>,
// <size=N> (or N%), <sprite=N>, <sprite=N tint>, <sprite name="x">, and <br>; closing tags pop.
// Anything else, malformed tags included, stays as literal text.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextRun {
    std::string text;  // UTF-8; empty for a sprite run
    bool bold = false, italic = false, underline = false;
    std::optional<Color> color;
    std::optional<float> size;      // absolute size
    std::optional<float> sizeScale; // relative size (percent / 100)
    int spriteIndex = -1;           // inline sprite by index
    std::string spriteName;         // or by name
    bool spriteTint = false;        // tinted by the run's colour
    bool isSprite() const { return spriteIndex >= 0 || !spriteName.empty(); }
};

class RichText {
public:
    // Splits a string into styled runs (adjacent runs of the same style are merged).
    static std::vector<TextRun> parse(const std::string& s);
    // One plain run of the whole string (text from outside: tags shown as they are).
    static std::vector<TextRun> plain(const std::string& s);
    // "#FFF", "#FFFF", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...).
    static std::optional<Color> parseColor(const std::string& s);
    // The text with every understood tag removed.
    static std::string stripTags(const std::string& s);
};

} // namespace engine
