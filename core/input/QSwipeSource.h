#pragma once
// The swipe source of the main scene: watches the first finger (or the mouse), and when a
// stroke ends farther than minDistance from where it began, calls the swipe dispatcher's
// entry operation for its direction. Directions are eight 45-degree sectors clockwise from
// up, each centred on its direction (a stroke within 22.5 degrees of straight up is UP).
#include "core/input/eSwipeDirectionState.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class QInputManager;

class QSwipeSource : public engine::Component {
public:
    // Shortest stroke, as a fraction of the screen's shorter side.
    float minDistanceFraction = 0.08f;

    void update() override;

    // The direction of a stroke from `from` to `to` (screen points, y up); NONE when it is
    // shorter than minDistance pixels.
    static eSwipeDirectionState directionOf(engine::Vec2 from, engine::Vec2 to, float minDistance);
    // Calls the dispatcher's entry operation of the direction (nothing for NONE).
    static void dispatch(QInputManager& target, eSwipeDirectionState direction);

private:
    bool tracking_ = false;
    engine::Vec2 start_;
};
