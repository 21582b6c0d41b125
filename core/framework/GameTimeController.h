#pragma once
// The play-time reporter that the game start-up attaches to the game's manager: every
// ActionInterval seconds of the scaled clock after its start it reports the whole seconds
// played (first at one interval, none at 0). After a stall of several intervals one report
// per frame catches up. It ends with the game scene.
#include <string>

#include "engine/core/Component.h"

namespace Controllers {

class GameTimeController : public engine::Component {
public:
    float ActionInterval() const { return _actionInterval; }
    void setActionInterval(float v) { _actionInterval = v; }
    float StartTime() const { return _startTime; }
    void setStartTime(float v) { _startTime = v; }
    float CurrentTime() const { return _currentTime; }
    void setCurrentTime(float v) { _currentTime = v; }
    float NextActionTime() const { return _nextActionTime; }
    void setNextActionTime(float v) { _nextActionTime = v; }
    bool IsTimerStarted() const { return _isTimerStarted; }
    void setIsTimerStarted(bool v) { _isTimerStarted = v; }
    float StartThreshold() const { return _startThreshold; }
    void setStartThreshold(float v) { _startThreshold = v; }

    std::string gameSceneName;

    void awake() override;
    void update() override;

    void initGameTimer(float actionInterval, float startThreshold, const std::string& gameName);
    void resetGameTimer();

private:
    float _actionInterval = 0;
    float _startTime = 0;
    float _currentTime = 0;
    float _nextActionTime = 0;
    bool _isTimerStarted = false;
    float _startThreshold = 0;  // stored; the report test is against 1 s
};

} // namespace Controllers
