#pragma once
// One day circle of the streak bar (also the top bar's progress of today, and the Lab's
// day circles): a radially filled circle and the weekday's label. Every change is tweened
// over 2 s: completed (full, green), missed (full, red), or a part done (purple).
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class StreakDayController : public engine::Component {
public:
    enum class eColors { GREY = 0, PURPLE = 1, GREEN = 2, RED = 3 };
    static constexpr float kTweenSeconds = 2.0f;

    bool isComplete = false;
    engine::Ref<engine::Image> circleFill;
    engine::Ref<engine::Text> dayText;
    std::array<engine::Color, 4> colors{engine::Color::rgba8(0xC9, 0xCD, 0xD8), engine::Color::rgba8(0x7B, 0x5C, 0xF0),
                                        engine::Color::rgba8(0x2F, 0xB3, 0x6E), engine::Color::rgba8(0xE5, 0x48, 0x4D)};

    void setDayAsCompleted();
    void setDayAsMissed();
    // amount: the part of the day's goal reached (0 to 1; beyond is clamped).
    void setAmountCompleted(float amount);

    engine::Color color(eColors c) const { return colors[static_cast<size_t>(c)]; }

private:
    void show(float fill, eColors c);
};
