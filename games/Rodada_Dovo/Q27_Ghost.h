#pragma once
// The rival of Q27: the maze walks it along the path to the target and turns its picture.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

class Q27_Ghost : public engine::Component {
public:
    engine::Ref<engine::Animator> ghostAnimator;
};
