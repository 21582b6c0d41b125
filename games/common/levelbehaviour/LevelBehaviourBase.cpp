/*
 * Runs a round's count-down and its single end. Load arms the timer, update drains it, and Finish
 * closes the round, whether time ran out or the game ended it early. Once _finished is set, update
 * and Finish both return at once until the next Load.
 */
#include "games/common/levelbehaviour/LevelBehaviourBase.h"

#include <algorithm>
#include <cmath>

#include "core/kit/KitFormat.h"
#include "engine/core/Time.h"

namespace games::levelbehaviour {

using namespace engine;

std::string LevelBehaviourBase::timeText(float secondsLeft) {
    const int64_t s = static_cast<int64_t>(std::ceil(std::max(0.0f, secondsLeft)));
    return Kit::KitFormat::compose("Time: {0}", s);
}

void LevelBehaviourBase::setTimer(float seconds) {
    _timer = seconds;
    ShowTimer(seconds);
}

void LevelBehaviourBase::ShowTimer(float secondsLeft) {
    if (Image* fill = _timerFill.get()) fill->setFillAmount(_levelTimer > 0 ? std::clamp(secondsLeft / _levelTimer, 0.0f, 1.0f) : 0.0f);
    if (Text* text = _timerText.get()) text->setText(timeText(secondsLeft));
}

void LevelBehaviourBase::Load() {
    Subscribe();
    if (loadShowsTimer) setTimer(_levelTimer);
    else _timer = _levelTimer;
    OnLoad();
    // loadStartsTimer is applied after OnLoad, so it overwrites a _timerRunning set there.
    _finished = false;
    _timerRunning = loadStartsTimer;
}

void LevelBehaviourBase::update() {
    if (_finished) return;
    RoundUpdate();
    // RoundUpdate may have ended the round or paused the timer, so both are checked again.
    if (_finished || !_timerRunning) return;
    if (_timer > 0) {
        setTimer(_timer - Time::deltaTime);
    } else {
        setTimer(0);
        Finish();
    }
}

void LevelBehaviourBase::Finish() {
    if (_finished) return;
    // Set before the hooks, so a Finish called from OnFinish returns at once.
    _finished = true;
    OnFinish();
    Unsubscribe();
    ReportFinish();
}

void LevelBehaviourBase::onDestroy() { Unsubscribe(); }

} // namespace games::levelbehaviour
