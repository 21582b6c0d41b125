#pragma once
// Turns pointers (the mouse as touch 0, and real touches) into UI events: each frame, after
// the input phase has applied the frame's input, every pointer is raycast against the UI first
// (top canvas first) and then against world objects through the registered raycasters; presses,
// drags (past a pixel threshold), releases and clicks are dispatched to handler components,
// enter and exit follow the pointer, and a pressed selectable takes the keyboard focus.
//
// The begin-drag event's delta is the movement since the press (later drag events carry the
// frame's movement), so that a handler can tell the drag's main direction.
#include <vector>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/WorldRaycaster.h"

namespace engine {

class EventSystem {
public:
    static void install();
    static bool enabled;
    static int pixelDragThreshold;

    static GameObject* currentSelectedGameObject();
    static void setSelectedGameObject(GameObject* go);

    static void addRaycaster(WorldRaycaster* r);
    static void removeRaycaster(WorldRaycaster* r);
    // UI hits first (top-most first), then world hits.
    static std::vector<RaycastResult> raycastAll(Vec2 screenPoint);
    // Whether the pointer (any pointer with -1) is over a UI raycast target.
    static bool isPointerOverGameObject(int pointerId = -1);
    // The event data of a pointer that is down, or nullptr.
    static PointerEventData* pointer(int pointerId);

    // Runs one frame of dispatch (the input-phase hook calls it).
    static void process();
};

} // namespace engine
