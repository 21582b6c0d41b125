#pragma once
// Game Q31's sound keys, the enumerations that index them, and the game's fixed tables: the
// recipe menu (bread, then the ingredients from the top of the stack down) and the level
// table.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Q31 {

enum class eQ31FxSoundStates : int {
    ALIEN_ARRIVING = 0,
    ALIEN_COUNTDOWN_WARNING = 1,
    ALIEN_ORDER_FAILED = 2,
    ALIEN_ORDER_OPEN = 3,
    BURGER_READY = 4,
    DRAGGING_FINISHED = 5,
    DRINK_FILLING = 6,
    DRINK_READY = 7,
    MAKE_BUTTON_CLICKED = 8,
    MONITOR_UPDATED = 9,
    MOVE_TO_TRASH = 10,
    TOUCH_TO_CONTINUE_CLICKED = 11,
};

enum class eQ31EnvironmentSoundStates : int {
    GRILL_SOUND = 0,
};

class Q31_Constants {
public:
    const std::array<std::string, 12> FxSoundList{
        "Q31_AlienArriving", "Q31_AlienCountdownWarning", "Q31_AlienOrderFailed", "Q31_AlienOrderOpening",
        "Q31_BurgerReady",   "Q31_DraggingFinished",      "Q31_DrinkFilling",     "Q31_DrinkReady",
        "Q31_MakeButtonClicked", "Q31_MonitorUpdated",    "Q31_MoveToTrash",      "Q31_TouchToContinue"};
    const std::array<std::string, 1> EnvironmentSoundList{"Q31_GrillSound"};
};

// Item ids: ingredients 0..8, the two cups 9 and 10, the breads 11..14, ready burgers 15..53.
constexpr int kIngredientCount = 9;
constexpr int kFirstCup = 9;
constexpr int kFirstBread = 11;
constexpr int kSupplyCount = 15;
constexpr int kFirstBurger = 15;
constexpr int kBurgerCount = 39;

struct Recipe {
    std::string_view text;  // "14 5 1 ": each id followed by a blank
    int burgerId;
};

// The menu in its order: aliens at level L choose among its first L + 10 rows.
inline constexpr std::array<Recipe, kBurgerCount> kRecipes{{
    {"14 5 1 ", 46},       {"14 5 4 ", 47},       {"11 4 2 ", 48},       {"11 7 0 ", 49},       {"13 1 0 ", 50},
    {"13 2 8 ", 51},       {"12 3 7 ", 52},       {"12 0 1 ", 53},       {"14 5 3 1 ", 38},     {"14 1 7 7 ", 39},
    {"11 3 8 3 ", 40},     {"11 6 8 2 ", 41},     {"13 4 0 0 ", 42},     {"13 3 5 4 ", 43},     {"12 3 5 8 ", 44},
    {"12 1 1 5 ", 45},     {"14 7 6 3 0 ", 30},   {"14 6 0 6 7 ", 31},   {"11 8 5 7 3 ", 32},   {"11 1 2 4 1 ", 33},
    {"13 8 3 0 2 ", 34},   {"13 5 2 5 4 ", 35},   {"12 1 7 4 8 ", 36},   {"12 0 0 3 1 ", 37},   {"14 0 2 7 1 1 ", 15},
    {"14 8 3 2 2 0 ", 16}, {"14 1 4 5 6 2 ", 17}, {"14 5 8 4 3 3 ", 18}, {"13 3 6 0 8 2 ", 19}, {"13 8 7 3 1 0 ", 20},
    {"13 6 0 7 3 1 ", 21}, {"13 4 5 4 5 1 ", 22}, {"11 0 2 1 0 0 ", 23}, {"11 3 6 8 6 8 ", 24}, {"11 5 1 2 2 7 ", 25},
    {"11 1 0 7 1 2 ", 26}, {"12 5 6 5 6 3 ", 27}, {"12 8 1 8 1 2 ", 28}, {"12 0 8 5 5 0 ", 29},
}};

// Order time (s) by level (entry 0 unused).
inline constexpr std::array<float, 11> kLevelOrderLimits{0, 40, 40, 52, 50, 48, 46, 44, 42, 40, 38};
// Points at the end by level (entry 0 unused); level 10 continues the table's steps.
inline constexpr std::array<int32_t, 11> kLevelPoints{0, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300};

} // namespace Q31

template <>
struct EnumNames<Q31::eQ31FxSoundStates> {
    using S = Q31::eQ31FxSoundStates;
    static constexpr std::array entries{
        std::pair{S::ALIEN_ARRIVING, std::string_view{"ALIEN_ARRIVING"}},
        std::pair{S::ALIEN_COUNTDOWN_WARNING, std::string_view{"ALIEN_COUNTDOWN_WARNING"}},
        std::pair{S::ALIEN_ORDER_FAILED, std::string_view{"ALIEN_ORDER_FAILED"}},
        std::pair{S::ALIEN_ORDER_OPEN, std::string_view{"ALIEN_ORDER_OPEN"}},
        std::pair{S::BURGER_READY, std::string_view{"BURGER_READY"}},
        std::pair{S::DRAGGING_FINISHED, std::string_view{"DRAGGING_FINISHED"}},
        std::pair{S::DRINK_FILLING, std::string_view{"DRINK_FILLING"}},
        std::pair{S::DRINK_READY, std::string_view{"DRINK_READY"}},
        std::pair{S::MAKE_BUTTON_CLICKED, std::string_view{"MAKE_BUTTON_CLICKED"}},
        std::pair{S::MONITOR_UPDATED, std::string_view{"MONITOR_UPDATED"}},
        std::pair{S::MOVE_TO_TRASH, std::string_view{"MOVE_TO_TRASH"}},
        std::pair{S::TOUCH_TO_CONTINUE_CLICKED, std::string_view{"TOUCH_TO_CONTINUE_CLICKED"}},
    };
};

template <>
struct EnumNames<Q31::eQ31EnvironmentSoundStates> {
    static constexpr std::array entries{
        std::pair{Q31::eQ31EnvironmentSoundStates::GRILL_SOUND, std::string_view{"GRILL_SOUND"}},
    };
};
