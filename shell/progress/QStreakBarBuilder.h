#pragma once
// Builds the streak bar of the Home view, a card that a vertical list can hold: today's
// progress circle with its message and percentage and the panel's expand button on top;
// below, the expandable panel with the seven day circles of the week (Sunday first), the
// three streak texts and the edit-goal button; over it, the daily-goal completed animation.
// Every part is set on the streak manager, whose operations the buttons call.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

class QStreakManager;
class StreakDayController;

class QStreakBarBuilder {
public:
    static constexpr std::array<const char*, 7> kWeekdayLabels{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr float kWidth = 1000;
    static constexpr float kTopBarHeight = 200;
    static constexpr float kPanelHeight = 380;
    // The completed animation's length; the animation hides itself at its end.
    static constexpr float kCompletedSeconds = 2.0f;

    // The card under parent; its height follows the panel (expanded or not).
    static engine::RectTransform* build(QStreakManager& m, engine::GameObject* parent);

    // One day circle (ring, fill and label) of a diameter, under parent.
    static StreakDayController* dayCircle(engine::GameObject* parent, const char* name, const char* label, float diameter,
                                          int labelSize);
    // The completed animation over the card, inactive until shown.
    static engine::GameObject* completedAnimation(engine::GameObject* parent);
};
