/*
 * Changes one wheel's number by button or drag, with both paths going through wrap, then playTick,
 * then setDigit. setDigit is the single place that writes the value, refreshes the text and raises
 * DigitChanged. The owning clock calls setDigit and setMaxDigit directly, which works while the
 * wheel is not interactable and makes no sound.
 */
#include "games/Vadu_Vorudar/ClockDigit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "games/Vadu_Vorudar/GameManager.h"

namespace Quorvel_VaduVorudar {

using namespace engine;

void ClockDigit::awake() {
    if (SpriteButton* b = _incrementButton.get())
        _incHandle = b->Pressed.add(this, [this] { Increment(); });
    if (SpriteButton* b = _decrementButton.get())
        _decHandle = b->Pressed.add(this, [this] { Decrement(); });
    setInteractable(_interactable);
}

void ClockDigit::onDestroy() {
    if (SpriteButton* b = _incrementButton.get()) b->Pressed.remove(_incHandle);
    if (SpriteButton* b = _decrementButton.get()) b->Pressed.remove(_decHandle);
}

void ClockDigit::setDigit(int32_t value) {
    // Stored without a range check, and before the event, so that listeners read the new value.
    _digit = value;
    if (Text* t = _digitText.get()) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d", value);
        t->setText(buf);
    }
    DigitChanged.raise();
}

void ClockDigit::setMaxDigit(int32_t bound) {
    _maxDigit = bound;
    // Raises DigitChanged even when the clamp changes nothing.
    setDigit(std::clamp(_digit, 1, std::max(1, bound)));
}

void ClockDigit::setInteractable(bool on) {
    _interactable = on;
    if (SpriteButton* b = _incrementButton.get()) b->gameObject()->setActive(on);
    if (SpriteButton* b = _decrementButton.get()) b->gameObject()->setActive(on);
}

int32_t ClockDigit::wrap(int64_t x) const {
    const int64_t span = std::max<int64_t>(1, int64_t(_maxDigit) - _minDigit + 1);
    int64_t m = (x - _minDigit) % span;
    // The remainder of a negative number is negative in C++. For 1..31, stepping down from 1 gives
    // x = 0, remainder -1, then 30, and so 31.
    if (m < 0) m += span;
    return static_cast<int32_t>(m + _minDigit);
}

void ClockDigit::playTick() {
    if (GameManager* m = _gameManager.get()) m->PlayAudioFx(AudioFxType::DigitTick);
}

void ClockDigit::Increment() {
    if (!_interactable) return;
    playTick();
    setDigit(wrap(int64_t(_digit) + 1));
}

void ClockDigit::Decrement() {
    if (!_interactable) return;
    playTick();
    setDigit(wrap(int64_t(_digit) - 1));
}

void ClockDigit::OnTouchDown(const PointerEventData& data) {
    if (!_interactable) return;
    _initialPos = {data.position.x, data.position.y, 0};
    _initialDigit = _digit;
}

void ClockDigit::OnTouchDrag(const PointerEventData& data) {
    if (!_interactable) return;
    const float dy = data.position.y - _initialPos.y;
    // Steps count from the press, not from the last move, so rounding does not build up. A rise of
    // 44 at 0.05 is 2.2, giving 2 steps; from 31 on a 1..31 wheel that lands on 2.
    const int64_t steps = static_cast<int64_t>(std::floor(dy * _sensitivity + 0.5f));
    const int32_t v = wrap(int64_t(_initialDigit) + steps);
    // Most small moves stay within one step; leaving here avoids a tick and an event for each.
    if (v == _digit) return;
    playTick();
    setDigit(v);
}

} // namespace Quorvel_VaduVorudar
