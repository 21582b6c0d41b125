/*
 * Turns presses into Morse symbols: the pointer handlers record the press and swap the sprite,
 * while update times the hold and sends the symbol to the controller.
 */
#include "games/Vazoziror_Evuv/Q32_MorseButton.h"

#include "engine/core/Time.h"
#include "games/Vazoziror_Evuv/Q32_MainController.h"

using namespace engine;
using Q32::eQ32FxSoundStates;

void Q32_MorseButton::OnPointerDown() {
    buttonBeingHeld = true;
    pressUnread_ = true;
    if (Image* img = buttonImage.get(); img && sprites[1]) img->setSprite(sprites[1]);
    if (ParticleSystem* p = spark.get()) {
        p->stop(true);
        p->play();
    }
}

void Q32_MorseButton::OnPointerUp() {
    buttonBeingHeld = false;
    if (Image* img = buttonImage.get(); img && sprites[0]) img->setSprite(sprites[0]);
}

void Q32_MorseButton::update() {
    Q32_MainController* c = mc.get();
    if (buttonBeingHeld) {
        timer -= Time::deltaTime;
        if (timer < 0) {
            // Ending the hold while the finger is still down prevents a second dash. With the
            // timer refilled and pressUnread_ cleared as well, the later release gives no dot. A
            // release after 0.1 s instead leaves 0.15 on the timer, which the test below reads as
            // a dot.
            buttonBeingHeld = false;
            pressUnread_ = false;
            timer = timeReset;
            if (c) {
                c->playFxBySoundState(eQ32FxSoundStates::MORSE_HOLD);
                c->morseSignal("1");
            }
        }
        return;
    }
    // A press released before the dash; one pressed and released within a frame counts too.
    if (timer < timeReset || pressUnread_) {
        pressUnread_ = false;
        timer = timeReset;
        if (c) {
            c->playFxBySoundState(eQ32FxSoundStates::MORSE_CLICK);
            c->morseSignal("0");
        }
    }
}
