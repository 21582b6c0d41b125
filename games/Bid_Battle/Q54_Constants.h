/*
 * Plain data shared by the generator, the manager and the scene builder. The enumerators carry
 * explicit integers because some double as array positions or button numbers, and the EnumNames
 * tables pair each one with its spelling.
 */
#pragma once
// Bid_Battle's sound keys and enumerations: the kinds of expressions, the two answer sides
// (which also index the expression containers) and the sound states that index the keys.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q54 {

enum class eQ54FxSoundStates : int {
    CURTAIN_MOVE = 0,
    HIT_TO_PAD = 1,
    QUESTION_ANSWERED = 2,
};

enum class eQ54EnvironmentSoundStates : int {
    CROWD_NOISE = 0,
};

enum class Q54_equationType : int {
    SINGLE_DIGIT = 0,
    TWO_DIGIT = 1,
    TWO_OPS = 2,
    FOUR_OPS = 3,
    ONE_PARENTHESIS = 4,
    TWO_PARENTHESIS = 5,
};

// The scene builder passes the side to QuestionAnswered as a plain 0 or 1, which is compared with
// the cast enumerator, so these values have to stay.
enum class Q54_ANSWER_BUTTON : int {
    LEFT = 0,
    RIGHT = 1,
};

class Q54_Constants {
public:
    // HIT_TO_PAD is 1 and FxSoundList[1] is "Q54_HitToPad": a new state needs its key at the
    // matching index and a larger array size.
    const std::array<std::string, 3> FxSoundList{"Q54_CurtainMove", "Q54_HitToPad", "Q54_QuestionAnswered"};
    const std::array<std::string, 1> EnvironmentSoundList{"Q54_CrowdNoise"};
};

} // namespace Q54

// The specializations sit outside namespace Q54 because EnumNames is a global template. Each
// array's size is deduced, so a new enumerator needs a pair but no count.
template <>
struct EnumNames<Q54::eQ54FxSoundStates> {
    static constexpr std::array entries{
        std::pair{Q54::eQ54FxSoundStates::CURTAIN_MOVE, std::string_view{"CURTAIN_MOVE"}},
        std::pair{Q54::eQ54FxSoundStates::HIT_TO_PAD, std::string_view{"HIT_TO_PAD"}},
        std::pair{Q54::eQ54FxSoundStates::QUESTION_ANSWERED, std::string_view{"QUESTION_ANSWERED"}},
    };
};

template <>
struct EnumNames<Q54::eQ54EnvironmentSoundStates> {
    static constexpr std::array entries{
        std::pair{Q54::eQ54EnvironmentSoundStates::CROWD_NOISE, std::string_view{"CROWD_NOISE"}},
    };
};

template <>
struct EnumNames<Q54::Q54_equationType> {
    static constexpr std::array entries{
        std::pair{Q54::Q54_equationType::SINGLE_DIGIT, std::string_view{"SINGLE_DIGIT"}},
        std::pair{Q54::Q54_equationType::TWO_DIGIT, std::string_view{"TWO_DIGIT"}},
        std::pair{Q54::Q54_equationType::TWO_OPS, std::string_view{"TWO_OPS"}},
        std::pair{Q54::Q54_equationType::FOUR_OPS, std::string_view{"FOUR_OPS"}},
        std::pair{Q54::Q54_equationType::ONE_PARENTHESIS, std::string_view{"ONE_PARENTHESIS"}},
        std::pair{Q54::Q54_equationType::TWO_PARENTHESIS, std::string_view{"TWO_PARENTHESIS"}},
    };
};
