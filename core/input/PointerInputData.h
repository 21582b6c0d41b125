#pragma once
// Event data handed to the shared pointer input: a base for any event data, and the pointer
// data (screen position in pixels from the bottom-left corner, y up).
#include "engine/core/Math.h"

namespace Quorvel_InputController {

struct InputEventData {
    virtual ~InputEventData() = default;
};

struct PointerInputData : InputEventData {
    engine::Vec2 position;       // screen position now
    engine::Vec2 delta;          // movement since the last event
    engine::Vec2 pressPosition;  // screen position of the press
    int pointerId = 0;           // 0: the mouse or first finger

    PointerInputData() = default;
    explicit PointerInputData(engine::Vec2 pos, int id = 0) : position(pos), pressPosition(pos), pointerId(id) {}
};

}  // namespace Quorvel_InputController
