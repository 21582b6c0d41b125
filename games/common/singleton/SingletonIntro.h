#pragma once
// The own intro of the games with one component per role, held by the game's interface
// manager: 3 s of real time (the shell's count-down runs meanwhile), then the video, and
// the end of the clip as a delayed call that a skip cancels. The skip button shows only once
// the intro has played to its end on this device (the game's preference key reads 1). Either
// end runs the game's start of play, once.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/video/VideoPlayer.h"

namespace games::singleton {

class SingletonIntro {
public:
    static constexpr double kWaitBeforeVideo = 3.0;

    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::GameObject> videoOnCanvas;
    engine::Ref<engine::GameObject> skipButton;
    std::string prefKey;          // "Q91_introWatchedBefore", "Q90_introWatchedBefore"
    int introWatchedBefore = 0;
    std::function<void()> startPlay;  // the game's start of play

    // The intro on the component that holds this helper (the delayed end runs on it too).
    engine::Routine IntroRoutine(engine::Ref<engine::Component> owner);
    void EndReached();
    void SkipIntro();
    bool playStarted() const { return started_; }

private:
    void begin();
    engine::Ref<engine::Component> owner_;
    engine::RoutineId pendingEnd_ = 0;
    bool started_ = false;
};

} // namespace games::singleton
