/*
 * Paints the game's sprites from plain shapes, each through paintedSprite with its own key, a
 * pixel size and a painting function. Positions and most sizes are fractions of the width and
 * height handed to that function, so a picture keeps its layout if its size changes, while line
 * widths are mostly fixed numbers. Later shapes cover earlier ones, so the order of the calls is
 * part of each picture. White shapes take the tint of the image that shows them, and translucent
 * black strokes on them darken whatever tint is chosen.
 */
#include "games/Electro_Birds/Q57_Art.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/render/Painter.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;

namespace {

using games::scene::ellipsePoints;

// Builds one cloud round c from four overlapping discs and a rounded bar that flattens the
// underside. Everything scales with s: the bar runs from 1.4 s left of c to 1.4 s right of it.
// With a translucent colour the overlaps come out denser than the rest.
void cloud(Painter& p, Vec2 c, float s, Color col) {
    p.circle({c.x - s * 0.9f, c.y + s * 0.15f}, s * 0.55f, col);
    p.circle({c.x + s * 0.9f, c.y + s * 0.2f}, s * 0.5f, col);
    p.circle({c.x - s * 0.2f, c.y - s * 0.25f}, s * 0.75f, col);
    p.circle({c.x + s * 0.45f, c.y - s * 0.1f}, s * 0.6f, col);
    p.roundedRect({c.x - s * 1.4f, c.y, s * 2.8f, s * 0.65f}, s * 0.32f, col);
}

// The colours of one sky; moon also switches on the crescent and the stars, and sun then holds the
// moon's colour.
struct SkyLook {
    Color top, bottom, cloud, hillsFar, hillsNear, sun;
    bool moon;
};

} // namespace

// All variants share one drawing routine and differ by their row in looks and by the height of the
// sun. The table is static, so the row that the painting function refers to outlives the call.
SpritePtr Q57_Art::sky(int variant) {
    static const std::array<SkyLook, 3> looks{{
        {Color::rgba8(62, 140, 222), Color::rgba8(178, 222, 250), Color(1, 1, 1, 0.9f), Color::rgba8(120, 170, 150),
         Color::rgba8(78, 138, 96), Color::rgba8(255, 236, 150), false},
        {Color::rgba8(92, 76, 160), Color::rgba8(255, 168, 112), Color::rgba8(255, 214, 200, 230), Color::rgba8(150, 96, 120),
         Color::rgba8(96, 60, 92), Color::rgba8(255, 206, 120), false},
        {Color::rgba8(18, 24, 64), Color::rgba8(88, 80, 150), Color::rgba8(170, 170, 220, 150), Color::rgba8(52, 50, 96),
         Color::rgba8(30, 30, 62), Color::rgba8(240, 240, 220), true},
    }};
    // Brings any number into 0..2: negative values give 0, and larger ones wrap round, so 3 gives
    // 0 and 5 gives 2. The negative test is needed because % keeps the sign in C++ and -1 would
    // index outside the table.
    const int v = variant < 0 ? 0 : variant % 3;
    const SkyLook& k = looks[static_cast<size_t>(v)];
    // The wrapped number is part of the key, so variants 1 and 4 share one name and the three
    // skies keep separate ones.
    return games::scene::paintedSprite("Q57Sky" + std::to_string(v), 480, 640, [&](Painter& p, float w, float h) {
        p.gradient(k.top, k.bottom);
        // Sun or moon.
        const Vec2 sunAt{w * 0.7f, h * (v == 1 ? 0.62f : 0.16f)};
        // The wide, faint disc goes first as a glow, and the solid one covers its middle.
        p.circle(sunAt, w * 0.12f, Color(k.sun.r, k.sun.g, k.sun.b, 0.35f));
        p.circle(sunAt, w * 0.08f, k.sun);
        if (k.moon) {
            // A disc in the upper sky colour, shifted right and up, covers part of the moon and
            // leaves a crescent at the lower left. It relies on the moon standing high, where the
            // gradient is still close to k.top.
            p.circle({sunAt.x + w * 0.035f, sunAt.y - w * 0.02f}, w * 0.07f, k.top);
            // Scatters 40 stars without random numbers, so the picture is the same each time. The
            // steps wrap at the width and at 60% of the height: on a 480 x 640 picture star 9 gets
            // x = 483.3 - 480 = 3.3 and y = 281.7. Every third star is larger.
            for (int i = 0; i < 40; ++i) {
                const float x = std::fmod(static_cast<float>(i) * 53.7f, w);
                const float y = std::fmod(static_cast<float>(i) * 31.3f, h * 0.6f);
                p.circle({x, y}, (i % 3 == 0) ? 1.3f : 0.8f, Color(1, 1, 1, 0.8f));
            }
        }
        // Clouds.
        cloud(p, {w * 0.25f, h * 0.12f}, w * 0.09f, k.cloud);
        cloud(p, {w * 0.62f, h * 0.3f}, w * 0.07f, k.cloud);
        cloud(p, {w * 0.18f, h * 0.47f}, w * 0.06f, k.cloud);
        cloud(p, {w * 0.8f, h * 0.55f}, w * 0.08f, k.cloud);
        // Far and near hills along the bottom.
        for (int i = 0; i < 5; ++i) {
            // Centres run from -0.05 to 1.07 of the width, 0.28 apart. Each hill reaches 0.24 to
            // either side, so neighbours overlap and the row runs past both edges without a gap.
            const float x = w * (static_cast<float>(i) * 0.28f - 0.05f);
            p.convex(ellipsePoints({x, h * 0.95f}, w * 0.24f, h * 0.09f), k.hillsFar);
        }
        // Drawn after the far hills to stand in front of them. Their tops reach 0.93 of the height
        // and the far ones 0.86, so a strip of the far ridge stays visible above them.
        for (int i = 0; i < 4; ++i) {
            const float x = w * (static_cast<float>(i) * 0.36f + 0.1f);
            p.convex(ellipsePoints({x, h * 1.0f}, w * 0.26f, h * 0.07f), k.hillsNear);
        }
    });
}

