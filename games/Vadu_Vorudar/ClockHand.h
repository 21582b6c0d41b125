#pragma once
// One hand of the clock. Value turns it clockwise from twelve o'clock by Value / MaxValue of
// a turn. Dragged (while interactable), it follows the pointer round its pivot in whole
// steps (30 degrees for the hours, 6 for the minutes; halves to the even step), ticks when
// its whole value changes, and lights its tick ring and, at a numeral, the numeral.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "games/Vadu_Vorudar/ClockHandType.h"

namespace Quorvel_VaduVorudar {

class GameManager;

class ClockHand : public engine::Component {
public:
    engine::Ref<GameManager> _gameManager;
    ClockHandType _type = ClockHandType::Hours;
    engine::Ref<engine::GameObject> _tickMask;    // a lit ring of ticks while dragged
    engine::Ref<engine::GameObject> _numberMask;  // a lit numeral while pointing at one
    engine::Ref<engine::GameObject> _dotSprite;   // the handle

    int32_t MaxValue() const { return _type == ClockHandType::Hours ? 12 : 60; }
    float Value() const { return _value; }
    void setValue(float value);
    bool Interactable() const { return _interactable; }
    void setInteractable(bool on);

    void OnTouchDrag(const engine::PointerEventData& data);
    void OnTouchUp(const engine::PointerEventData& data);
    // floor(Value) mod MaxValue == floor(x) mod MaxValue.
    bool EvaluateRotation(float x) const;

    // The counter-clockwise angle of a direction from straight up, in [0, 360).
    static float angleFromUp(engine::Vec2 direction);
    // The hand's value for a pointer direction (steps clockwise from twelve), and whether it
    // points at a numeral.
    struct Snap {
        int32_t value;
        bool atNumeral;
    };
    Snap snap(engine::Vec2 direction) const;
    // The same for a counter-clockwise angle from up, in degrees.
    Snap snapAngle(float theta) const;

    void awake() override;

private:
    float _value = 0;
    bool _interactable = false;
};

} // namespace Quorvel_VaduVorudar
