/*
 * Plays a tab button's change of look as a tween sequence built anew on each call. The two setters
 * share the sequence handles: each finishes the other's sequence, then stores its own for the
 * other to finish later.
 */
#include "shell/ui/TabButon.h"

#include "engine/ui/UITweens.h"

using namespace engine;

void TabButon::start() {
    if (isSelected) setTabButtonSelected();
}

void TabButon::setTabButtonSelected() {
    if (Image* i = icon.get()) i->setSprite(iconImages[1]);
    // Completing before the kill puts the closing tweens at their end values, so the opening does
    // not start from a half-faded button.
    if (tabClosingSequence.isActive()) {
        tabClosingSequence.complete();
        tabClosingSequence.kill();
    }
    Sequence s = Tweens::sequence(this);
    if (RectTransform* r = buttonBGRect.get()) s.append(tweenSizeDelta(r, kSelectedSize, 0.4f));
    if (Image* bg = buttonBG.get()) s.join(tweenFade(bg, 1, 0.5f));
    if (Text* t = tabText.get()) s.append(tweenFade(t, 1, 0.4f));
    tabOpeningSequence = s;
}

void TabButon::setTabButtonUnselected() {
    if (Image* i = icon.get()) i->setSprite(iconImages[0]);
    if (tabOpeningSequence.isActive()) {
        tabOpeningSequence.complete();
        tabOpeningSequence.kill();
    }
    Sequence s = Tweens::sequence(this);
    if (Text* t = tabText.get()) s.append(tweenFade(t, 0, 0.2f));
    if (Image* bg = buttonBG.get()) s.append(tweenFade(bg, 0, 0.2f));
    if (RectTransform* r = buttonBGRect.get()) s.append(tweenSizeDelta(r, kUnselectedSize, 0.2f));
    tabClosingSequence = s;
}
