/*
 * Draws each alien as one layered picture, painted back to front: head ornaments, body and shirt,
 * head, eyes, mouth, spots and finally the arms. alienLook wraps the index, picks the colours and
 * gives scene::penSprite a name and a paint function. Coordinates are world units with y upwards
 * and x = 1.4 as the centre line; mirrored parts are placed by a sign s of -1 or 1. The order of
 * the layers matters, since later shapes hide parts of earlier ones.
 */
#include "games/common/booth/BoothAliens.h"

#include <string>
#include <utility>

#include "games/common/scene/Pen.h"

namespace games::booth {

using namespace engine;
using scene::Pen;

namespace {

Color rgb(int r, int g, int b) { return Color::rgba8(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)); }
// Scales the colour channels and keeps alpha; a factor below 1 darkens, so 0.72 turns 0.5 into
// 0.36.
Color shade(Color c, float f) { return Color{c.r * f, c.g * f, c.b * f, c.a}; }
Color tint(Color c, float f) { return Color::lerp(c, Color::white(), f); }
const Color kInk = rgb(44, 36, 52);

// look moves the pupil sideways by a quarter of the radius per unit: r = 0.36 and look = 0.3 shift
// it 0.027 to the right, a negative look to the left. The white glint moves with it. Within -1 to
// 1 the pupil stays inside the white.
void alienEye(const Pen& g, float x, float y, float r, float look) {
    g.circle(x, y, r, Color::white());
    g.circle(x + look * r * 0.25f, y - r * 0.1f, r * 0.55f, kInk);
    g.circle(x + look * r * 0.25f + r * 0.18f, y + r * 0.12f, r * 0.18f, Color::white());
}

} // namespace

