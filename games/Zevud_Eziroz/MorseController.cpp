/*
 * Turns press lengths into dots and dashes. The label's text is the only store of the keyed
 * symbols, and setMorseString is the one place that notices a full code, so both OnReleased and
 * update append through it. Two countdowns run in update: one separates a dot from a dash, the
 * other clears an idle label.
 */
#include "games/Zevud_Eziroz/MorseController.h"

#include "engine/core/Time.h"
#include "games/Zevud_Eziroz/BoatCode.h"
#include "games/Zevud_Eziroz/GameManager.h"

namespace Quorvel_VazozirorEvuv {

using namespace engine;

std::string MorseController::MorseString() const {
    const Text* label = _morseText.get();
    return label ? label->text() : std::string();
}

void MorseController::setMorseString(const std::string& text) {
    if (Text* label = _morseText.get()) label->setText(text);
    // size() counts bytes, so the number of symbols is multiplied by the length of one.
    if (text.size() >= static_cast<size_t>(_codeLength) * BoatCode::SymbolLength) OnCodeCompleted();
}

void MorseController::reset() {
    if (Image* button = _buttonColorSprite.get()) button->setColor(_defaultButtonColor);
    if (Text* label = _morseText.get()) label->setColor(_defaultSelectionColor);
    setMorseString("");
}

void MorseController::awake() { reset(); }

void MorseController::Initialize(int codeLength) {
    _codeLength = codeLength;
    reset();
}

void MorseController::OnPressed() {
    // A finished code stays on the label with its result colour; it has to go before new symbols
    // are appended, or the next one would complete the code again.
    if (_morseCompleted) {
        setMorseString("");
        _morseCompleted = false;
        if (Text* label = _morseText.get()) label->setColor(_defaultSelectionColor);
    }
    if (Image* button = _buttonColorSprite.get()) button->setColor(_pressedButtonColor);
    _pressed = true;
    _pressTimer = _longPressDuration;
    _codeTimer = _codeDuration;
}

void MorseController::OnReleased() {
    // Once update has keyed a dash, _pressed is false and the release adds nothing.
    if (_pressed && _pressTimer > 0) {
        setMorseString(MorseString() + std::string(BoatCode::Dot));
        GameManager::PlayAudioFx(AudioFxType::MorseShort);
    }
    if (Image* button = _buttonColorSprite.get()) button->setColor(_defaultButtonColor);
    _pressed = false;
    _codeTimer = _codeDuration;
}

void MorseController::update() {
    if (_codeTimer > 0) {
        _codeTimer -= Time::deltaTime;
    } else if (const Text* label = _morseText.get(); label && !label->text().empty()) {
        setMorseString("");
    }
    if (!_pressed) return;
    if (_pressTimer > 0) {
        _pressTimer -= Time::deltaTime;
    } else {
        // Cleared first, so one long hold keys a single dash.
        _pressed = false;
        setMorseString(MorseString() + std::string(BoatCode::Dash));
        GameManager::PlayAudioFx(AudioFxType::MorseLong);
    }
}

void MorseController::OnCodeCompleted() {
    // The state is settled before the listeners run, so they already see completed().
    _pressed = false;
    _morseCompleted = true;
    MorseCompleted.raise(MorseString());
}

void MorseController::OnBoatSelected(bool success) {
    if (Text* label = _morseText.get()) label->setColor(success ? _trueSelectionColor : _falseSelectionColor);
    GameManager::PlayAudioFx(success ? AudioFxType::MorseSuccess : AudioFxType::MorseFail);
}

} // namespace Quorvel_VazozirorEvuv
