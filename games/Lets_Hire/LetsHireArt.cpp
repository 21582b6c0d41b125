/*
 * Paints the backgrounds, avatars and clock parts with Painter calls. Each method gives
 * paintedSprite a key, a size and a drawing lambda that captures its values by copy. In the
 * lambdas y grows downward, and later shapes cover earlier ones, so the order of the calls is part
 * of the picture.
 */
#include "games/Lets_Hire/LetsHireArt.h"

#include <cmath>
#include <string>

#include "engine/render/Painter.h"
#include "engine/render/Rect.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_zizuVodazeze {

using namespace engine;
using games::scene::ellipsePoints;
using games::scene::paintedSprite;

namespace {
const Color kBackTop[LetsHireArt::kBackgroundCount] = {Color::rgba8(72, 118, 170), Color::rgba8(60, 140, 128), Color::rgba8(118, 92, 160)};
const Color kBackBottom[LetsHireArt::kBackgroundCount] = {Color::rgba8(26, 44, 78), Color::rgba8(22, 60, 58), Color::rgba8(44, 32, 74)};

const Color kSkin[] = {Color::rgba8(247, 213, 180), Color::rgba8(224, 172, 130), Color::rgba8(176, 118, 80), Color::rgba8(120, 78, 52),
                       Color::rgba8(236, 190, 150)};
const Color kHair[] = {Color::rgba8(52, 36, 26), Color::rgba8(196, 150, 80), Color::rgba8(24, 22, 24), Color::rgba8(150, 70, 40),
                       Color::rgba8(120, 120, 124)};
const Color kCloth[] = {Color::rgba8(44, 70, 130), Color::rgba8(150, 40, 60), Color::rgba8(60, 120, 80), Color::rgba8(90, 90, 100),
                        Color::rgba8(200, 130, 40)};
const Color kTile[] = {Color::rgba8(214, 230, 246), Color::rgba8(246, 226, 214), Color::rgba8(222, 244, 224), Color::rgba8(238, 226, 248),
                       Color::rgba8(248, 240, 208)};
} // namespace

SpritePtr LetsHireArt::background(int index) {
    // The remainder keeps the sign in C++, so a second one folds negative indexes back: -1 gives
    // (-1 + 3) % 3 = 2, and 4 gives 1.
    const int i = ((index % kBackgroundCount) + kBackgroundCount) % kBackgroundCount;
    return paintedSprite("LetsHire_Background" + std::to_string(i), 270, 480, [i](Painter& p, float w, float h) {
        p.gradient(kBackTop[i], kBackBottom[i]);
        // Office windows along the top and a desk edge along the bottom.
        const Color pane{1, 1, 1, 0.07f};
        // The last pane ends at x 14 + 192 + 52 = 258 and y 20 + 116 + 46 = 182, inside the 270 by
        // 480 picture.
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 3; ++r) p.roundedRect(Rect(14 + c * 64.0f, 20 + r * 58.0f, 52, 46), 6, pane);
        p.roundedRect(Rect(0, h - 70, w, 70), 0, Color{0, 0, 0, 0.18f});
        p.roundedRect(Rect(0, h - 74, w, 6), 0, Color{1, 1, 1, 0.10f});
    });
}

