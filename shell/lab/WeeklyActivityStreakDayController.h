#pragma once
// One day circle of the weekly activity summary: a radially filled circle and the weekday's
// label; a goal day fills purple with a white label, a day with some play grey with a
// black label, each change over 2 s.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class WeeklyActivityStreakDayController : public engine::Component {
public:
    enum class eColors { PURPLE = 0, GREY = 1 };
    static constexpr float kTweenSeconds = 2.0f;

    bool isComplete = false;
    engine::Ref<engine::Image> circleFill;
    engine::Ref<engine::Text> dayText;
    eColors dayColors = eColors::GREY;
    std::array<engine::Color, 4> colors{engine::Color::rgba8(0x7B, 0x5C, 0xF0), engine::Color::rgba8(0xC9, 0xCD, 0xD8),
                                        engine::Color::rgba8(0x7B, 0x5C, 0xF0), engine::Color::rgba8(0xC9, 0xCD, 0xD8)};

    void setDayAsCompleted();
    void setDayAsMissed();

private:
    void show(eColors fill, engine::Color label);
};
