/*
 * Gives the game's sounds, match states and sides fixed numbers, and pairs the enumerators with
 * their names through EnumNames. The numbers matter beyond this header, as they serve as list
 * positions and in arithmetic.
 */
#pragma once
// Game Q55's sound keys, the enumerations that index them (it has no environment sounds)
// and the states and sides of a match.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q55 {

// Each value is the position of its key in FxSoundList, so a new sound needs an enumerator, a key
// at the same position, a larger array size and a name entry below.
enum class eQ55FxSoundStates : int {
    BALL_HIT = 0,
    PLAYER_SCORED = 1,
    OPPONENT_SCORED = 2,
    SET_COMPLETED = 3,
    GAME_COMPLETED = 4,
};

enum class eQ55EnvironmentSoundStates : int {};

enum class MATCH_STATE : int {
    SERVING = 0,
    NET = 1,  // never entered
    PLAYING = 2,
    SCORE = 3,
};

// The match casts the number of finished sets modulo 2 to this type to find who opens the next
// set, so the two values have to stay 0 and 1.
enum class SIDE : int {
    PLAYER = 0,
    OPPONENT = 1,
};

class Q55_Constants {
public:
    const std::array<std::string, 5> FxSoundList{"Q55_BallHit", "Q55_PlayerScored", "Q55_OpponentScored", "Q55_SetCompleted",
                                                 "Q55_GameCompleted"};
};

} // namespace Q55

template <>
struct EnumNames<Q55::eQ55FxSoundStates> {
    static constexpr std::array entries{
        std::pair{Q55::eQ55FxSoundStates::BALL_HIT, std::string_view{"BALL_HIT"}},
        std::pair{Q55::eQ55FxSoundStates::PLAYER_SCORED, std::string_view{"PLAYER_SCORED"}},
        std::pair{Q55::eQ55FxSoundStates::OPPONENT_SCORED, std::string_view{"OPPONENT_SCORED"}},
        std::pair{Q55::eQ55FxSoundStates::SET_COMPLETED, std::string_view{"SET_COMPLETED"}},
        std::pair{Q55::eQ55FxSoundStates::GAME_COMPLETED, std::string_view{"GAME_COMPLETED"}},
    };
};

template <>
struct EnumNames<Q55::eQ55EnvironmentSoundStates> {
    // The full type is spelled out because an empty list gives the compiler nothing to deduce it
    // from.
    static constexpr std::array<std::pair<Q55::eQ55EnvironmentSoundStates, std::string_view>, 0> entries{};
};

template <>
struct EnumNames<Q55::MATCH_STATE> {
    static constexpr std::array entries{
        std::pair{Q55::MATCH_STATE::SERVING, std::string_view{"SERVING"}},
        std::pair{Q55::MATCH_STATE::NET, std::string_view{"NET"}},
        std::pair{Q55::MATCH_STATE::PLAYING, std::string_view{"PLAYING"}},
        std::pair{Q55::MATCH_STATE::SCORE, std::string_view{"SCORE"}},
    };
};

template <>
struct EnumNames<Q55::SIDE> {
    static constexpr std::array entries{
        std::pair{Q55::SIDE::PLAYER, std::string_view{"PLAYER"}},
        std::pair{Q55::SIDE::OPPONENT, std::string_view{"OPPONENT"}},
    };
};
