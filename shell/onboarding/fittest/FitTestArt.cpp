/*
 * Draws the test's pictures and gets its two sounds from the procedural sound generator. Each
 * getter keeps its result or its cache in a function-local static, so nothing is made before the
 * first call. The badge helper draws the tick and the cross from line strokes, while the tile
 * draws its own pattern from a fixed seed. Fit_Shape picks a feedback picture and its sound with
 * one index, so the two feedback arrays must keep the same order.
 */
#include "shell/onboarding/fittest/FitTestArt.h"

#include "engine/audio/ProceduralSound.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteFactory.h"

using namespace engine;

namespace {

constexpr int kShapePixels = 256;
const Color kTileColor = Color::rgba8(30, 34, 70);

// A round badge with a white outline and a mark drawn by the given lines.
SpritePtr badge(const char* name, Color fill, std::initializer_list<std::array<Vec2, 2>> strokes) {
    constexpr int d = 160;
    auto t = std::make_shared<Texture>(d, d);
    Painter p(*t);
    const float s = d;
    // The outline is what the smaller disc leaves uncovered: with s = 160 the radii are 79 and 70,
    // so 9 pixels of white remain.
    p.circle({s / 2, s / 2}, s / 2 - 1, Color::white());
    p.circle({s / 2, s / 2}, s / 2 - 10, fill);
    // Stroke ends are fractions of the side, so 0.44 lands at pixel 70.4; the stroke is 17.6
    // pixels wide.
    for (const auto& st : strokes) p.line(st[0] * s, st[1] * s, s * 0.11f, Color::white());
    return Sprite::create(t, name);
}

} // namespace

const std::vector<SpritePtr>& FitTestArt::shapeSprites() {
    static const std::vector<SpritePtr> sprites{
        SpriteFactory::circle(kShapePixels, Color::rgba8(255, 107, 107)),
        SpriteFactory::polygon(kShapePixels, 4, 45, Color::rgba8(77, 150, 255)),
        SpriteFactory::polygon(kShapePixels, 3, 0, Color::rgba8(255, 217, 61)),
        SpriteFactory::star(kShapePixels, 5, Color::rgba8(255, 159, 67)),
        SpriteFactory::polygon(kShapePixels, 6, 0, Color::rgba8(107, 203, 119)),
        SpriteFactory::polygon(kShapePixels, 5, 0, Color::rgba8(176, 120, 240)),
        SpriteFactory::polygon(kShapePixels, 4, 0, Color::rgba8(0, 206, 209)),
        SpriteFactory::icon("heart", kShapePixels, Color::rgba8(255, 112, 166)),
    };
    return sprites;
}

std::array<SpritePtr, 2> FitTestArt::feedbackSprites() {
    static SpriteCache cache;
    SpritePtr tick = cache.get("tick", [] {
        return badge("FitTick", Color::rgba8(46, 184, 92), {{Vec2{0.28f, 0.52f}, Vec2{0.44f, 0.68f}}, {Vec2{0.44f, 0.68f}, Vec2{0.73f, 0.34f}}});
    });
    SpritePtr cross = cache.get("cross", [] {
        return badge("FitCross", Color::rgba8(226, 64, 64), {{Vec2{0.33f, 0.33f}, Vec2{0.67f, 0.67f}}, {Vec2{0.67f, 0.33f}, Vec2{0.33f, 0.67f}}});
    });
    return {tick, cross};
}

std::array<std::shared_ptr<AudioClip>, 2> FitTestArt::feedbackSounds() {
    static const std::array<std::shared_ptr<AudioClip>, 2> sounds{ProceduralSound::make("fit_test_correct"),
                                                                   ProceduralSound::make("fit_test_wrong")};
    return sounds;
}

SpritePtr FitTestArt::backgroundTile() {
    static SpriteCache cache;
    return cache.get("tile", [] {
        constexpr int w = 270, h = 480;
        auto t = std::make_shared<Texture>(w, h);
        Painter p(*t);
        p.clear(kTileColor);
        // Faint rings and dots at fixed places, clear of the edges.
        uint32_t seed = 0x5EEDu;
        // A linear congruential step; the unsigned product wraps at 32 bits, which is well
        // defined. The top 24 bits, which a float holds exactly, become a fraction from 0 to just
        // under 1, so a fraction of 0.5 gives 10 for the range 4 to 16.
        auto next = [&seed](float lo, float hi) {
            seed = seed * 1664525u + 1013904223u;
            return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < 18; ++i) {
            const float r = next(4, 16);
            // The braces fix the order of the two calls, x before y, so the pattern comes out the
            // same on each run. With r = 10 the centre's x lies between 12 and 258.
            const Vec2 c{next(r + 2, w - r - 2), next(r + 2, h - r - 2)};
            const Color faint{1, 1, 1, next(0.04f, 0.10f)};
            if (i % 3 == 0) p.ring(c, r, 2.5f, faint);
            else p.circle(c, r * 0.5f, faint);
        }
        return Sprite::create(t, "FitTestTile");
    });
}
