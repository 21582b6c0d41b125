/*
 * Paints the settings' pictures into square textures, each shape over the ones before it, and
 * wraps them as named sprites.
 */
#include "shell/settings/QSettingsArt.h"

#include "engine/render/Painter.h"
#include "shell/ui/QShellLayout.h"

using namespace engine;
using P = QShellPalette;

namespace {

void paintBell(Painter& p, float s, Color c) {
    const float m = s / 2;
    // The dome's radius of 0.26 around the middle spans 0.24 to 0.76 of the side, just the width
    // of the body below, so their edges meet without a step.
    p.circle({m, s * 0.45f}, s * 0.26f, c);
    p.roundedRect({s * 0.24f, s * 0.45f, s * 0.52f, s * 0.25f}, 0, c);
    p.roundedRect({s * 0.15f, s * 0.66f, s * 0.7f, s * 0.08f}, s * 0.04f, c);
    p.circle({m, s * 0.8f}, s * 0.07f, c);
}

SpritePtr bell(bool withDot, const char* name) {
    constexpr int n = 128;
    auto t = std::make_shared<Texture>(n, n);
    Painter p(*t);
    paintBell(p, n, P::ink);
    if (withDot) {
        // The wider white disc goes first and leaves a rim of 0.06 of the side, about 8 pixels,
        // between the dot and the bell.
        p.circle({n * 0.74f, n * 0.27f}, n * 0.23f, P::white);
        p.circle({n * 0.74f, n * 0.27f}, n * 0.17f, P::danger);
    }
    return Sprite::create(t, name);
}

} // namespace

std::array<SpritePtr, 2> QSettingsArt::bellSprites() {
    return {bell(false, "BellAllRead"), bell(true, "BellUnread")};
}

SpritePtr QSettingsArt::confirmation() {
    constexpr int n = 256;
    const float c = n / 2.0f;
    auto t = std::make_shared<Texture>(n, n);
    Painter p(*t);
    p.circle({c, c}, c - 4, P::success);
    p.ring({c, c}, c - 18, 8, Color::rgba8(255, 255, 255, 90));
    // Both strokes share the point (0.44, 0.68), which joins them into one tick.
    p.line({n * 0.28f, n * 0.52f}, {n * 0.44f, n * 0.68f}, 22, P::white);
    p.line({n * 0.44f, n * 0.68f}, {n * 0.74f, n * 0.36f}, 22, P::white);
    return Sprite::create(t, "SavedConfirmation");
}
