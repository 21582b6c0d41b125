#pragma once
// The vertical slider: its value places the handle between _minPos and _maxPos along its
// parent's y axis; a drag puts it at the tick nearest the finger (halves to even).
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "games/Zoda_Zu_Dodi/ServiceButton.h"

namespace Quorvel_ZodaZuDodi {

class VerticalServiceButton : public ServiceButton {
public:
    float _minPos = -0.5f;
    float _maxPos = 0.5f;
    engine::Ref<engine::Transform> _position;  // what moves

    void setValue(float value) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
};

} // namespace Quorvel_ZodaZuDodi
