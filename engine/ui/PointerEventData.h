#pragma once
// What the event system tells handlers about a pointer: ids, positions (screen pixels, y up),
// the objects pressed, dragged and entered, and the current raycast.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Vec3 worldPosition;
    float distance = 0;
    bool isValid() const { return static_cast<bool>(gameObject); }
};

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used = false;
    void use() { used = true; }
    // Lets handlers tell pointer data from other event data.
    virtual bool isPointerData() const { return false; }
};

class PointerEventData : public BaseEventData {
public:
    bool isPointerData() const override { return true; }

    int pointerId = 0;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;     // the object that got the press (a press handler)
    Ref<GameObject> rawPointerPress;  // the object under the pointer at the press
    Ref<GameObject> pointerDrag;      // the drag handler
    Ref<GameObject> lastPress;
    Ref<Camera> pressEventCamera;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;
    int button = 0;
    Vec2 scrollDelta;
};

} // namespace engine