SpritePtr Q57_Art::birdBody() {
    return games::scene::paintedSprite("Q57Body", 128, 128, [](Painter& p, float w, float h) {
        p.circle({w * 0.5f, h * 0.5f}, w * 0.48f, Color::white());
        // A soft belly and a darker back as shading.
        p.circle({w * 0.56f, h * 0.64f}, w * 0.3f, Color(1, 1, 1, 0.55f));
        // The shading is translucent black instead of a colour, so it suits any tint of the body.
        p.arc({w * 0.5f, h * 0.5f}, w * 0.44f, w * 0.07f, 40, 150, Color(0, 0, 0, 0.18f));
    });
}

SpritePtr Q57_Art::wing() {
    return games::scene::paintedSprite("Q57Wing", 128, 64, [](Painter& p, float w, float h) {
        p.convex(ellipsePoints({w * 0.5f, h * 0.5f}, w * 0.47f, h * 0.42f), Color::white());
        // Three slanted feather strokes, 0.18 of the width apart, each leaning left towards its
        // lower end.
        for (int i = 0; i < 3; ++i)
            p.line({w * (0.3f + 0.18f * static_cast<float>(i)), h * 0.25f}, {w * (0.22f + 0.18f * static_cast<float>(i)), h * 0.75f},
                   2.5f, Color(0, 0, 0, 0.25f));
    });
}

SpritePtr Q57_Art::tail() {
    return games::scene::paintedSprite("Q57Tail", 64, 64, [](Painter& p, float w, float h) {
        p.convex({{w * 0.95f, h * 0.45f}, {w * 0.05f, h * 0.1f}, {w * 0.15f, h * 0.5f}, {w * 0.05f, h * 0.9f}}, Color::white());
    });
}

