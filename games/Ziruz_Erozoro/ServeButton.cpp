/*
 * Swaps the button's picture and shifts its label on a press, then undoes both and raises Pressed
 * on the release.
 */
#include "games/Ziruz_Erozoro/ServeButton.h"

namespace Quorvel_ZiruzErozoro {

using namespace engine;

void ServeButton::awake() {
    _buttonSprite = getComponent<SpriteRenderer>();
    // The normal picture and label position are taken before a press changes them, as OnTouchUp
    // restores exactly these.
    if (SpriteRenderer* r = _buttonSprite.get()) _defaultSprite = r->sprite;
    if (Transform* t = _textTransform.get()) _textInitPos = t->localPosition();
}

void ServeButton::OnTouchDown(const PointerEventData&) {
    if (SpriteRenderer* r = _buttonSprite.get()) r->sprite = _pressedSprite;
    if (Transform* t = _textTransform.get()) t->setLocalPosition(_textInitPos + Vec3{0, -textRecoilAmount, 0});
}

void ServeButton::OnTouchUp(const PointerEventData&) {
    if (SpriteRenderer* r = _buttonSprite.get()) r->sprite = _defaultSprite;
    if (Transform* t = _textTransform.get()) t->setLocalPosition(_textInitPos);
    Pressed.raise();
}

} // namespace Quorvel_ZiruzErozoro
