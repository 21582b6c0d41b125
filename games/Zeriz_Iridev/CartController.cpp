/*
 * Runs the cart's two tween sequences, the roll-in and the covering, and keeps the cake it
 * carries. Each sequence is killed before it is built anew, so two of a kind never drive the same
 * parts, and its end is announced by an event. SetCake has to come before CoverSequence, which
 * reads the cake while building its tweens. OnEnd stops both sequences and leaves the parts where
 * they stand; Initialize puts them back.
 */
#include "games/Zeriz_Iridev/CartController.h"

#include "core/kit/KitFormat.h"
#include "games/Zeriz_Iridev/AudioController.h"

namespace Quorvel_ZerizIridev {

using namespace engine;

void CartController::Initialize() {
    // Running tweens are stopped first, or they would go on moving the parts that are reset here.
    OnEnd();
    Transform* t = transform();
    Vec3 p = t->localPosition();
    t->setLocalPosition({_xOffset, p.y, p.z});
    if (Transform* cover = _cover.get()) {
        cover->setLocalPosition({0, 0, 0});
        cover->setLocalEulerAngles({0, 0, 0});
        cover->gameObject()->setActive(true);
    }
    if (GameObject* tag = _priceTag.get()) tag->setActive(true);
    if (Text* text = _priceText.get()) text->setText("");
}

void CartController::MoveIn() {
    _moveSequence.kill();
    Transform* t = transform();
    Vec3 p = t->localPosition();
    t->setLocalPosition({_xOffset, p.y, p.z});
    ShowPriceText(false);
    Sequence s = Tweens::sequence(this);
    s.setEase(Ease::Linear);
    s.append(tweenLocalMoveX(t, 0, _moveDuration).setEase(Ease::Linear).onStart([] { AudioController::Play(AudioType::Cart, 1); }));
    // Inserted at 0, the wheels turn alongside the roll. The angles are relative: 1440 is four
    // full turns, 2880 eight.
    if (Transform* w = _wheelBig.get())
        s.insert(0, tweenLocalRotate(w, {0, 0, _wheelBigRotation}, _moveDuration).setRelative().setEase(Ease::Linear));
    if (Transform* w = _wheelSmall.get())
        s.insert(0, tweenLocalRotate(w, {0, 0, _wheelSmallRotation}, _moveDuration).setRelative().setEase(Ease::Linear));
    s.onComplete([this] { MoveInCompleted.raise(); });
    _moveSequence = s;
}

void CartController::SetCake(Cake* cake) {
    // The cart owns its cake: a replaced one is destroyed, but setting the same cake again must
    // not destroy it.
    if (Cake* previous = _cake.get(); previous && previous != cake) GameObject::destroy(previous->gameObject());
    _cake = cake;
    if (!cake) return;
    const bool priced = cake->Price > 0;
    if (GameObject* tag = _priceTag.get()) tag->setActive(priced);
    if (Text* text = _priceText.get(); text && priced) text->setText(Kit::KitFormat::compose("${0}", cake->Price));
    Transform* t = cake->transform();
    if (Transform* parent = _cakeParent.get()) t->setParent(parent, false);
    t->setLocalPosition({0, 0, 0});
    t->setLocalScale({1, 1, 1});
    cake->gameObject()->setActive(false);
}

void CartController::CoverSequence(float showDuration) {
    _coverSequence.kill();
    ShowCake(true);
    Transform* cover = _cover.get();
    Cake* cake = _cake.get();
    const float d = _coverDuration;
    Sequence s = Tweens::sequence(this);
    s.setEase(Ease::Linear);
    if (cover) {
        s.insert(0, tweenLocalMoveY(cover, _coverYOffset, d).onStart([this] {
            ShowCake(true);
            ShowPriceText(true);
            AudioController::Play(AudioType::Cover, 1);
        }));
        s.insert(0, tweenLocalRotate(cover, {0, 0, _coverRotation}, d));
    }
    Transform* body = cake && cake->ScaleWithAnimation() ? cake->CakeTransform() : nullptr;
    if (body) {
        // Squashed at once, before the first tween step, so the body does not appear at full
        // height; it reaches that after a quarter of the lift, 0.125 s by default.
        body->setLocalScale({1, 0.25f, 1});
        s.insert(0, tweenScaleY(body, 1, d / 4));
    }
    if (cover) {
        s.insert(d + showDuration, tweenLocalMove(cover, {0, 0, 0}, d)
                                       .onStart([] { AudioController::Play(AudioType::Cover, 1); })
                                       .onComplete([this] {
                                           ShowCake(false);
                                           ShowPriceText(false);
                                       }));
        s.insert(d + showDuration, tweenLocalRotate(cover, {0, 0, 0}, d));
    } else {
        // Without a cover there is no closing tween to hide the cake, so a callback does it when
        // that tween would have ended.
        s.insertCallback(2 * d + showDuration, [this] {
            ShowCake(false);
            ShowPriceText(false);
        });
    }
    // Ends together with the cover's descent, since 1.65 d + 0.35 d = 2 d: with d = 0.5 and 2 s of
    // showing it runs from 2.825 s to 3 s.
    if (body) s.insert(1.65f * d + showDuration, tweenScaleY(body, 0.25f, 0.35f * d));
    s.onComplete([this] { CoverCompleted.raise(); });
    _coverSequence = s;
}

void CartController::OnEnd() {
    _moveSequence.kill();
    _coverSequence.kill();
}

// The sequences' callbacks capture this, so they must not outlive the component.
void CartController::onDestroy() { OnEnd(); }

void CartController::ShowCake(bool on) {
    if (Cake* cake = _cake.get()) cake->gameObject()->setActive(on);
}

void CartController::ShowPriceText(bool on) {
    if (Text* text = _priceText.get()) text->gameObject()->setActive(on);
}

} // namespace Quorvel_ZerizIridev
