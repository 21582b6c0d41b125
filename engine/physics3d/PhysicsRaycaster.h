#pragma once
// Lets the event system's pointer events reach objects with 3D colliders: put it on a camera
// (or anywhere: it then uses the main camera). A pointer is cast from the camera through the
// screen point over the camera's clip range; the colliders hit (nearest first) on the layers
// of eventMask and the camera's culling mask follow the UI in the event system's list, so UI
// above a collider takes the press first.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/ui/WorldRaycaster.h"

namespace engine {

class Camera;

class PhysicsRaycaster : public Component, public WorldRaycaster {
public:
    PhysicsRaycaster() = default;
    PhysicsRaycaster(const PhysicsRaycaster&) = default;
    ~PhysicsRaycaster() override;
    QV_CLONABLE(PhysicsRaycaster)

    uint32_t eventMask = LayerMask::Everything;
    // Hits reported per pointer (0: all).
    int maxRayIntersections = 0;

    Camera* eventCamera() const;
    void raycast(Vec2 screenPoint, std::vector<RaycastResult>& out) override;

    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
