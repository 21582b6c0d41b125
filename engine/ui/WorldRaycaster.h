#pragma once
// A raycaster for world objects behind the UI (the physics modules implement it): given a
// screen point, the objects hit, nearest first. Registered with the event system.
#include <vector>

#include "engine/ui/PointerEventData.h"

namespace engine {

class WorldRaycaster {
public:
    virtual ~WorldRaycaster() = default;
    virtual void raycast(Vec2 screenPoint, std::vector<RaycastResult>& out) = 0;
    // Raycasters with a higher priority are asked first.
    virtual int priority() const { return 0; }
};

} // namespace engine