// The pupil and its glint sit right of the centre, so the eye looks the way the bird faces;
// Q57_Bird mirrors the whole bird when it flies left.
SpritePtr Q57_Art::eye() {
    return games::scene::paintedSprite("Q57Eye", 64, 64, [](Painter& p, float w, float h) {
        p.circle({w * 0.5f, h * 0.5f}, w * 0.46f, Color::white());
        p.circle({w * 0.58f, h * 0.5f}, w * 0.26f, Color::rgba8(20, 20, 28));
        p.circle({w * 0.66f, h * 0.4f}, w * 0.09f, Color::white());
    });
}

SpritePtr Q57_Art::beak() {
    return games::scene::paintedSprite("Q57Beak", 64, 48, [](Painter& p, float w, float h) {
        // A triangle with its tip at the right edge, in line with the direction of the eye. The
        // mouth line stops at 0.7 of the width, short of the tip.
        p.convex({{w * 0.02f, h * 0.1f}, {w * 0.98f, h * 0.5f}, {w * 0.02f, h * 0.9f}}, Color::rgba8(255, 176, 40));
        p.line({w * 0.05f, h * 0.5f}, {w * 0.7f, h * 0.5f}, 2, Color::rgba8(190, 110, 20));
    });
}

SpritePtr Q57_Art::feet() {
    return games::scene::paintedSprite("Q57Feet", 64, 32, [](Painter& p, float w, float h) {
        const Color c = Color::rgba8(230, 140, 40);
        // Each pass draws one leg from the top edge and two toes from its lower end. The toes
        // spread 0.14 to each side, so the left foot ends at 0.46 and the right one starts at 0.54
        // of the width, and they stay apart.
        for (float x : {0.32f, 0.68f}) {
            p.line({w * x, 0}, {w * x, h * 0.75f}, 5, c);
            p.line({w * x, h * 0.75f}, {w * (x - 0.14f), h * 0.98f}, 4, c);
            p.line({w * x, h * 0.75f}, {w * (x + 0.14f), h * 0.98f}, 4, c);
        }
    });
}

SpritePtr Q57_Art::pole() {
    return games::scene::paintedSprite("Q57Pole", 32, 256, [](Painter& p, float w, float h) {
        p.gradient(Color::rgba8(120, 80, 48), Color::rgba8(84, 54, 32), false);
        // Six short grain marks spread down the wood. The last starts at 0.9 of the height and
        // ends at 0.98, still inside the picture.
        for (int i = 0; i < 6; ++i) {
            const float y = h * (0.1f + 0.16f * static_cast<float>(i));
            p.line({w * 0.3f, y}, {w * 0.34f, y + h * 0.08f}, 1.5f, Color(0, 0, 0, 0.25f));
        }
        p.line({w * 0.08f, 0}, {w * 0.08f, h}, 2, Color(1, 1, 1, 0.12f));
    });
}

SpritePtr Q57_Art::crossArm() {
    return games::scene::paintedSprite("Q57CrossArm", 128, 48, [](Painter& p, float w, float h) {
        p.roundedRect({0, h * 0.5f, w, h * 0.3f}, 3, Color::rgba8(96, 64, 40));
        for (float x : {0.14f, 0.86f}) {
            // Each insulator reaches down to 0.54 of the height while the arm starts at 0.5, so
            // they overlap and no gap shows between them.
            p.roundedRect({w * (x - 0.05f), h * 0.12f, w * 0.1f, h * 0.42f}, 4, Color::rgba8(120, 200, 190));
            p.circle({w * x, h * 0.14f}, w * 0.055f, Color::rgba8(150, 225, 215));
        }
    });
}

SpritePtr Q57_Art::lamp() {
    return games::scene::paintedSprite("Q57Lamp", 64, 64, [](Painter& p, float w, float h) {
        p.circle({w * 0.5f, h * 0.5f}, w * 0.44f, Color::white());
        p.circle({w * 0.38f, h * 0.36f}, w * 0.12f, Color(1, 1, 1, 0.9f));
    });
}

