/*
 * Opens DejaVu faces on demand and turns strings into cached white textures. get() is the one
 * place where a font is opened; metrics(), measure() and renderRun() go through it, and each copes
 * with a null font in its own way. Fonts and runs live in one shared State, so once get() marks it
 * failed, no later call tries a file again.
 */
#include "engine/render/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <tuple>
#include <filesystem>
#include <list>
#include <map>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct FontKey {
    int size;
    bool bold, italic;
    bool operator<(const FontKey& o) const { return std::tie(size, bold, italic) < std::tie(o.size, o.bold, o.italic); }
};

struct State {
    bool init = false;
    bool failed = false;
    std::map<FontKey, TTF_Font*> fonts;
    std::unordered_map<std::string, std::shared_ptr<Texture>> runs;
};
State& st() {
    static State s;
    return s;
}

// Tries the data root first, then the system font folder, and returns an empty path when neither
// has the file. The error_code overload keeps a failed lookup from throwing.
std::filesystem::path fontFile(bool bold) {
    const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::filesystem::path p = Assets::dataRoot() / "fonts" / name;
    std::error_code ec;
    if (std::filesystem::exists(p, ec)) return p;
    p = std::filesystem::path("/usr/share/fonts/truetype/dejavu") / name;
    if (std::filesystem::exists(p, ec)) return p;
    return {};
}

} // namespace

TTF_Font* Fonts::get(int size, FontStyle style) {
    auto& s = st();
    size = std::clamp(size, 1, 512);
    if (!s.init) {
        s.init = true;
        if (!TTF_WasInit() && TTF_Init() != 0) {
            Log::error(std::string("Fonts: TTF_Init failed: ") + TTF_GetError());
            s.failed = true;
        }
    }
    if (s.failed) return nullptr;
    FontKey k{size, style.bold, style.italic};
    auto it = s.fonts.find(k);
    if (it != s.fonts.end()) return it->second;
    std::filesystem::path file = fontFile(style.bold);
    TTF_Font* f = file.empty() ? nullptr : TTF_OpenFont(file.string().c_str(), size);
    // With no usable bold file, the regular face is opened again as a separate font, so the
    // synthetic bold does not touch the one cached for regular text.
    if (!f && style.bold) {
        file = fontFile(false);
        f = file.empty() ? nullptr : TTF_OpenFont(file.string().c_str(), size);
        if (f) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    }
    if (!f) {
        if (s.fonts.empty()) Log::error("Fonts: no font file found under " + (Assets::dataRoot() / "fonts").string());
        // Gives up for good only if nothing has ever opened; otherwise a missing style leaves the
        // others working.
        s.failed = s.fonts.empty();
        return nullptr;
    }
    // ORed in so that a synthetic bold set just above survives.
    if (style.italic) TTF_SetFontStyle(f, TTF_GetFontStyle(f) | TTF_STYLE_ITALIC);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    s.fonts[k] = f;
    return f;
}

bool Fonts::available() { return get(16) != nullptr; }

FontMetrics Fonts::metrics(int size, FontStyle style) {
    TTF_Font* f = get(size, style);
    // Rough numbers without a font: size 16 gives ascent 12, descent -4 and line skip 16.
    if (!f) return {size * 3 / 4, -size / 4, size};
    return {TTF_FontAscent(f), TTF_FontDescent(f), TTF_FontLineSkip(f)};
}

int Fonts::measure(const std::string& utf8, int size, FontStyle style) {
    if (utf8.empty()) return 0;
    TTF_Font* f = get(size, style);
    if (!f) return static_cast<int>(utf8.size()) * size / 2;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::shared_ptr<Texture> Fonts::renderRun(const std::string& utf8, int size, FontStyle style) {
    if (utf8.empty()) return nullptr;
    auto& s = st();
    std::string key;
    key.reserve(utf8.size() + 8);
    // Bold "Hi" at size 16 gets the key "16b-|Hi".
    key += std::to_string(size);
    key += style.bold ? 'b' : '-';
    key += style.italic ? 'i' : '-';
    key += '|';
    key += utf8;
    auto it = s.runs.find(key);
    if (it != s.runs.end()) return it->second;
    TTF_Font* f = get(size, style);
    if (!f) return nullptr;
    auto t = Texture::fromSurface(TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!t) return nullptr;
    s.runs.emplace(std::move(key), t);
    return t;
}

void Fonts::trimCache(size_t keep) {
    auto& s = st();
    if (s.runs.size() <= keep) return;
    for (auto it = s.runs.begin(); it != s.runs.end();) {
        // A use count of 1 means only the cache holds the run. All such runs go once the limit is
        // passed, so the count can drop below keep.
        if (it->second.use_count() == 1) it = s.runs.erase(it);
        else ++it;
    }
}

size_t Fonts::cachedRuns() { return st().runs.size(); }

} // namespace engine
