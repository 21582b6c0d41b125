/*
 * Animates a day circle into its completed or missed look; both setters go through show and then
 * record the outcome in isComplete.
 */
#include "shell/lab/WeeklyActivityStreakDayController.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"

void WeeklyActivityStreakDayController::setDayAsCompleted() {
    show(eColors::PURPLE, engine::Color::white());
    isComplete = true;
}

void WeeklyActivityStreakDayController::setDayAsMissed() {
    show(eColors::GREY, engine::Color::black());
    isComplete = false;
}

void WeeklyActivityStreakDayController::show(eColors fill, engine::Color label) {
    dayColors = fill;
    if (engine::Image* f = circleFill.get()) {
        // Stops earlier tweens on this image first, or they would compete with the new fill and
        // colour.
        engine::Tweens::kill(f);
        engine::tweenFillAmount(f, 1, kTweenSeconds);
        engine::tweenColor(f, colors[static_cast<size_t>(fill)], kTweenSeconds);
    }
    if (engine::Text* t = dayText.get()) {
        engine::Tweens::kill(t);
        engine::tweenColor(t, label, kTweenSeconds);
    }
}
