#pragma once
// The time machine's clock: the month, day and year wheels, the hour and minute hands, the
// date label and the vortex. Setting DateTime sets the wheels and hands (and writes the
// label); while interactable a change of the month or year pulls the day into the month's
// days, and making the clock interactable bounds the day wheel by the shown month at once.
//
// Presses come from the scene's InputController (subscribed while enabled): the press point
// is hit-tested against the 2D colliders on the clock's layer; the hit object's hand or
// wheel is held until the release, and a SpriteButton under the press is pressed.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "games/Vadu_Vorudar/ClockDigit.h"
#include "games/Vadu_Vorudar/ClockHand.h"
#include "games/Vadu_Vorudar/DateTime.h"

namespace Quorvel_InputController {
class InputController;
}

namespace Quorvel_VaduVorudar {

class ClockBehaviour : public engine::Component {
public:
    static constexpr int kClockLayer = 9;

    engine::Ref<ClockHand> _hourHand, _minuteHand;
    engine::Ref<ClockDigit> _monthDigit, _dayDigit, _yearDigit;
    engine::Ref<engine::Text> _dateText;
    engine::Ref<engine::ParticleSystem> _vortexParticle;
    engine::Ref<engine::Camera> _mainCamera;
    int _clockMask = kClockLayer;

    const DateTime& getDateTime() const { return _dateTime; }
    void setDateTime(const DateTime& t);
    bool Interactable() const { return _interactable; }
    void setInteractable(bool on);
    bool TextVisible() const;
    void setTextVisible(bool on);

    bool Evaluate(const DateTime& target) const;
    void AddSeconds(int64_t seconds) { setDateTime(_dateTime.AddSeconds(seconds)); }
    void PlayVortexParticle();

    void OnPressed(const engine::PointerEventData& data);
    void OnMoved(const engine::PointerEventData& data);
    void OnReleased(const engine::PointerEventData& data);

    ClockHand* currentHand() const { return _currentHand.get(); }
    ClockDigit* currentDigit() const { return _currentDigit.get(); }

    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void OnDigitChanged();
    // The input controller may wake after the clock: start tries again.
    void subscribeInput();
    void boundDay();

    DateTime _dateTime = DateTime::of(2000, 1, 1);
    bool _interactable = false;
    engine::Ref<ClockHand> _currentHand;
    engine::Ref<ClockDigit> _currentDigit;
    engine::Ref<Quorvel_InputController::InputController> _input;
    engine::EventHandle _pressHandle = 0, _moveHandle = 0, _releaseHandle = 0;
    engine::EventHandle _monthHandle = 0, _yearHandle = 0;
};

} // namespace Quorvel_VaduVorudar
