/*
 * Lowers currentTime by the frame time and rewrites the label only when its composed text changes.
 */
#include "games/prototypes/Q17/Q17_Timer.h"

#include <algorithm>

#include "core/kit/KitFormat.h"
#include "engine/core/Time.h"

using namespace engine;

void Q17_Timer::update() {
    currentTime -= Time::deltaTime;
    const bool warning = currentTime <= 10;
    // The clamp keeps a last frame that overshoots zero from showing a negative number.
    const std::string s = Kit::KitFormat::compose(warning ? "{0:0}" : "{0:00}", std::max(currentTime, 0.0f));
    if (Text* t = countdownText.get(); t && s != shown_) {
        shown_ = s;
        t->setText(s);
    }
    if (warning)
        if (Text* t = text.get()) t->setColor(kWarningColor);
    if (currentTime <= 0) Time::timeScale = 0;
}
