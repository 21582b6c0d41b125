/*
 * Numbers the effect sounds and texts and gives the sound enumerations readable names. An
 * enumerator's value is its position in the matching list of Q37_Constants, and the EnumNames
 * specialisations pair the same enumerators with their spelling. A new sound therefore needs a new
 * enumerator, a list entry at the same position and a name pair.
 */
#pragma once
// Game Q37's sound and text keys and the enumerations that index them. The names are the
// game's own, misspellings included. The game has no environment sound.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q37 {

enum class eQ37FxSoundStates : int {
    COLLECT_STAR = 0,
    BOOST_ACTIVATED = 1,
    SHIELD_ACTIVATED = 2,
    FLARES_ACTIVATED = 3,
    MISSILE_EXPLODE = 4,
    ROCKECT_EXPOLODE = 5,
    GAME_OVER = 6,
};

// Empty, yet it must exist: Q37_MainController passes it as a template argument to its base class.
enum class eQ37EnvironmentSoundStates : int {};

enum class eQ37LocalizationDefKey : int {
    STAR = 0,
};

class Q37_Constants {
public:
    // The order must follow eQ37FxSoundStates: MISSILE_EXPLODE is 4, and entry 4 is
    // "Q37_MissileExplosionSound".
    const std::array<std::string, 7> FxSoundList{"Q37_StarCollectedSound",    "Q37_BoostActiveSound",
                                                 "Q37_ShieldActiveSound",     "Q37_FlaresActiveSound",
                                                 "Q37_MissileExplosionSound", "Q37_RocketExplosionSound",
                                                 "Q37_GameOver"};
    const std::array<std::string, 1> LocalizationKeys{"star"};
};

} // namespace Q37

template <>
struct EnumNames<Q37::eQ37FxSoundStates> {
    static constexpr std::array entries{
        std::pair{Q37::eQ37FxSoundStates::COLLECT_STAR, std::string_view{"COLLECT_STAR"}},
        std::pair{Q37::eQ37FxSoundStates::BOOST_ACTIVATED, std::string_view{"BOOST_ACTIVATED"}},
        std::pair{Q37::eQ37FxSoundStates::SHIELD_ACTIVATED, std::string_view{"SHIELD_ACTIVATED"}},
        std::pair{Q37::eQ37FxSoundStates::FLARES_ACTIVATED, std::string_view{"FLARES_ACTIVATED"}},
        std::pair{Q37::eQ37FxSoundStates::MISSILE_EXPLODE, std::string_view{"MISSILE_EXPLODE"}},
        std::pair{Q37::eQ37FxSoundStates::ROCKECT_EXPOLODE, std::string_view{"ROCKECT_EXPOLODE"}},
        std::pair{Q37::eQ37FxSoundStates::GAME_OVER, std::string_view{"GAME_OVER"}},
    };
};

template <>
struct EnumNames<Q37::eQ37EnvironmentSoundStates> {
    // The type is written out because an empty list gives the compiler nothing to deduce it from.
    static constexpr std::array<std::pair<Q37::eQ37EnvironmentSoundStates, std::string_view>, 0> entries{};
};
