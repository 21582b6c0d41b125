#pragma once
// One date wheel of the clock: a value from _minDigit to MaxDigit shown with at least two
// digits, an up and a down button, and a vertical drag measured from the press
// (floor(dy * _sensitivity + 0.5) steps, up raises the value). Both ends wrap. Setting
// Digit raises DigitChanged; while not interactable the buttons hide and nothing changes it
// but the clock.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "games/Vadu_Vorudar/SpriteButton.h"

namespace Quorvel_VaduVorudar {

class GameManager;

class ClockDigit : public engine::Component {
public:
    engine::Event<> DigitChanged;

    engine::Ref<GameManager> _gameManager;
    engine::Ref<engine::Text> _digitText;
    engine::Ref<SpriteButton> _incrementButton;
    engine::Ref<SpriteButton> _decrementButton;
    int32_t _minDigit = 1;
    int32_t _maxDigit = 31;
    float _sensitivity = 0.05f;

    int32_t Digit() const { return _digit; }
    void setDigit(int32_t value);
    int32_t MaxDigit() const { return _maxDigit; }
    // Stores the bound and pulls the value into 1..bound.
    void setMaxDigit(int32_t bound);
    bool Interactable() const { return _interactable; }
    void setInteractable(bool on);

    void Increment();
    void Decrement();
    void OnTouchDown(const engine::PointerEventData& data);
    void OnTouchDrag(const engine::PointerEventData& data);

    // ((x - min) mod (max - min + 1), non-negative) + min.
    int32_t wrap(int64_t x) const;

    void awake() override;
    void onDestroy() override;

private:
    void playTick();

    int32_t _digit = 1;
    bool _interactable = false;
    engine::Vec3 _initialPos{};
    int32_t _initialDigit = 1;
    engine::EventHandle _incHandle = 0, _decHandle = 0;
};

} // namespace Quorvel_VaduVorudar