SpritePtr LetsHireArt::avatar(bool male, int index) {
    const int i = ((index % kAvatarCount) + kAvatarCount) % kAvatarCount;
    // The key uses the wrapped index, so avatars 2 and 7 of one sex share a key.
    const std::string key = std::string("LetsHire_Avatar") + (male ? "M" : "F") + std::to_string(i);
    return paintedSprite(key, 256, 256, [male, i](Painter& p, float w, float h) {
        // The tints step by 2, 1 and 3 through tables of five, so each sex uses every entry once.
        // Male 1 gets skin 2, hair 1 and cloth 4; female 1 gets entry 3 of all three.
        const Color skin = kSkin[(i * 2 + (male ? 0 : 1)) % 5];
        const Color hair = kHair[(i + (male ? 0 : 2)) % 5];
        const Color cloth = kCloth[(i * 3 + (male ? 1 : 0)) % 5];
        p.roundedRect(Rect(0, 0, w, h), 36, kTile[i]);
        const Vec2 head{w / 2, h * 0.40f};
        // Painted before the head and clothes, which cover its middle; it reaches 74 to each side
        // against the head's 56, so hair shows beside the face.
        if (!male) p.convex(ellipsePoints({w / 2, h * 0.52f}, 74, 96), hair);  // long hair behind
        // The centre lies 30 below the picture, so only the top of the ellipse shows, from y 256 +
        // 30 - 100 = 186.
        p.convex(ellipsePoints({w / 2, h + 30}, 118, 100), cloth);              // shoulders
        p.roundedRect(Rect(w / 2 - 22, h * 0.55f, 44, 50), 12, Color::lerp(skin, Color::rgba8(0, 0, 0), 0.1f));  // neck
        p.convex(ellipsePoints({w / 2, h * 0.83f}, 30, 22), skin);               // collar opening
        p.convex(ellipsePoints(head, 56, 66), skin);
        if (male) {
            // Spans 74 to 14 above the head's centre: it covers the crown at 66 and stays clear of
            // the eyes.
            p.convex(ellipsePoints({head.x, head.y - 44}, 60, 30), hair);  // short hair
            p.convex(ellipsePoints({head.x - 48, head.y - 20}, 12, 26), hair);
            p.convex(ellipsePoints({head.x + 48, head.y - 20}, 12, 26), hair);
        } else {
            p.convex(ellipsePoints({head.x, head.y - 46}, 64, 32), hair);  // fringe
        }
        // Eyes and a smile.
        p.circle({head.x - 20, head.y}, 6, Color::rgba8(40, 40, 50));
        p.circle({head.x + 20, head.y}, 6, Color::rgba8(40, 40, 50));
        p.arc({head.x, head.y + 14}, 20, 5, 200, 340, Color::rgba8(150, 60, 60));
    });
}

SpritePtr LetsHireArt::clockFace() {
    return paintedSprite("LetsHire_ClockFace", 256, 256, [](Painter& p, float w, float) {
        const Vec2 c{w / 2, w / 2};
        p.circle(c, 126, Color::rgba8(60, 44, 36));
        p.circle(c, 114, Color::rgba8(252, 250, 244));
        for (int k = 0; k < 12; ++k) {
            // Sine for x and minus cosine for y make zero degrees point up and the angle run
            // clockwise: k = 3 gives 90 degrees and d = (1, 0), the mark at three.
            const float a = static_cast<float>(k) * 30.0f * 3.14159265f / 180.0f;
            const Vec2 d{std::sin(a), -std::cos(a)};
            // The marks at twelve, three, six and nine start further in and are twice as thick.
            const float in = k % 3 == 0 ? 86.0f : 96.0f;
            p.line(c + d * in, c + d * 106.0f, k % 3 == 0 ? 8.0f : 4.0f, Color::rgba8(50, 50, 60));
        }
        p.circle(c, 10, Color::rgba8(200, 60, 50));
    });
}

SpritePtr LetsHireArt::hand(bool hours) {
    const int len = hours ? 72 : 100;
    return paintedSprite(hours ? "LetsHire_HourHand" : "LetsHire_MinuteHand", 20, len, [hours](Painter& p, float w, float h) {
        // The insets of 1 and 4 centre the bar in the 20 wide picture, 18 wide for hours and 12
        // for minutes, so that it turns about its own axis.
        p.roundedRect(Rect(hours ? 1.0f : 4.0f, 0, hours ? w - 2 : w - 8, h), hours ? 8 : 5,
                      hours ? Color::rgba8(40, 40, 52) : Color::rgba8(70, 70, 84));
    }, {}, 100, {0.5f, 0});
}

} // namespace Quorvel_zizuVodazeze
