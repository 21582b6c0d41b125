#pragma once
// Lays out styled runs in pixels: words measured with the font, greedy line breaks within a
// width, alignment per line, and one rendered texture per same-style stretch of a line.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextSegment {
    TexturePtr texture;          // glyphs (white) or an inline sprite's texture
    SpritePtr sprite;            // inline sprite
    float x = 0, y = 0, w = 0, h = 0;  // pixels from the layout's top-left, y down
    std::optional<Color> color;  // from a colour tag
    bool underline = false;
    float underlineY = 0, underlineH = 1;
    bool tint = true;            // sprites: tinted by the colour
    bool isSprite = false;
};

struct TextLayoutResult {
    std::vector<TextSegment> segments;
    float width = 0, height = 0;  // pixels
    int lines = 0;
};

struct TextLayoutOptions {
    int pixelSize = 14;
    bool bold = false, italic = false;
    float maxWidth = -1;  // pixels; < 0: no wrapping
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float boxWidth = 0;   // for horizontal alignment
    float pixelScale = 1; // pixels per unit (for absolute run sizes)
    const std::vector<SpritePtr>* sprites = nullptr;
};

class TextLayout {
public:
    static TextLayoutResult layout(const std::vector<TextRun>& runs, const TextLayoutOptions& o, bool render = true);
};

} // namespace engine
