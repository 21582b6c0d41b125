/*
 * Sets a deflector's kind and angle together; an unset one stays unturned.
 */
#include "games/Mini_Golf/Q50_Obstacle.h"

#include "engine/core/Transform.h"

void Q50_Obstacle::SetType(Q50::eQ50_OBSTACLE_TYPE type) {
    type_ = type;
    transform()->setLocalEulerAngles({0, 0, type == Q50::eQ50_OBSTACLE_TYPE::OBSTACLE_45_DEGREES ? 45.0f : 135.0f});
}
