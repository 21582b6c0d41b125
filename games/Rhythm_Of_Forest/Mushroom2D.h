#pragma once
// One mushroom of the row: a press on it (or its desktop key) raises Pressed; LightUp shows
// its lit image for 0.15 s. The lit image is the first image among its children.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

namespace Quorvel_rotf {

class Mushroom2D : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr float kLightSeconds = 0.15f;

    engine::Event<Mushroom2D*> Pressed;
    engine::Ref<engine::Image> _mushroomImage;
    engine::RoutineId _lightRoutine = 0;

    void awake() override;
    void onPointerDown(engine::PointerEventData&) override { OnPress(); }

    void OnPress();
    void LightUp();
    bool Lit() const;

private:
    engine::Routine LightRoutine();
};

} // namespace Quorvel_rotf
