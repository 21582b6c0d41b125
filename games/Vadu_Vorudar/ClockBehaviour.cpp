/*
 * Keeps the wheels, hands and label in step with a date, and passes pointer input to the part that
 * was pressed. Input runs through OnPressed, which picks the target, then OnMoved and OnReleased,
 * which act on the held one. Month and year changes come back through DigitChanged to bound the
 * day wheel. What the player sets lives in the wheels and hands and is read by Evaluate; it is not
 * written back to _dateTime.
 */
#include "games/Vadu_Vorudar/ClockBehaviour.h"

#include <cstdio>

#include "core/input/InputController.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "games/Vadu_Vorudar/RoundTimes.h"

namespace Quorvel_VaduVorudar {

using namespace engine;
using Quorvel_InputController::InputController;

void ClockBehaviour::awake() {
    // The day wheel is left out: bounding it raises its own DigitChanged, which therefore cannot
    // lead back into boundDay.
    if (ClockDigit* d = _monthDigit.get()) _monthHandle = d->DigitChanged.add(this, [this] { OnDigitChanged(); });
    if (ClockDigit* d = _yearDigit.get()) _yearHandle = d->DigitChanged.add(this, [this] { OnDigitChanged(); });
}

void ClockBehaviour::onDestroy() {
    if (ClockDigit* d = _monthDigit.get()) d->DigitChanged.remove(_monthHandle);
    if (ClockDigit* d = _yearDigit.get()) d->DigitChanged.remove(_yearHandle);
}

void ClockBehaviour::onEnable() { subscribeInput(); }

void ClockBehaviour::start() { subscribeInput(); }

void ClockBehaviour::subscribeInput() {
    InputController* input = InputController::Instance.get();
    // Both onEnable and start come here, so a controller that is already subscribed is skipped;
    // otherwise each pointer event would be handled twice.
    if (!input || _input.get() == input) return;
    // Drops the handlers held on a previous controller before the handles are overwritten.
    onDisable();
    _input = input;
    _pressHandle = input->Pressed.add(this, [this](const PointerEventData& d) { OnPressed(d); });
    _moveHandle = input->Moved.add(this, [this](const PointerEventData& d) { OnMoved(d); });
    _releaseHandle = input->Released.add(this, [this](const PointerEventData& d) { OnReleased(d); });
}

void ClockBehaviour::onDisable() {
    if (InputController* input = _input.get()) {
        input->Pressed.remove(_pressHandle);
        input->Moved.remove(_moveHandle);
        input->Released.remove(_releaseHandle);
    }
    _input = nullptr;
}

void ClockBehaviour::setDateTime(const DateTime& t) {
    _dateTime = t;
    // The order month, day, year matters while interactable, since month and year changes bound
    // the day at once. Going from 31 January 2023 to 29 February 2024, the month change cuts the
    // day to 28 using the old year, the day is then written as 29, and the year change raises the
    // bound to 29 and keeps it.
    if (ClockDigit* d = _monthDigit.get()) d->setDigit(t.Month());
    if (ClockDigit* d = _dayDigit.get()) d->setDigit(t.Day());
    if (ClockDigit* d = _yearDigit.get()) d->setDigit(t.Year());
    // The hour hand also creeps with the minutes: 15:30 gives 15.5, which on a dial of 12 is one
    // full turn plus 105 degrees.
    if (ClockHand* h = _hourHand.get()) h->setValue(static_cast<float>(t.Hour()) + static_cast<float>(t.Minute()) / 60.0f);
    if (ClockHand* h = _minuteHand.get()) h->setValue(static_cast<float>(t.Minute()));
    if (Text* label = _dateText.get()) {
        std::string s = RoundTimes::clockText(t);
        // Line breaks become spaces, so the label gets the text on one line.
        for (char& c : s)
            if (c == '\n') c = ' ';
        label->setText(s);
    }
}

void ClockBehaviour::setInteractable(bool on) {
    _interactable = on;
    for (ClockDigit* d : {_monthDigit.get(), _dayDigit.get(), _yearDigit.get()})
        if (d) d->setInteractable(on);
    for (ClockHand* h : {_hourHand.get(), _minuteHand.get()})
        if (h) h->setInteractable(on);
    // The day wheel may hold a bound from an earlier round's month.
    if (on) boundDay();
}

bool ClockBehaviour::TextVisible() const {
    Text* label = _dateText.get();
    return label && label->gameObject()->activeSelf();
}

void ClockBehaviour::setTextVisible(bool on) {
    if (Text* label = _dateText.get()) label->gameObject()->setActive(on);
}

void ClockBehaviour::boundDay() {
    ClockDigit* month = _monthDigit.get();
    ClockDigit* year = _yearDigit.get();
    ClockDigit* day = _dayDigit.get();
    if (!month || !year || !day) return;
    const int days = DateTime::DaysInMonth(year->Digit(), month->Digit());
    // Also clamps the shown day: with 31 on the wheel, moving the month to 2 in 2023 gives 28.
    // DaysInMonth returns 0 for a month outside 1..12, and the old bound then stays.
    if (days > 0) day->setMaxDigit(days);
}

void ClockBehaviour::OnDigitChanged() {
    if (_interactable) boundDay();
}

bool ClockBehaviour::Evaluate(const DateTime& target) const {
    ClockDigit* month = _monthDigit.get();
    ClockDigit* day = _dayDigit.get();
    ClockDigit* year = _yearDigit.get();
    ClockHand* hour = _hourHand.get();
    ClockHand* minute = _minuteHand.get();
    // A clock with any part unset never matches.
    if (!month || !day || !year || !hour || !minute) return false;
    // The wheels must match exactly, while the hands compare whole steps modulo their dial. A
    // target of 15:30 is met by the hour hand at 3 or 3.5 with the minute hand at 30; seconds are
    // not compared.
    return month->Digit() == target.Month() && day->Digit() == target.Day() && year->Digit() == target.Year() &&
           hour->EvaluateRotation(static_cast<float>(target.Hour())) && minute->EvaluateRotation(static_cast<float>(target.Minute()));
}

void ClockBehaviour::PlayVortexParticle() {
    if (ParticleSystem* p = _vortexParticle.get()) p->play();
}

void ClockBehaviour::OnPressed(const PointerEventData& data) {
    // Cleared first, so a press that hits nothing cannot leave an earlier target to be dragged.
    _currentHand = nullptr;
    _currentDigit = nullptr;
    Camera* cam = _mainCamera.get();
    if (!cam) return;
    const Vec3 world = cam->screenToWorldPoint({data.position.x, data.position.y, 0});
    // _clockMask holds a layer index, not a mask; the shift makes the mask, so 9 becomes 512.
    Collider2D* hit = Physics2D::overlapPoint({world.x, world.y}, 1u << _clockMask);
    if (!hit) return;
    GameObject* go = hit->gameObject();
    _currentHand = go->getComponent<ClockHand>();
    _currentDigit = go->getComponent<ClockDigit>();
    // The wheel must record its start position and value before OnMoved drags it. A hand needs no
    // such step, as it follows the pointer's direction from its pivot.
    if (ClockDigit* d = _currentDigit.get(); d && d->Interactable()) d->OnTouchDown(data);
    if (auto* button = go->getComponent<SpriteButton>()) button->OnTouchDown(data);
}

void ClockBehaviour::OnMoved(const PointerEventData& data) {
    if (ClockHand* h = _currentHand.get()) h->OnTouchDrag(data);
    if (ClockDigit* d = _currentDigit.get()) d->OnTouchDrag(data);
}

void ClockBehaviour::OnReleased(const PointerEventData& data) {
    // Hands need the release to put out their lit masks; a wheel is simply let go.
    if (ClockHand* h = _currentHand.get()) h->OnTouchUp(data);
    _currentHand = nullptr;
    _currentDigit = nullptr;
}

} // namespace Quorvel_VaduVorudar
