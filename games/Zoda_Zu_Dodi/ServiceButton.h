#pragma once
// The control of a service point, which the player drags to a value between 0 and 1 in
// steps of 1/Ticks: a knob or a slider. Setting Ticks rebuilds the control's scale; setting
// Interactable shows or hides its dot; only an interactive control follows a drag. Each
// control makes itself interactive when it wakes.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerEventData.h"
#include "games/Zoda_Zu_Dodi/GaugeScale.h"

namespace Quorvel_ZodaZuDodi {

class ServiceButton : public engine::Component {
public:
    engine::Ref<GaugeScale> _scale;                 // optional
    engine::Ref<engine::SpriteRenderer> _dotSprite;  // optional

    int32_t Ticks() const { return _ticks; }
    // At least 1.
    void setTicks(int32_t ticks);
    bool Interactable() const { return _interactable; }
    void setInteractable(bool interactable);

    virtual float Value() const { return _value; }
    // Clamped to 0..1.
    virtual void setValue(float value);
    // The drag of the finger on this control (pointer positions in screen pixels).
    virtual void OnDrag(const engine::PointerEventData& eventData) = 0;

    void awake() override;

protected:
    // The camera the controls see the finger through: the game's main camera.
    static engine::Camera* Camera();

    float _value = 0;
    int32_t _ticks = 12;
    bool _interactable = true;
};

} // namespace Quorvel_ZodaZuDodi
