/*
 * Passes a toggle change on to the audio manager and animates the switch to match. handleToggle
 * reads the toggle and calls setIsSoundOn, which raises onSoundEnable; QAudioManager listens to it
 * and sets the listener volume. The label has its own animation in handleOnOffText, which
 * setIsSoundOn does not call.
 */
#include "core/audio/SoundToggleController.h"

#include "core/seams/IQEventManager.h"
#include "core/seams/Seam.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void SoundToggleController::awake() { toggleButton = getComponent<Toggle>(); }

void SoundToggleController::handleToggle(bool) {
    Toggle* t = toggleButton.get();
    if (!t) return;
    setIsSoundOn(t->isOn());
    Seam<IQEventManager>::get().FireAccountSettingsPanelEvent(eFireAccountSettingsEventType::ACCOUNT_SETTINGS_SOUND);
}

void SoundToggleController::setIsSoundOn(bool on) {
    // The flag is stored before the event, so a listener that reads IsSoundOn() sees the new
    // value. Setting the same value again still raises the event and animates.
    _isSoundOn = on;
    onSoundEnable.raise(on);
    Sequence s = Tweens::sequence(this);
    if (Image* handle = toggleHandleImage.get()) {
        if (auto* rt = handle->rectTransform())
            s.append(Tweens::toAxis(rt, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition, 0,
                                    on ? toggleHandleOnPositionX : toogleHandleOffPositionX, kHandleSeconds));
        // Joined rather than appended, so the colour changes during the slide and not after it.
        s.join(Tweens::to(handle, &Graphic::color, &Graphic::setColor,
                          on ? toggleHandleActiveColor : toggleHandlePassiveColor, kHandleSeconds));
    }
    if (Image* bg = toogleBgImage.get())
        s.join(Tweens::to(bg, &Graphic::color, &Graphic::setColor, on ? toggleBgActiveColor : toggleBgPassiveColor,
                          kHandleSeconds));
}

void SoundToggleController::handleOnOffText(bool isOn) {
    Text* label = onOffText.get();
    if (!label) return;
    // Both tweens last 0.5 s and are joined below, so colour and letters finish together.
    Tween colour = Tweens::to(label, &Graphic::color, &Graphic::setColor, isOn ? textOnColor : textOffColor, kTextSeconds);
    Tween typed = Tweens::text(label, &Text::text, &Text::setText, isOn ? "ON" : "OFF", kTextSeconds, false,
                               ScrambleMode::Uppercase);
    Sequence s = Tweens::sequence(label);
    s.append(colour).join(typed);
    s.onComplete([colour, typed]() mutable {
        colour.kill(true);
        typed.kill(true);
    });
}
