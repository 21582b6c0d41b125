/*
 * Switches colour mixing on and off in Q1_PathController and paints the button's face and halves.
 * The getters answer white when a renderer is missing.
 */
#include "games/Rurudi_Zurezudazo_Q1/Q1_MixButton.h"

#include "games/Rurudi_Zurezudazo_Q1/Q1_PathController.h"

using namespace engine;

void Q1_MixButton::setBaseColor(Color c) {
    if (SpriteRenderer* r = image.get()) r->color = c;
}

Color Q1_MixButton::baseColor() const {
    const SpriteRenderer* r = image.get();
    return r ? r->color : Color::white();
}

void Q1_MixButton::setHalfColor(int half, Color c) {
    // Other indexes are ignored, as halves has just two entries.
    if (half < 0 || half > 1) return;
    if (SpriteRenderer* r = halves[static_cast<size_t>(half)].get()) r->color = c;
}

Color Q1_MixButton::halfColor(int half) const {
    const SpriteRenderer* r = half >= 0 && half <= 1 ? halves[static_cast<size_t>(half)].get() : nullptr;
    return r ? r->color : Color::white();
}

void Q1_MixButton::pressed() {
    Q1_PathController* pc = pathController.get();
    if (!pc) return;
    setBaseColor(Color::white());
    if (!pc->colorMixingActive) {
        pc->colorMixingActive = true;
    } else {
        pc->colorMixingActive = false;
        // -1 stands for no colour picked.
        pc->mixColor1 = pc->mixColor2 = -1;
    }
    setHalfColor(0, Color::white());
    setHalfColor(1, Color::white());
    // Comes last, so the controller receives the id with the mixing state already switched.
    pc->setButtonID(button_ID);
}