SpritePtr Q57_Art::lampHousing() {
    return games::scene::paintedSprite("Q57LampHousing", 64, 64, [](Painter& p, float w, float h) {
        // The housing's radius is 0.49 of the width and the lamp's 0.44, so a dark rim shows round
        // the lamp when both are displayed at the same size.
        p.circle({w * 0.5f, h * 0.5f}, w * 0.49f, Color::rgba8(40, 40, 46));
        p.ring({w * 0.5f, h * 0.5f}, w * 0.45f, w * 0.06f, Color::rgba8(120, 120, 130));
    });
}

SpritePtr Q57_Art::pulse() {
    return games::scene::paintedSprite("Q57Pulse", 128, 64, [](Painter& p, float w, float h) {
        // A corner radius of half the height makes the ends full half circles. The brighter inner
        // capsule follows the same rule with its own height, 0.64 h and 0.32 h, so change the two
        // numbers together.
        p.roundedRect({0, 0, w, h}, h * 0.5f, Color(1.0f, 0.9f, 0.2f, 0.45f));
        p.roundedRect({w * 0.08f, h * 0.18f, w * 0.84f, h * 0.64f}, h * 0.32f, Color(1.0f, 0.96f, 0.5f, 0.9f));
        const std::vector<Vec2> bolt{{w * 0.18f, h * 0.55f}, {w * 0.42f, h * 0.28f}, {w * 0.5f, h * 0.55f},
                                     {w * 0.66f, h * 0.3f},  {w * 0.82f, h * 0.45f}};
        // Joins each point to the next, four strokes for five points. Writing the test as i + 1 <
        // size avoids the unsigned underflow that size - 1 would have on an empty list.
        for (size_t i = 0; i + 1 < bolt.size(); ++i) p.line(bolt[i], bolt[i + 1], 5, Color::white());
    });
}

SpritePtr Q57_Art::spark() {
    return games::scene::paintedSprite("Q57Spark", 96, 96, [](Painter& p, float w, float h) {
        p.star({w * 0.5f, h * 0.5f}, w * 0.48f, w * 0.16f, 8, 0, Color(1.0f, 0.86f, 0.2f, 0.95f));
        // Eight points stand 45 degrees apart, so turning the smaller star by 22.5 sets its points
        // midway between those of the larger one.
        p.star({w * 0.5f, h * 0.5f}, w * 0.3f, w * 0.1f, 8, 22.5f, Color::white());
    });
}

SpritePtr Q57_Art::zap() {
    return games::scene::paintedSprite("Q57Zap", 128, 128, [](Painter& p, float w, float h) {
        const Vec2 c{w * 0.5f, h * 0.5f};
        p.ring(c, w * 0.42f, w * 0.05f, Color(1.0f, 0.95f, 0.3f, 0.7f));
        for (int i = 0; i < 8; ++i) {
            // Spaces eight bolts evenly round the circle, an eighth of a turn apart, with 0.2
            // radians added so that none lies exactly along an axis.
            const float a = static_cast<float>(i) / 8.0f * 2.0f * kPi + 0.2f;
            const Vec2 d{std::cos(a), std::sin(a)};
            // n is d turned by a quarter circle. Stepping along d moves outwards and stepping
            // along n moves sideways, which gives each bolt its kink to one side and then to the
            // other. At a width of 128 the outer end lies 62.7 from the centre, just inside the
            // edge at 64.
            const Vec2 n{-d.y, d.x};
            const Vec2 a0 = c + d * (w * 0.3f);
            const Vec2 a1 = c + d * (w * 0.38f) + n * (w * 0.04f);
            const Vec2 a2 = c + d * (w * 0.42f) - n * (w * 0.03f);
            const Vec2 a3 = c + d * (w * 0.49f);
            p.line(a0, a1, 4, Color::white());
            p.line(a1, a2, 4, Color::white());
            p.line(a2, a3, 4, Color::white());
        }
    });
}
