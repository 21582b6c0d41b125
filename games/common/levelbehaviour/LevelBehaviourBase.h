#pragma once
// One timed round of a level-behaviour game.
//
// Load starts it: Subscribe, Timer = _levelTimer, the game's OnLoad (counters to zero,
// components to their starting state), then the timer runs. Each frame, unless finished,
// the game's RoundUpdate runs first, then the count-down: above 0 the timer falls by the
// frame's time, otherwise it is set to 0 and the round finishes. Finish runs once per round:
// it stops the components (OnFinish), removes the handlers (Unsubscribe), so answers after
// the end count for nothing, and hands the counts to the game (ReportFinish).
//
// Setting Timer feeds the display the scene gives: a fill (time left over _levelTimer,
// clamped to 0..1) and/or a "Time: {0}" label with the seconds left rounded up.
//
// A round whose time runs only at moments of its own (while a customer waits, say) sets
// loadStartsTimer = false and sets _timerRunning itself; with loadShowsTimer = false Load
// sets the time left without writing the display, which first shows it when it runs down.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace games::levelbehaviour {

class LevelBehaviourBase : public engine::Component {
public:
    float _levelTimer = 60;
    engine::Ref<engine::Image> _timerFill;   // optional
    engine::Ref<engine::Text> _timerText;    // optional
    bool _finished = false;
    bool _timerRunning = false;
    bool loadStartsTimer = true;
    bool loadShowsTimer = true;

    float Timer() const { return _timer; }
    void setTimer(float seconds);

    void Load();
    void Finish();

    void update() override;
    void onDestroy() override;

    // "Time: N" with the seconds left rounded up (0 and below show 0).
    static std::string timeText(float secondsLeft);

protected:
    // The game's round (the variation point of the round). Subscribe and Unsubscribe add
    // and remove the round's handlers; Unsubscribe also runs when the object is destroyed,
    // so it must be safe to call twice.
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    virtual void OnLoad() {}
    virtual void RoundUpdate() {}
    virtual void OnFinish() {}
    virtual void ReportFinish() {}
    virtual void ShowTimer(float secondsLeft);

private:
    float _timer = 0;
};

} // namespace games::levelbehaviour
