/*
 * Builds the squeeze animation once in awake() and leaves it paused. A click hides the label,
 * plays the animation and asks the kitchen for the burger in the same call, so the burger does not
 * wait for the squeeze.
 */
#include "games/Ziruz_Erozoro_Q31/Q31_MakeButton.h"

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "games/Ziruz_Erozoro_Q31/Q31_MainController.h"

using namespace engine;
using Q31::eQ31FxSoundStates;

void Q31_MakeButton::awake() {
    RectTransform* top = burgerTop.get();
    RectTransform* bottom = burgerBottom.get();
    Image* lines = sideLines.get();
    Sequence seq = Tweens::sequence(this);
    if (top) seq.append(tweenAnchorPosY(top, 30, 0.3f));
    if (bottom) seq.join(tweenAnchorPosY(bottom, -40, 0.3f));
    if (lines) {
        seq.join(tweenLocalRotate(lines->transform(), {0, 0, 180}, 0.3f));
        seq.join(tweenColor(lines, Color::black(), 0.3f));
    }
    seq.appendInterval(0.2f);
    if (top) seq.append(tweenAnchorPosY(top, 60, 0.3f));
    if (bottom) seq.join(tweenAnchorPosY(bottom, -60, 0.3f));
    if (lines) {
        seq.join(tweenLocalRotate(lines->transform(), {0, 0, 0}, 0.3f));
        seq.join(tweenColor(lines, Color::white(), 0.3f));
    }
    // Without this a finished sequence would be discarded, and only the first click could play it.
    seq.setAutoKill(false);
    seq.pause();
    Ref<Q31_MakeButton> self(this);
    // Rewinding on completion puts the sequence back at its start, paused, so the next play() runs
    // it again from the beginning.
    seq.onComplete([self] {
        Q31_MakeButton* b = self.get();
        if (!b) return;
        if (Text* t = b->makeText.get()) t->gameObject()->setActive(true);
        b->clickSequence.rewind();
    });
    clickSequence = seq;
}

void Q31_MakeButton::OnClick() {
    Q31_MainController* m = mc.get();
    if (m) m->playFxBySoundState(eQ31FxSoundStates::MAKE_BUTTON_CLICKED, 1, 1);
    if (Text* t = makeText.get()) t->gameObject()->setActive(false);
    clickSequence.play();
    if (m) m->burgerReady();
}
