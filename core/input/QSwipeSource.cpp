/*
 * Follows touch 0 from frame to frame and turns a finished stroke into one call on the swipe
 * manager. update keeps the start point and the tracking flag between frames, directionOf
 * classifies the stroke and dispatch makes the call.
 */
#include "core/input/QSwipeSource.h"

#include <algorithm>
#include <cmath>

#include "core/QManagers.h"
#include "core/input/QInputManager.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"

eSwipeDirectionState QSwipeSource::directionOf(engine::Vec2 from, engine::Vec2 to, float minDistance) {
    engine::Vec2 d = to - from;
    // The zero test matters when minDistance is 0: a stroke without movement has no angle.
    if (d.length() < minDistance || d.length() == 0) return eSwipeDirectionState::NONE;
    float angle = std::atan2(d.x, d.y) * engine::kRad2Deg;  // clockwise from up
    if (angle < 0) angle += 360.0f;
    // Adding half a sector centres the sectors, and % 8 wraps the last half back to UP: 90 gives
    // 112.5 / 45 = 2 (RIGHT), 350 gives 372.5 / 45 = 8, then 0. The cast relies on the enum's
    // clockwise numbering.
    int sector = static_cast<int>(std::floor((angle + 22.5f) / 45.0f)) % 8;
    return static_cast<eSwipeDirectionState>(sector);
}

void QSwipeSource::dispatch(QInputManager& t, eSwipeDirectionState direction) {
    switch (direction) {
        case eSwipeDirectionState::UP: t.SwipeUp(); break;
        case eSwipeDirectionState::UP_RIGHT: t.SwipeUpRight(); break;
        case eSwipeDirectionState::RIGHT: t.SwipeRight(); break;
        case eSwipeDirectionState::DOWN_RIGHT: t.SwipeDownRight(); break;
        case eSwipeDirectionState::DOWN: t.SwipeDown(); break;
        case eSwipeDirectionState::DOWN_LEFT: t.SwipeDownLeft(); break;
        case eSwipeDirectionState::LEFT: t.SwipeLeft(); break;
        case eSwipeDirectionState::UP_LEFT: t.SwipeUpLeft(); break;
        default: break;
    }
}

void QSwipeSource::update() {
    if (engine::Input::touchCount() == 0) {
        tracking_ = false;
        return;
    }
    const engine::Touch t = engine::Input::getTouch(0);
    if (t.phase == engine::TouchPhase::Began) {
        tracking_ = true;
        start_ = t.position;
    } else if (tracking_ && (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled)) {
        tracking_ = false;
        if (t.phase == engine::TouchPhase::Canceled) return;
        // On a 1080 x 1920 screen the default fraction asks for 0.08 * 1080 = 86.4 pixels.
        float shorter = static_cast<float>(std::min(engine::Application::screenWidth, engine::Application::screenHeight));
        auto dir = directionOf(start_, t.position, minDistanceFraction * shorter);
        if (dir == eSwipeDirectionState::NONE) return;
        if (QInputManager* m = QManagers::QINPUT.get()) dispatch(*m, dir);
    }
}
