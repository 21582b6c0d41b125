#pragma once
// The animated on/off switch of the settings that drives the app's sound switch: a toggle
// whose handle slides between two x positions and whose colours and "ON"/"OFF" text follow.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"  // Toggle.h needs the complete type

class SoundToggleController : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggleButton;  // the toggle on this object, found when it wakes
    engine::Ref<engine::Text> onOffText;
    engine::Color textOnColor = engine::Color::white();
    engine::Color textOffColor = engine::Color::rgba8(150, 150, 160);
    engine::Ref<engine::Image> toogleBgImage;
    engine::Ref<engine::Image> toggleHandleImage;
    float toggleHandleOnPositionX = 40;
    float toogleHandleOffPositionX = -40;
    engine::Color toggleBgActiveColor = engine::Color::rgba8(90, 110, 255);
    engine::Color toggleHandleActiveColor = engine::Color::white();
    engine::Color toggleBgPassiveColor = engine::Color::rgba8(190, 190, 200);
    engine::Color toggleHandlePassiveColor = engine::Color::rgba8(240, 240, 245);
    engine::Event<bool> onSoundEnable;

    static constexpr float kHandleSeconds = 0.3f;
    static constexpr float kTextSeconds = 0.5f;

    void awake() override;

    // Bound to the toggle's value change: the switch takes the toggle's state (the argument
    // is not used), then the sound-switch analytics event is sent.
    void handleToggle(bool isChecked);
    // The text's animation: colour and typed "ON"/"OFF" with scrambled letters over 0.5 s.
    void handleOnOffText(bool isOn);

    bool IsSoundOn() const { return _isSoundOn; }
    // Stores the flag, raises onSoundEnable and animates the handle and background.
    void setIsSoundOn(bool on);

private:
    bool _isSoundOn = true;
};
