#pragma once
// The app-wide swipe dispatcher of the main scene. It detects no gestures: a swipe source
// calls one of the eight entry operations, the manager remembers the direction and raises
// the matching event (synchronously, inside the call).
#include "core/input/eSwipeDirectionState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class QInputManager : public engine::Component {
public:
    static inline engine::Ref<QInputManager> inst;

    // The last direction received; NONE at construction and again at start.
    eSwipeDirectionState eSwipeDirection = eSwipeDirectionState::NONE;

    engine::Event<> OnSwipeUp;
    engine::Event<> OnSwipeUpRight;
    engine::Event<> OnSwipeRight;
    engine::Event<> OnSwipeDownRight;
    engine::Event<> OnSwipeDown;
    engine::Event<> OnSwipeDownLeft;
    engine::Event<> OnSwipeLeft;
    engine::Event<> OnSwipeUpLeft;

    void awake() override;  // stores itself in inst and QManagers::QINPUT
    void start() override;  // eSwipeDirection = NONE

    void SwipeUp();
    void SwipeUpRight();
    void SwipeRight();
    void SwipeDownRight();
    void SwipeDown();
    void SwipeDownLeft();
    void SwipeLeft();
    void SwipeUpLeft();

    // Raises the event of the direction; NONE logs "There is no detected direction from
    // swipe" and raises nothing; any other number does nothing. Does not change
    // eSwipeDirection.
    void SelectSwipeDirection(eSwipeDirectionState direction);

private:
    void swipe(eSwipeDirectionState direction);
};
