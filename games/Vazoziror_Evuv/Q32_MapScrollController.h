#pragma once
// Q32's camera: a gentle endless swell; a finger dragged on the sea pans the view; 2 s after a
// pan the view goes back to following the selected ship; the camera stays within its bounds.
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

class Q32_MainController;

class Q32_MapScrollController : public engine::UIBehaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // One axis of the camera eased to a target over a duration (out-quad). Asked for again it
    // starts over from where the camera is; unlike an engine tween it advances in the frame it
    // is asked for, so asking every frame still moves the camera.
    struct AxisTween {
        float from = 0, to = 0, duration = 0, elapsed = 0;
        bool active = false;
        void restart(float current, float target, float seconds);
        // The axis value after dt more seconds (current when inactive).
        float advance(float current, float dt);
    };

    engine::Ref<engine::Camera> cam;
    engine::Ref<Q32_MainController> mc;
    engine::Vec3 touchStartPos{}, touchMovePos{}, touchDeltaPos{};
    engine::Vec2 targetPos{};
    bool scrollingActive = false;
    float minX = -29, maxX = 29, minY = -150, maxY = -130;
    AxisTween xTween, yTween;
    float returnToSelectedShipTimer = 2, returnToSelectedShipTimerReset = 2;
    bool returnToShip = true;
    // The camera's y minus the sea y at the view's centre, taken at rest: the follow target.
    float followOffsetY = 0;
    float panSeconds = 0.5f, followSeconds = 0.75f;

    void start() override;
    void update() override;
    void onPointerDown(engine::PointerEventData& e) override;
    void onPointerUp(engine::PointerEventData& e) override;

    void clampCamera();

private:
    void pan();
    void follow();
    void moveCamera();
    int usedFinger_ = -1;
    bool haveStart_ = false;
    engine::Tween shake_;
};
