/*
 * Ties each sound state of the game to a sound key and to a printable name. The enumerator's value
 * is the link: it is the index of the key in FxSoundList, and the same enumerator is paired with
 * its name in EnumNames. A new sound therefore needs an enumerator, a key at the same position and
 * a name pair.
 */
#pragma once
// Game Q3's sound keys and the enumerations that index them (the game has no environment
// sounds). The names are the game's own, misspellings included: they appear in the log.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q3 {

enum class eQ3FxSoundStates : int {
    QUESTION_POP_UP_SOUND = 0,
    OBJECT_SHOW_SOUND = 1,
    QUESTOIN_ANSWER_SOUND = 2,
    TIME_END_SOUND = 3,
    GO = 4,
    TIMEISUP = 5,
    LEVELUP = 6,
    LEVELDOWN = 7,
    BADSCORE = 8,
    GOODSCORE = 9,
    PERFECTSCORE = 10,
    MOVE = 11,
    SWIPECARD = 12,
    SWIPECARD2 = 13,
};

// Has no values, but Q3_GameManager still needs the type as a template argument of its base class.
enum class eQ3EnvironmentSoundStates : int {};

class Q3_Constants {
public:
    // GO = 4 finds "Q3_Go" and MOVE = 11 finds "Q42_Move", so inserting a key in the middle shifts
    // the sounds after it. The length is written by hand: too many keys fail to compile, too few
    // leave empty strings at the end.
    const std::array<std::string, 14> FxSoundList{
        "Q3_QuestionPopUpSound", "Q3_ObjectPopUpSound", "Q3_AnswerButtonShowUpSound", "Q3_TimeIsOverSound",
        "Q3_Go",                 "Q3_TimeIsUp",         "Q3_LevelUp",                 "Q3_LevelDown",
        "Q3_BadScore",           "Q3_GoodScore",        "Q3_PerfectScore",            "Q42_Move",
        "Q3_SwipeCard",          "Q3_SwipeCard2"};
};

} // namespace Q3

template <>
struct EnumNames<Q3::eQ3FxSoundStates> {
    // The length is deduced from the pairs, so it needs no change when one is added.
    static constexpr std::array entries{
        std::pair{Q3::eQ3FxSoundStates::QUESTION_POP_UP_SOUND, std::string_view{"QUESTION_POP_UP_SOUND"}},
        std::pair{Q3::eQ3FxSoundStates::OBJECT_SHOW_SOUND, std::string_view{"OBJECT_SHOW_SOUND"}},
        std::pair{Q3::eQ3FxSoundStates::QUESTOIN_ANSWER_SOUND, std::string_view{"QUESTOIN_ANSWER_SOUND"}},
        std::pair{Q3::eQ3FxSoundStates::TIME_END_SOUND, std::string_view{"TIME_END_SOUND"}},
        std::pair{Q3::eQ3FxSoundStates::GO, std::string_view{"GO"}},
        std::pair{Q3::eQ3FxSoundStates::TIMEISUP, std::string_view{"TIMEISUP"}},
        std::pair{Q3::eQ3FxSoundStates::LEVELUP, std::string_view{"LEVELUP"}},
        std::pair{Q3::eQ3FxSoundStates::LEVELDOWN, std::string_view{"LEVELDOWN"}},
        std::pair{Q3::eQ3FxSoundStates::BADSCORE, std::string_view{"BADSCORE"}},
        std::pair{Q3::eQ3FxSoundStates::GOODSCORE, std::string_view{"GOODSCORE"}},
        std::pair{Q3::eQ3FxSoundStates::PERFECTSCORE, std::string_view{"PERFECTSCORE"}},
        std::pair{Q3::eQ3FxSoundStates::MOVE, std::string_view{"MOVE"}},
        std::pair{Q3::eQ3FxSoundStates::SWIPECARD, std::string_view{"SWIPECARD"}},
        std::pair{Q3::eQ3FxSoundStates::SWIPECARD2, std::string_view{"SWIPECARD2"}},
    };
};

template <>
struct EnumNames<Q3::eQ3EnvironmentSoundStates> {
    // The type is spelled out because an empty list gives nothing to deduce it from.
    static constexpr std::array<std::pair<Q3::eQ3EnvironmentSoundStates, std::string_view>, 0> entries{};
};
