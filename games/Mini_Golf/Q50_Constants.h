#pragma once
// Mini_Golf's sound keys, its enumerations (the ball's directions, the entry sides, the two
// deflector kinds, the kinds of path objects, the effect states) and the block address.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q50 {

// Where a ball goes next: right x + 1, down y - 1, left x - 1, up y + 1.
enum class eQ50_BALL_DIRECTION : int {
    MOVING_RIGHT = 0,
    MOVING_DOWN = 1,
    MOVING_LEFT = 2,
    MOVING_UP = 3,
};

enum class eQ50_START_POSITION : int {
    RIGHT_BLOCK = 0,
    TOP_BLOCK = 1,
    LEFT_BLOCK = 2,
    BOTTOM_BLOCK = 3,
};

enum class eQ50_OBSTACLE_TYPE : int {
    OBSTACLE_45_DEGREES = 0,
    OBSTACLE_135_DEGREES = 1,
};

enum class eQ50_OBJECT_TYPE : int {
    OBSTACLE = 0,
    PASSAGE = 1,
};

enum class eQ50FxSoundStates : int {
    BALL_HIT_OBSTACLE = 0,
    BALL_HIT_PASSAGE_FLY = 1,
    BALL_DROP = 2,
    BALL_START = 3,
    LEVEL_TWEEN = 4,
    FLAG_RISE = 5,
    GAME_OVER = 6,
};

enum class eQ50EnvironmentSoundStates : int {};

// A block's address: x = 0 is the left column, y = 0 the bottom row.
struct BlockPosition {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const BlockPosition&) const = default;
};

// One step of the ball: x and y change of a direction.
constexpr BlockPosition step(eQ50_BALL_DIRECTION d) {
    switch (d) {
    case eQ50_BALL_DIRECTION::MOVING_RIGHT: return {1, 0};
    case eQ50_BALL_DIRECTION::MOVING_DOWN: return {0, -1};
    case eQ50_BALL_DIRECTION::MOVING_LEFT: return {-1, 0};
    case eQ50_BALL_DIRECTION::MOVING_UP: return {0, 1};
    }
    return {0, 0};
}

// The direction a deflector of the kind turns d into: 45 degrees swaps right and up, down and
// left; 135 degrees swaps right and down, left and up.
constexpr eQ50_BALL_DIRECTION deflect(eQ50_OBSTACLE_TYPE type, eQ50_BALL_DIRECTION d) {
    const int v = static_cast<int>(d);
    if (type == eQ50_OBSTACLE_TYPE::OBSTACLE_45_DEGREES) return static_cast<eQ50_BALL_DIRECTION>(3 - v);
    // 135 degrees: right 0 <-> down 1, left 2 <-> up 3.
    return static_cast<eQ50_BALL_DIRECTION>(v ^ 1);
}

class Q50_Constants {
public:
    const std::array<std::string, 7> FxSoundList{"Q50_BallHitObstacle", "Q50_BallHitPassageFly", "Q50_BallDrop",
                                                 "Q50_BallStart",       "Q50_LevelTween",        "Q50_FlagRise",
                                                 "Q50_GameOver"};
};

} // namespace Q50

template <>
struct EnumNames<Q50::eQ50FxSoundStates> {
    static constexpr std::array entries{
        std::pair{Q50::eQ50FxSoundStates::BALL_HIT_OBSTACLE, std::string_view{"BALL_HIT_OBSTACLE"}},
        std::pair{Q50::eQ50FxSoundStates::BALL_HIT_PASSAGE_FLY, std::string_view{"BALL_HIT_PASSAGE_FLY"}},
        std::pair{Q50::eQ50FxSoundStates::BALL_DROP, std::string_view{"BALL_DROP"}},
        std::pair{Q50::eQ50FxSoundStates::BALL_START, std::string_view{"BALL_START"}},
        std::pair{Q50::eQ50FxSoundStates::LEVEL_TWEEN, std::string_view{"LEVEL_TWEEN"}},
        std::pair{Q50::eQ50FxSoundStates::FLAG_RISE, std::string_view{"FLAG_RISE"}},
        std::pair{Q50::eQ50FxSoundStates::GAME_OVER, std::string_view{"GAME_OVER"}},
    };
};

template <>
struct EnumNames<Q50::eQ50EnvironmentSoundStates> {
    static constexpr std::array<std::pair<Q50::eQ50EnvironmentSoundStates, std::string_view>, 0> entries{};
};
