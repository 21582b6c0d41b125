#pragma once
// What the two sliders share: the value places the handle between _minPos and _maxPos along
// one axis of its parent (x for the horizontal slider, y for the vertical one); a drag takes
// the finger's point into the parent's space (the screen point at depth 0 through the main
// camera) and puts the handle at the tick nearest it, halves to even.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "games/Zoda_Zu_Dodi/ServiceButton.h"

namespace Quorvel_ZodaZuDodi {

class SliderServiceButton : public ServiceButton {
public:
    float _minPos = -0.5f;
    float _maxPos = 0.5f;
    engine::Ref<engine::Transform> _position;  // what moves

    void setValue(float value) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    // The value a finger at a screen point gives (the current value without a camera).
    float ValueAt(engine::Vec2 screen) const;

protected:
    explicit SliderServiceButton(int axis) : _axis(axis) {}

private:
    int _axis;  // 0 x, 1 y
};

} // namespace Quorvel_ZodaZuDodi
