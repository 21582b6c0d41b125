#pragma once
// Swipe directions, clockwise from up; NONE stands for no direction.
#include <cstdint>

enum class eSwipeDirectionState : int32_t {
    UP = 0,
    UP_RIGHT = 1,
    RIGHT = 2,
    DOWN_RIGHT = 3,
    DOWN = 4,
    DOWN_LEFT = 5,
    LEFT = 6,
    UP_LEFT = 7,
    NONE = 8
};
