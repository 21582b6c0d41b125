#pragma once
// Lets the event system's pointer events (down, up, click, drag, enter, exit) reach world
// objects with 2D colliders: put it on a camera's object (or give it a camera) and every
// pointer is cast through that camera after the UI has had its turn, so UI above an object
// takes the press first. Hits come topmost first by sorting layer and order, then nearest.
// The object hit is the collider's; handlers on it or its parents receive the events.
//
//   cameraObject->addComponent<Physics2DRaycaster>();
//   // card object: SpriteRenderer + BoxCollider2D + a component implementing
//   // IPointerDownHandler / IDragHandler / IPointerUpHandler
#include "engine/core/Component.h"
#include "engine/ui/WorldRaycaster.h"

namespace engine {

class Camera;

class Physics2DRaycaster : public Component, public WorldRaycaster {
public:
    QV_CLONABLE(Physics2DRaycaster)
    Physics2DRaycaster() = default;
    Physics2DRaycaster(const Physics2DRaycaster& o);
    ~Physics2DRaycaster() override;

    // Layers that take pointer events (intersected with the camera's culling mask).
    uint32_t eventMask = 0xFFFFFFFFu;
    // The camera to cast through: this one, else the camera on this object, else the main one.
    Ref<Camera> eventCamera;
    // Raycasters with a higher priority are asked first.
    int priorityValue = 0;

    Camera* camera() const;
    void raycast(Vec2 screenPoint, std::vector<RaycastResult>& out) override;
    int priority() const override { return priorityValue; }

    void onEnable() override;
    void onDisable() override;

private:
    bool registered_ = false;
};

} // namespace engine
