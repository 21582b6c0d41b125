#pragma once
// The exit of a passage: the ball comes out of it on its block, leaving in exitDirection. Its
// picture faces right when unturned.
#include "engine/core/Component.h"
#include "games/Mini_Golf/Q50_Block.h"
#include "games/Mini_Golf/Q50_Constants.h"

class Q50_PassageEntrance;

class Q50_PassageExit : public engine::Component {
public:
    engine::Ref<Q50_PassageEntrance> pairedEntrance;
    Q50::eQ50_BALL_DIRECTION exitDirection = Q50::eQ50_BALL_DIRECTION::MOVING_RIGHT;
    engine::Ref<Q50_Block> block;
    bool passageExitAlreadyUsed = false;
};
