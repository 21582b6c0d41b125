/*
 * Paints each service icon from simple shapes in the single colour that serviceColor gives.
 * Positions are fixed pixels with y downwards, except in paintDrop, which scales with its radius.
 */
#include "games/common/harbour/HarbourServiceIcons.h"

using namespace engine;

namespace games::harbour {

Color serviceColor(ShipService service) {
    switch (service) {
    case ShipService::Repair: return Color::rgba8(84, 104, 128);
    case ShipService::Battery: return Color::rgba8(52, 170, 80);
    case ShipService::Oil: return Color::rgba8(52, 44, 36);
    }
    // Reached only by a value outside the enumeration, such as a cast integer.
    return Color::rgba8(40, 44, 56);
}

void paintDrop(Painter& p, Vec2 c, float r, Color color) {
    // The tip lies 2.1 radii above the centre: for the oil icon, 82 - 63 = 19. The base corners
    // lie almost on the circle, so the sides meet the disc without a step.
    p.convex({{c.x, c.y - r * 2.1f}, {c.x + r * 0.93f, c.y - r * 0.35f}, {c.x - r * 0.93f, c.y - r * 0.35f}}, color);
    p.circle(c, r, color);
    p.circle({c.x - r * 0.35f, c.y - r * 0.2f}, r * 0.22f, Color{1, 1, 1, 0.55f});
}

void paintServiceIcon(Painter& p, ShipService service) {
    const Color c = serviceColor(service);
    switch (service) {
    case ShipService::Repair:
        p.line({30, 100}, {76, 54}, 16, c);
        p.arc({86, 42}, 20, 12, 80, 350, c);
        p.circle({30, 100}, 9, c);
        break;
    case ShipService::Battery:
        p.roundedRectOutline(Rect(18, 38, 84, 54), 10, 9, c);
        p.roundedRect(Rect(102, 52, 12, 26), 4, c);
        // The bars start at x = 31, 53 and 75, each 15 wide with gaps of 7.
        for (int i = 0; i < 3; ++i) p.roundedRect(Rect(31.0f + static_cast<float>(i) * 22, 50, 15, 30), 3, c);
        break;
    case ShipService::Oil:
        paintDrop(p, {64, 82}, 30, c);
        break;
    }
}

} // namespace games::harbour
