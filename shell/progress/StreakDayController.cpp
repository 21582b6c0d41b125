#include "shell/progress/StreakDayController.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"

using namespace engine;

void StreakDayController::setDayAsCompleted() {
    show(1, eColors::GREEN);
    isComplete = true;
}

void StreakDayController::setDayAsMissed() {
    show(1, eColors::RED);
    isComplete = false;
}

void StreakDayController::setAmountCompleted(float amount) {
    show(std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f, eColors::PURPLE);
    isComplete = false;
}

void StreakDayController::show(float fill, eColors c) {
    const Color to = color(c);
    // A refresh comes with every change of the user's node: the newest look replaces a
    // change still under way instead of piling tweens up on the circle.
    if (Image* f = circleFill.get()) {
        Tweens::kill(f);
        tweenFillAmount(f, fill, kTweenSeconds);
        tweenColor(f, to, kTweenSeconds);
    }
    if (Text* t = dayText.get()) {
        Tweens::kill(t);
        tweenColor(t, to, kTweenSeconds);
    }
}