SpritePtr alienLook(int look) {
    // The remainder keeps the sign of a negative number, so -1 % 6 is -1; adding 6 and reducing
    // again gives 5, a valid index for the colour arrays.
    look = ((look % kAlienLooks) + kAlienLooks) % kAlienLooks;
    static const Color skins[kAlienLooks] = {rgb(120, 204, 92), rgb(164, 110, 214), rgb(86, 156, 232),
                                                rgb(246, 152, 64), rgb(240, 124, 182), rgb(64, 192, 180)};
    static const Color shirts[kAlienLooks] = {rgb(250, 210, 80), rgb(90, 220, 200), rgb(250, 120, 100),
                                                 rgb(100, 120, 230), rgb(130, 210, 110), rgb(240, 90, 120)};
    const Color skin = skins[look], shirt = shirts[look];
    // The name carries the look number, so no two looks share a name, and the painting must depend
    // on the look alone. The captures are copies, so it does not rely on this call's locals.
    return scene::penSprite("Booth_Alien" + std::to_string(look), kAlienSize.x, kAlienSize.y, {0.5f, 0}, [look, skin, shirt](const Pen& g) {
        const Color dark = shade(skin, 0.72f);
        // Antennae, horns or ears behind the head.
        switch (look) {
        case 0:
            for (float s : {-1.0f, 1.0f}) {
                g.line(1.4f + s * 0.35f, 2.9f, 1.4f + s * 0.6f, 3.5f, 0.07f, dark);
                g.circle(1.4f + s * 0.6f, 3.52f, 0.13f, rgb(250, 230, 90));
            }
            break;
        case 1:
            g.line(1.4f, 3.1f, 1.5f, 3.55f, 0.08f, dark);
            g.circle(1.5f, 3.58f, 0.14f, rgb(250, 110, 160));
            break;
        case 2:
            // A tinted disc on a larger dark one makes a rimmed ear; the head, painted later,
            // covers its inner edge.
            for (float s : {-1.0f, 1.0f}) g.circle(1.4f + s * 1.0f, 2.55f, 0.28f, dark), g.circle(1.4f + s * 1.0f, 2.55f, 0.16f, tint(skin, 0.4f));
            break;
        case 3:
            for (float s : {-1.0f, 1.0f}) {
                // These stalks carry this look's large eyes, which is why its face gets only two
                // small dots further down.
                g.line(1.4f + s * 0.3f, 2.9f, 1.4f + s * 0.55f, 3.45f, 0.08f, dark);
                g.circle(1.4f + s * 0.55f, 3.45f, 0.18f, Color::white());
                g.circle(1.4f + s * 0.58f, 3.43f, 0.09f, kInk);
            }
            break;
        case 4:
            for (float s : {-1.0f, 1.0f})
                g.poly({{1.4f + s * 0.45f, 3.0f}, {1.4f + s * 0.8f, 3.05f}, {1.4f + s * 0.85f, 3.6f}}, rgb(250, 240, 220));
            break;
        // Look 5 has three spikes based at x = 1.0, 1.4 and 1.8; the outer tips lean outwards by
        // 0.05.
        default:
            for (float s : {-1.0f, 0.0f, 1.0f}) g.poly({{1.4f + s * 0.4f - 0.15f, 3.1f}, {1.4f + s * 0.4f + 0.15f, 3.1f}, {1.4f + s * 0.45f, 3.42f}}, dark);
            break;
        }
        // Body and shirt.
        g.rect(0.25f, 0.0f, 2.55f, 1.9f, dark, 0.6f);
        g.rect(0.3f, 0.0f, 2.5f, 1.85f, skin, 0.58f);
        g.rect(0.45f, 0.0f, 2.35f, 1.35f, shirt, 0.45f);
        g.poly({{1.1f, 1.35f}, {1.7f, 1.35f}, {1.4f, 0.95f}}, skin);
        g.circle(1.4f, 0.7f, 0.12f, shade(shirt, 0.75f));
        // Head.
        g.ellipse(1.4f, 2.42f, 1.1f, 0.98f, dark);
        g.ellipse(1.4f, 2.45f, 1.06f, 0.94f, skin);
        g.ellipse(1.05f, 2.9f, 0.3f, 0.14f, tint(skin, 0.35f));
        // Eyes.
        switch (look) {
        case 0: alienEye(g, 1.4f, 2.6f, 0.36f, 0.3f); break;
        case 1: alienEye(g, 0.95f, 2.55f, 0.22f, 0.3f), alienEye(g, 1.4f, 2.75f, 0.26f, 0.3f), alienEye(g, 1.85f, 2.55f, 0.22f, 0.3f); break;
        case 3: g.circle(1.1f, 2.55f, 0.08f, kInk), g.circle(1.7f, 2.55f, 0.08f, kInk); break;
        case 4: alienEye(g, 1.4f, 2.62f, 0.3f, -0.3f); break;
        // Serves looks 2 and 5.
        default: alienEye(g, 1.05f, 2.6f, 0.25f, 0.3f), alienEye(g, 1.75f, 2.6f, 0.25f, 0.3f); break;
        }
        // Cheeks and mouth.
        g.ellipse(0.7f, 2.15f, 0.14f, 0.08f, Color{1, 0.5f, 0.55f, 0.45f});
        g.ellipse(2.1f, 2.15f, 0.14f, 0.08f, Color{1, 0.5f, 0.55f, 0.45f});
        if (look == 5) {
            g.ellipse(1.4f, 1.95f, 0.4f, 0.2f, kInk);
            for (float x : {1.2f, 1.4f, 1.6f}) g.poly({{x - 0.07f, 2.12f}, {x + 0.07f, 2.12f}, {x, 1.99f}}, Color::white());
        } else {
            g.arc(1.4f, 2.2f, 0.3f, 0.07f, 205, 335, kInk);
        }
        if (look == 2)
            for (auto [x, y] : {std::pair{0.8f, 3.0f}, {1.9f, 3.05f}, {2.2f, 2.6f}}) g.circle(x, y, 0.07f, dark);
        // Arms resting on the counter.
        for (float s : {-1.0f, 1.0f}) g.ellipse(1.4f + s * 1.05f, 0.35f, 0.28f, 0.22f, skin);
    });
}

} // namespace games::booth
