/*
 * Compares, on each update, the time since initGameTimer with a due time that moves on by one
 * interval, and reports the due time rather than the actual one.
 */
#include "core/framework/GameTimeController.h"

#include <cmath>

#include "core/seams/IQEventManager.h"
#include "core/seams/Seam.h"
#include "engine/core/Time.h"

namespace Controllers {

void GameTimeController::awake() { resetGameTimer(); }

void GameTimeController::initGameTimer(float actionInterval, float startThreshold, const std::string& gameName) {
    _actionInterval = actionInterval;
    _startThreshold = startThreshold;
    gameSceneName = gameName;
    _isTimerStarted = true;
    _startTime = static_cast<float>(engine::Time::time);
}

void GameTimeController::resetGameTimer() {
    _isTimerStarted = false;
    _actionInterval = 0;
    _startThreshold = 0;
    _startTime = 0;
    _nextActionTime = 0;
}

void GameTimeController::update() {
    if (!_isTimerStarted) return;
    _currentTime = static_cast<float>(engine::Time::time) - _startTime;
    // With an interval of 10, the first update after the start only moves the due time from 0 to
    // 10; the one past 10 s reports 10 and sets 20.
    if (_nextActionTime < _currentTime) {
        if (_nextActionTime > 1.0f)
            Seam<IQEventManager>::get().FireGameDuration(gameSceneName, std::floor(_nextActionTime));
        _nextActionTime += _actionInterval;
    }
}

} // namespace Controllers
