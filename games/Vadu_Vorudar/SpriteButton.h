#pragma once
// A sprite on the clock's collision layer that the clock's press routing presses: a wheel's
// up and down buttons and the round's ready button.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEventData.h"

namespace Quorvel_VaduVorudar {

class SpriteButton : public engine::Component {
public:
    engine::Event<> Pressed;

    void OnTouchDown(const engine::PointerEventData&) { Pressed.raise(); }
};

} // namespace Quorvel_VaduVorudar
