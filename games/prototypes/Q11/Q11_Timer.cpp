/*
 * Counts the play time down each frame, shows it, and tells the controller once when it reaches
 * zero.
 */
#include "games/prototypes/Q11/Q11_Timer.h"

#include "core/kit/KitFormat.h"
#include "engine/core/Time.h"
#include "games/prototypes/Q11/Q11_V2_GameController.h"

using namespace engine;

void Q11_Timer::update() {
    if (timeUp_) return;
    currentTime -= Time::deltaTime;
    const bool warning = currentTime <= 10;
    // The last frame can overshoot zero, so the shown value is held at 0.
    const std::string s = Kit::KitFormat::compose(warning ? "{0:0}" : "{0:00}", std::max(currentTime, 0.0f));
    // The text is set only when the formatted string changes, not every frame.
    if (Text* t = text.get(); t && s != shown_) {
        shown_ = s;
        t->setText(s);
        if (warning) t->setColor(kWarningColor);
    }
    if (currentTime <= 0) {
        timeUp_ = true;
        if (Q11_V2_GameController* gc = gameController.get()) gc->timeUp();
    }
}
