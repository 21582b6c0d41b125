/*
 * Turns a call for one of eight directions into the event for that direction. The entry methods
 * share swipe, which records the direction and passes it to SelectSwipeDirection, where the switch
 * picks the event. Other code reaches the manager through inst or QManagers::QINPUT, both set in
 * awake.
 */
#include "core/input/QInputManager.h"

#include "core/QManagers.h"
#include "engine/core/Log.h"

void QInputManager::awake() {
    // Overwritten without a check, so the instance that woke last is the one both references point
    // to.
    inst = this;
    QManagers::QINPUT = this;
}

void QInputManager::start() { eSwipeDirection = eSwipeDirectionState::NONE; }

void QInputManager::SwipeUp() { swipe(eSwipeDirectionState::UP); }
void QInputManager::SwipeUpRight() { swipe(eSwipeDirectionState::UP_RIGHT); }
void QInputManager::SwipeRight() { swipe(eSwipeDirectionState::RIGHT); }
void QInputManager::SwipeDownRight() { swipe(eSwipeDirectionState::DOWN_RIGHT); }
void QInputManager::SwipeDown() { swipe(eSwipeDirectionState::DOWN); }
void QInputManager::SwipeDownLeft() { swipe(eSwipeDirectionState::DOWN_LEFT); }
void QInputManager::SwipeLeft() { swipe(eSwipeDirectionState::LEFT); }
void QInputManager::SwipeUpLeft() { swipe(eSwipeDirectionState::UP_LEFT); }

void QInputManager::swipe(eSwipeDirectionState direction) {
    // Stored before the event is raised, so a handler that reads eSwipeDirection sees the swipe it
    // is being told about.
    eSwipeDirection = direction;
    SelectSwipeDirection(direction);
}

void QInputManager::SelectSwipeDirection(eSwipeDirectionState direction) {
    switch (direction) {
        case eSwipeDirectionState::UP: OnSwipeUp.raise(); break;
        case eSwipeDirectionState::UP_RIGHT: OnSwipeUpRight.raise(); break;
        case eSwipeDirectionState::RIGHT: OnSwipeRight.raise(); break;
        case eSwipeDirectionState::DOWN_RIGHT: OnSwipeDownRight.raise(); break;
        case eSwipeDirectionState::DOWN: OnSwipeDown.raise(); break;
        case eSwipeDirectionState::DOWN_LEFT: OnSwipeDownLeft.raise(); break;
        case eSwipeDirectionState::LEFT: OnSwipeLeft.raise(); break;
        case eSwipeDirectionState::UP_LEFT: OnSwipeUpLeft.raise(); break;
        case eSwipeDirectionState::NONE: engine::Log::info("There is no detected direction from swipe"); break;
        default: break;
    }
}
