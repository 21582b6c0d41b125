/*
 * Lists the sound effects and gives each a printable name, which AudioController::PlayFx uses when
 * it logs an effect it cannot play. A new effect needs a value and a name entry here, and a row in
 * AudioController::kFxRoutes to be audible.
 */
#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_VaduVorudar {

enum class AudioFxType {
    SlidePhoto = 0,
    ClockAmbient = 1,
    ClockRotate = 2,
    MenuSlide = 3,
    HoursTick = 4,
    MinutesTick = 5,
    DigitTick = 6,
    SkipButton = 7,
    SubmitButton = 8,
    TrueAnswer = 9,
    FalseAnswer = 10,
};

} // namespace Quorvel_VaduVorudar

// The specialisation sits outside the game's namespace because the EnumNames template is declared
// at global scope.
template <>
struct EnumNames<Quorvel_VaduVorudar::AudioFxType> {
    using E = Quorvel_VaduVorudar::AudioFxType;
    // The size must match the number of pairs: a larger one still compiles, but fills the tail
    // with SlidePhoto (value 0) and an empty name.
    static constexpr std::array<std::pair<E, std::string_view>, 11> entries{{{E::SlidePhoto, "SlidePhoto"},
                                                                             {E::ClockAmbient, "ClockAmbient"},
                                                                             {E::ClockRotate, "ClockRotate"},
                                                                             {E::MenuSlide, "MenuSlide"},
                                                                             {E::HoursTick, "HoursTick"},
                                                                             {E::MinutesTick, "MinutesTick"},
                                                                             {E::DigitTick, "DigitTick"},
                                                                             {E::SkipButton, "SkipButton"},
                                                                             {E::SubmitButton, "SubmitButton"},
                                                                             {E::TrueAnswer, "TrueAnswer"},
                                                                             {E::FalseAnswer, "FalseAnswer"}}};
};
