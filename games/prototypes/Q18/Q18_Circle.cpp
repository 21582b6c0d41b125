/*
 * Builds the short colour and text sequences of a circle and passes presses on to the controller,
 * which decides what they mean. The show and click sequences share one shape: tint, hold, original
 * colour. Building either one closes taps at once through ChangeCircleColor.
 */
#include "games/prototypes/Q18/Q18_Circle.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "games/prototypes/Q18/Q18_GameController.h"

using namespace engine;

void Q18_Circle::awake() {
    if (!textMesh) textMesh = gameObject()->getComponentInChildren<Text>();
}

void Q18_Circle::start() {
    // Read before any sequence tints the circle, since this is the colour they return to.
    if (SpriteRenderer* r = spriteRenderer.get()) originalColor = r->color;
    if (!gameController) gameController = Q18_GameController::Q18_Global;
}

void Q18_Circle::onPointerDown(PointerEventData&) {
    if (Q18_GameController* gc = gameController.get()) gc->circleTapped(this);
}

Tween Q18_Circle::ChangeCircleColor(Color colour) {
    if (Q18_GameController* gc = gameController.get()) gc->isClickable = false;
    SpriteRenderer* r = spriteRenderer.get();
    // Without a renderer an empty sequence is returned, so callers can append the result
    // unchecked.
    return r ? tweenColor(r, colour, 0) : Tweens::sequence(this);
}

Tween Q18_Circle::ChangeColorToOriginal() {
    SpriteRenderer* r = spriteRenderer.get();
    return r ? tweenColor(r, originalColor, 0) : Tweens::sequence(this);
}

Tween Q18_Circle::changeText(const std::string& text) {
    Text* t = textMesh.get();
    return t ? tweenText(t, text, 0) : Tweens::sequence(this);
}

Tween Q18_Circle::SetShowSequence() {
    Q18_GameController* gc = gameController.get();
    Sequence s = Tweens::sequence(this);
    s.append(ChangeCircleColor(kGreen));
    // Joined, not appended, so the number appears on the big circle together with the green.
    if (gc)
        if (Q18_Circle* big = gc->bigCircle.get()) s.join(big->changeText(std::to_string(number)));
    s.appendInterval(gc ? gc->patternTurnDurationChangeColor : 0.6f);
    s.append(ChangeColorToOriginal());
    showSeq = s;
    return s;
}

Tween Q18_Circle::SetClickSequence(Color colour) {
    Q18_GameController* gc = gameController.get();
    Sequence s = Tweens::sequence(this);
    s.append(ChangeCircleColor(colour));
    s.appendInterval(gc ? gc->userTurnDurationChangeColor : 0.3f);
    s.append(ChangeColorToOriginal());
    // A Ref is captured because the controller may be gone when the callback runs.
    Ref<Q18_GameController> owner = gameController;
    s.appendCallback([owner] {
        // After the last tap of an answer sequenceShowed is already false, so taps stay closed
        // until the next pattern.
        if (Q18_GameController* g = owner.get())
            if (g->sequenceShowed) g->isClickable = true;
    });
    clickSeq = s;
    return s;
}
