/*
 * Ties each sound and text enumerator to a string by position: an enumerator's value is the index
 * of its key in the matching array of Q33_Constants. EnumNames adds a second link, from sound
 * enumerator to spelled-out name. An enumerator added, removed or moved needs the same change in
 * its array, and for the sounds in its EnumNames list.
 */
#pragma once
// Game Q33's sound keys and text keys, and the enumerations that index them; the
// background's state and the kinds of special item.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q33 {

enum class eQ33FxSoundStates : int {
    ONE = 0, TWO, THREE, LETS_MOVE, SCORE_UP, METEOR_EXPLOSION, PLAYER_EXPLOSION, GAME_OVER,
    BAD_SCORE, GOOD_SCORE, PERFECT_SCORE, FLIGHT, SHIELD, FREEZE, PLAYER_MOVE, VORTEX,
};

// Nothing plays it: the music comes from the scene's two looping sources.
enum class eQ33EnvironmentSoundStates : int { BACKGROUND = 0 };

enum class eQ33LocalizationDefKey : int { GET_READY = 0, NEXT_WAVE = 1 };

// Starts as NONE in the game manager; the first wave sets READY, and Q33_Background waits for
// that.
enum class eDynamicObjectsStatue : int { NONE = 0, READY = 1 };

enum class eItemSpeciality : int { FREEZING = 0, PROTECTION = 1 };

class Q33_Constants {
public:
    // Sixteen names for the values 0 to 15: FLIGHT is 11 and finds "Q33_Flight". With a name left
    // out, std::array would pad the end with an empty string and the later states would shift.
    const std::array<std::string, 16> FxSoundList{
        "Q33_One",           "Q33_Two",          "Q33_Three",      "Q33_LetsMove",      "Q33_ScoreUp",  "Q33_MeteorExplosion",
        "Q33_PlayerExplosion", "Q33_GameOver",   "Q33_BadScore",   "Q33_GoodScore",     "Q33_PerfectScore", "Q33_Flight",
        "Q33_Shield",        "Q33_Freeze",       "Q33_PlayerMove", "Q33_Vortex"};
    const std::array<std::string, 1> EnvironmentSoundList{"Q33_Background"};
    const std::array<std::string, 2> LocalizationKeys{"getReady", "nextWave"};
};

} // namespace Q33

// A specialisation has to stand in a namespace that encloses the primary template, hence its place
// outside Q33.
template <>
struct EnumNames<Q33::eQ33FxSoundStates> {
    using S = Q33::eQ33FxSoundStates;
    static constexpr std::array entries{
        std::pair{S::ONE, std::string_view{"ONE"}},
        std::pair{S::TWO, std::string_view{"TWO"}},
        std::pair{S::THREE, std::string_view{"THREE"}},
        std::pair{S::LETS_MOVE, std::string_view{"LETS_MOVE"}},
        std::pair{S::SCORE_UP, std::string_view{"SCORE_UP"}},
        std::pair{S::METEOR_EXPLOSION, std::string_view{"METEOR_EXPLOSION"}},
        std::pair{S::PLAYER_EXPLOSION, std::string_view{"PLAYER_EXPLOSION"}},
        std::pair{S::GAME_OVER, std::string_view{"GAME_OVER"}},
        std::pair{S::BAD_SCORE, std::string_view{"BAD_SCORE"}},
        std::pair{S::GOOD_SCORE, std::string_view{"GOOD_SCORE"}},
        std::pair{S::PERFECT_SCORE, std::string_view{"PERFECT_SCORE"}},
        std::pair{S::FLIGHT, std::string_view{"FLIGHT"}},
        std::pair{S::SHIELD, std::string_view{"SHIELD"}},
        std::pair{S::FREEZE, std::string_view{"FREEZE"}},
        std::pair{S::PLAYER_MOVE, std::string_view{"PLAYER_MOVE"}},
        std::pair{S::VORTEX, std::string_view{"VORTEX"}},
    };
};

template <>
struct EnumNames<Q33::eQ33EnvironmentSoundStates> {
    static constexpr std::array entries{
        std::pair{Q33::eQ33EnvironmentSoundStates::BACKGROUND, std::string_view{"BACKGROUND"}},
    };
};
