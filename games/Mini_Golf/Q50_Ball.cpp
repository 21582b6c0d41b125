/*
 * Places the ball by setting block, heading and world position together, without animation;
 * showing or hiding it is a separate fade of its picture.
 */
#include "games/Mini_Golf/Q50_Ball.h"

#include "engine/core/Transform.h"
#include "engine/ui/UITweens.h"

using namespace engine;

void Q50_Ball::SetBallState(Q50_Block* block, Vec3 startPos, Q50::eQ50_BALL_DIRECTION startDirection) {
    position = block;
    direction = startDirection;
    transform()->setPosition(startPos);
}

void Q50_Ball::SetBallVisibility(bool isVisible) {
    if (Image* img = ballImage.get()) tweenFade(img, isVisible ? 1.0f : 0.0f, kFadeSeconds);
}
