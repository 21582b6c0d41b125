#pragma once
// A button of Q1: a world object whose collider takes presses; a press hands its id to the
// controller (Q1_PathController::setButtonID). Each button kind sets its id as its default
// (Q1_RedButton 0 ... Q1_SwitchButton 10); the red, yellow and blue buttons find the
// controller by its object's name when they start, the others have it set by the scene.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventHandlers.h"

class Q1_PathController;

class Q1_Button : public engine::Component, public engine::IPointerDownHandler {
public:
    int32_t button_ID = -1;
    engine::Ref<Q1_PathController> pathController;
    engine::Ref<engine::SpriteRenderer> image;  // the button's face

    void start() override;
    void onPointerDown(engine::PointerEventData& e) override;

protected:
    Q1_Button(int32_t id, bool findsControllerByName) : button_ID(id), findsControllerByName_(findsControllerByName) {}
    // What a press does: by default the id goes to the controller.
    virtual void pressed();

private:
    bool findsControllerByName_;
};
