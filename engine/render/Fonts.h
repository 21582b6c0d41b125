#pragma once
// The shipped DejaVu fonts through SDL2_ttf, opened once per pixel size and style, and a
// cache of rendered text runs (white, tinted when drawn) so labels never re-render per frame.
#include <memory>
#include <string>

#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool operator==(const FontStyle&) const = default;
};

struct FontMetrics {
    int ascent = 0, descent = 0, lineSkip = 0;  // pixels (descent negative)
};

class Fonts {
public:
    // nullptr when no font file can be opened (a log line says why, once).
    static TTF_Font* get(int pixelSize, FontStyle style = {});
    static FontMetrics metrics(int pixelSize, FontStyle style = {});
    // Width of a UTF-8 run in pixels.
    static int measure(const std::string& utf8, int pixelSize, FontStyle style = {});
    // A white run of text (alpha from the glyph coverage); cached by text, size and style.
    static std::shared_ptr<Texture> renderRun(const std::string& utf8, int pixelSize, FontStyle style = {});
    // Forget cached runs nobody holds (called by the render pipeline now and then).
    static void trimCache(size_t keep = 4096);
    static size_t cachedRuns();
    static bool available();
};

} // namespace engine
