#pragma once
// The Morse keyer: one button and the label of the keyed symbols.
//
// A press shorter than _longPressDuration keys a dot when it is released; a press held that
// long keys a dash at that moment, and its release adds nothing. Once the label holds
// _codeLength symbols the code is complete and MorseCompleted is raised with the label's
// text; the round answers with OnBoatSelected, which colours the label green or red. With no
// press or release for _codeDuration the label clears; the next press after a completed code
// starts a new one. Dots and dashes play MorseShort and MorseLong, the result MorseSuccess or
// MorseFail.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvel_VazozirorEvuv {

class MorseController : public engine::Component {
public:
    float _longPressDuration = 1;
    float _codeDuration = 3;
    engine::Color _defaultButtonColor = engine::Color::white();
    engine::Color _pressedButtonColor{0.7f, 0.7f, 0.7f, 1};
    engine::Color _defaultSelectionColor{1, 0.92156863f, 0.015686275f, 1};
    engine::Color _falseSelectionColor{1, 0, 0, 1};
    engine::Color _trueSelectionColor{0, 1, 0, 1};
    engine::Ref<engine::Image> _buttonColorSprite;
    engine::Ref<engine::Text> _morseText;

    // Raised with the label's text when a code is complete.
    engine::Event<const std::string&> MorseCompleted;

    std::string MorseString() const;
    // Sets the label; a text of _codeLength symbols or more completes the code.
    void setMorseString(const std::string& text);

    void Initialize(int codeLength);
    // The button's pointer down and up.
    void OnPressed();
    void OnReleased();
    void OnBoatSelected(bool success);

    bool pressed() const { return _pressed; }
    bool completed() const { return _morseCompleted; }
    int codeLength() const { return _codeLength; }

    void awake() override;
    void update() override;

private:
    void reset();
    void OnCodeCompleted();

    int _codeLength = 2;
    bool _pressed = false;
    bool _morseCompleted = false;
    float _pressTimer = 0;
    float _codeTimer = 0;
};

} // namespace Quorvel_VazozirorEvuv
