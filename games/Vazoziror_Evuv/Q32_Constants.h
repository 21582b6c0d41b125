/*
 * Ties the game's sound states to their keys by position: a state's number is the index of its key
 * in the matching list. The EnumNames specialisations give the same states as text. A new state
 * therefore needs three edits that agree: the enumerator, the key and the name entry.
 */
#pragma once
// Game Q32's sound keys and the enumerations that index them, with the names as declared.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q32 {

enum class eQ32FxSoundStates : int {
    SHIP_CHANGED = 0,
    MORSE_CLICK = 1,
    MORSE_HOLD = 2,
    SHIP_PASSED_SUCCESS = 3,
    SHIP_OUT_OF_BOUNDS = 4,
    SHIP_CRASH = 5,
    SHIP_ONSCREEN = 6,
    COLLISION_WARNING = 7,
};

enum class eQ32EnvironmentSoundStates : int {
    WATER_SOUND = 0,
};

class Q32_Constants {
public:
    // Must keep the order of eQ32FxSoundStates, as position is the link and the wording can
    // differ: SHIP_OUT_OF_BOUNDS is 4 and finds "Q32_OutOfBounds".
    const std::array<std::string, 8> FxSoundList{"Q32_ShipChanged",       "Q32_MorseClick",  "Q32_MorseHold",
                                                 "Q32_ShipPassedSuccess", "Q32_OutOfBounds", "Q32_ShipCrash",
                                                 "Q32_ShipOnScreen",      "Q32_CollisionWarning"};
    const std::array<std::string, 1> EnvironmentSoundList{"Q32_WaterSound"};
};

} // namespace Q32

// Stands outside namespace Q32 because a specialisation has to be declared in a namespace that
// encloses its primary template.
template <>
struct EnumNames<Q32::eQ32FxSoundStates> {
    // The array's size is deduced from the entries, so an enumerator left out here gives no
    // compile error.
    static constexpr std::array entries{
        std::pair{Q32::eQ32FxSoundStates::SHIP_CHANGED, std::string_view{"SHIP_CHANGED"}},
        std::pair{Q32::eQ32FxSoundStates::MORSE_CLICK, std::string_view{"MORSE_CLICK"}},
        std::pair{Q32::eQ32FxSoundStates::MORSE_HOLD, std::string_view{"MORSE_HOLD"}},
        std::pair{Q32::eQ32FxSoundStates::SHIP_PASSED_SUCCESS, std::string_view{"SHIP_PASSED_SUCCESS"}},
        std::pair{Q32::eQ32FxSoundStates::SHIP_OUT_OF_BOUNDS, std::string_view{"SHIP_OUT_OF_BOUNDS"}},
        std::pair{Q32::eQ32FxSoundStates::SHIP_CRASH, std::string_view{"SHIP_CRASH"}},
        std::pair{Q32::eQ32FxSoundStates::SHIP_ONSCREEN, std::string_view{"SHIP_ONSCREEN"}},
        std::pair{Q32::eQ32FxSoundStates::COLLISION_WARNING, std::string_view{"COLLISION_WARNING"}},
    };
};

template <>
struct EnumNames<Q32::eQ32EnvironmentSoundStates> {
    static constexpr std::array entries{
        std::pair{Q32::eQ32EnvironmentSoundStates::WATER_SOUND, std::string_view{"WATER_SOUND"}},
    };
};
