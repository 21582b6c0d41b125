#pragma once
// The ball of a board: the block it stands on, the way it moves, and its picture.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "games/Mini_Golf/Q50_Block.h"
#include "games/Mini_Golf/Q50_Constants.h"

class Q50_Ball : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.5f;

    engine::Ref<Q50_Block> position;
    Q50::eQ50_BALL_DIRECTION direction = Q50::eQ50_BALL_DIRECTION::MOVING_RIGHT;
    engine::Ref<engine::Image> ballImage;

    // The block and direction, the ball standing at the world point startPos.
    void SetBallState(Q50_Block* block, engine::Vec3 startPos, Q50::eQ50_BALL_DIRECTION startDirection);
    // Fades the picture in or out (0.5 s).
    void SetBallVisibility(bool isVisible);
};
