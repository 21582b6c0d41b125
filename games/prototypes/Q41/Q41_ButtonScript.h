#pragma once
// A colour button of game Q41 on the screen canvas: dragged onto the left or right half of
// the screen it paints that side's runner with its colour. The button image keeps its own
// look; the colour it carries shows in its particle effect, which follows it in the world.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

class Q41_MainController;
class Q41_Player;

class Q41_ButtonScript : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IPointerUpHandler {
public:
    // Above this local y a dropped button paints; right of x 0 it paints runner 1.
    static constexpr float kDropThresholdY = -470;
    static constexpr float kEffectDepth = 60;  // the effect's distance in front of the camera

    engine::Ref<engine::Image> image;
    engine::Color currentButtonColor = engine::Color::white();
    engine::Vec3 offset{};  // the place relative to the reset point
    engine::Ref<engine::GameObject> PositionResetGameObject;
    engine::Ref<Q41_Player> player0;
    engine::Ref<Q41_Player> player1;
    engine::Ref<Q41_MainController> mc;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::ParticleSystem> fx;

    void start() override;
    void update() override;

    // A press only makes the button the one the release goes to.
    void onPointerDown(engine::PointerEventData&) override {}
    void onDrag(engine::PointerEventData& e) override;
    void onPointerUp(engine::PointerEventData& e) override;

    void onMouseDrop();
    void checkDroppedSide();
    void setButtonColor(engine::Color newColor);
    void setButtonOffset(engine::Vec3 newOffset);
};
