/*
 * Chooses the picture of a walking figure from its direction and the view's turn, then shows it
 * through the animator's bools and the sign of the mirror's x scale.
 */
#include "games/Rodada_Dovo/Q27_Facing.h"

#include <cmath>

#include "engine/anim/AnimatorController.h"

using namespace engine;

namespace Q27 {

Q27_Facing facingFor(eQ27Direction direction, int turn) {
    // Columns: turn 0, 90, 180, -90.
    int column = 0;
    // Other angles fall back to column 0, so 270 is not taken as -90.
    switch (turn) {
    case 90: column = 1; break;
    case 180: column = 2; break;
    case -90: column = 3; break;
    default: column = 0; break;
    }
    using P = eQ27Picture;
    // Rows are indexed by the direction's numeric value. UP at turn 90, for example, reads row 2,
    // column 1: the side picture, not mirrored.
    static const Q27_Facing table[4][4] = {
        /* LEFT  */ {{P::SIDE, true}, {P::BACK, false}, {P::SIDE, false}, {P::FRONT, false}},
        /* RIGHT */ {{P::SIDE, false}, {P::FRONT, false}, {P::SIDE, true}, {P::BACK, false}},
        /* UP    */ {{P::BACK, false}, {P::SIDE, false}, {P::FRONT, false}, {P::SIDE, true}},
        /* DOWN  */ {{P::FRONT, false}, {P::SIDE, true}, {P::BACK, false}, {P::SIDE, false}},
    };
    return table[static_cast<int>(direction)][column];
}

// Clears every bool parameter, not just the facing ones, so callers of showFacing must set other
// bools afterwards.
void clearAnimatorBools(Animator* animator) {
    if (!animator || !animator->controller()) return;
    for (const auto& p : animator->controller()->parameters())
        if (p.type == AnimatorParameterType::Bool) animator->setBool(p.name, false);
}

void showFacing(Animator* animator, Transform* mirror, const std::string& prefix, Q27_Facing facing) {
    if (!animator) return;
    clearAnimatorBools(animator);
    switch (facing.picture) {
    case eQ27Picture::SIDE:
        animator->setBool(prefix + "Side", true);
        if (mirror) {
            Vec3 s = mirror->localScale();
            // Taking fabs first keeps repeated calls from flipping the figure back and preserves
            // its size: -1.5 unmirrored becomes 1.5. Back and front leave the scale as it was.
            s.x = facing.mirrored ? -std::fabs(s.x) : std::fabs(s.x);
            mirror->setLocalScale(s);
        }
        break;
    case eQ27Picture::BACK: animator->setBool(prefix + "Back", true); break;
    case eQ27Picture::FRONT: animator->setBool(prefix + "Front", true); break;
    }
}

} // namespace Q27
