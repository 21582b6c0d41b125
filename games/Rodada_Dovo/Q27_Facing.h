#pragma once
// How the runner and the rival face on screen: the maze's direction of a move and the
// view's turn give the picture (side, back or front) and whether the side picture is
// mirrored. The side pictures face right.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"

namespace Q27 {

enum class eQ27Direction { LEFT, RIGHT, UP, DOWN };
enum class eQ27Picture { SIDE, BACK, FRONT };

struct Q27_Facing {
    eQ27Picture picture = eQ27Picture::FRONT;
    bool mirrored = false;
};

// The facing for a move along the maze's axes with the view turned by `turn` degrees
// (0, 90, 180 or -90; any other turn reads as 0).
Q27_Facing facingFor(eQ27Direction direction, int turn);

// Shows a facing on an animator whose bool parameters are prefix + "Side", "Back" and
// "Front": every bool parameter of its controller to false, then the picture's to true; the
// side picture also sets the x scale of `mirror` to -|x| when mirrored and +|x| otherwise.
void showFacing(engine::Animator* animator, engine::Transform* mirror, const std::string& prefix, Q27_Facing facing);

// Every bool parameter of the animator's controller to false.
void clearAnimatorBools(engine::Animator* animator);

} // namespace Q27
