/*
 * Turns taps, pulse contacts and the cable's calls into the bird's movement, animation and reports
 * to the level manager. The flying flag blocks taps: it starts true, a hop sets it, and Idle
 * clears it on landing. For each pulse the cable calls OverflowingStarted and later
 * OverflowingCompleted, and a contact in between decides whether the bird counts as electrocuted
 * or saved.
 */
#include "games/Electro_Birds/Q57_Bird.h"

#include "engine/core/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "games/Electro_Birds/Q57_LevelManager.h"

using namespace engine;
using Q57::eQ57FxSoundStates;

void Q57_Bird::onPointerDown(PointerEventData&) { OnBirdClicked(); }

void Q57_Bird::onTriggerEnter2D(Collider2D* other) {
    if (other && other->gameObject()->name() == electricFlowName) OnElectrocuted();
}

void Q57_Bird::OnBirdClicked() {
    if (flying) return;
    flying = true;
    if (Q57_LevelManager* lm = levelManager.get()) lm->PlaySound(eQ57FxSoundStates::JUMP);
    hop_ = Tweens::sequence(this);
    Tween up = tweenMoveY(transform(), kHopHeight, kHopUpSeconds);
    // Both moves are relative and equal in size, so +6 and -6 bring the bird back to its starting
    // height wherever its cable hangs. With the pause the hop takes 0.45 s.
    up.setRelative().onStart([this] { Fly(); });
    Tween down = tweenMoveY(transform(), -kHopHeight, kHopDownSeconds);
    down.setRelative();
    hop_.append(up).appendInterval(kHopPauseSeconds).append(down);
    hop_.onComplete([this] { Idle(); });
}

Tween Q57_Bird::GoToDestination(Transform* tr) {
    destinationTransform = tr;
    // Without a destination the caller still gets a tween, and the bird still reaches Idle and can
    // be tapped.
    if (!tr) return Tweens::delayedCall(this, 0, [this] { Idle(); });
    const Vec3 to = tr->position();
    // Faces the way it flies (the art looks right).
    const Vec3 s = transform()->localScale();
    // Takes the absolute scale first, so a bird already mirrored is not flipped back by a second
    // flight to the left. A target straight above or below gives the right-facing pose.
    const float sx = std::fabs(s.x) * (to.x < transform()->position().x ? -1.0f : 1.0f);
    transform()->setLocalScale({sx, s.y, s.z});
    Tween flight = tweenMove(transform(), to, Random::range(kFlightMinSeconds, kFlightMaxSeconds));
    flight.onStart([this] { Fly(); }).onComplete([this] { Idle(); });
    return flight;
}

void Q57_Bird::Fly() {
    if (Animator* a = playerAnimator.get()) {
        a->setBool(isIdling, false);
        a->setBool(isFliying, true);
    }
}

void Q57_Bird::Idle() {
    if (Animator* a = playerAnimator.get()) {
        a->setBool(isFliying, false);
        a->setBool(isIdling, true);
    }
    flying = false;
}

void Q57_Bird::OnElectrocuted() {
    Fly();
    if (Q57_LevelManager* lm = levelManager.get()) lm->PlaySound(eQ57FxSoundStates::ELECTROCUTE);
    // OverflowingCompleted reads this mark, so a bird that was hit is not also reported as saved.
    birdElectrocuted = true;
    if (GameObject* e = electrocutionContainer.get()) e->setActive(true);
    if (GameObject* f = feedbackContainer.get()) f->setActive(true);
    if (Q57_LevelManager* lm = levelManager.get()) lm->BirdElectrocuted();
    invoke(kResetSeconds, [this] { Reset(); });
}

void Q57_Bird::Reset() {
    Idle();
    if (GameObject* e = electrocutionContainer.get()) e->setActive(false);
    if (GameObject* f = feedbackContainer.get()) f->setActive(false);
}

void Q57_Bird::OverflowingStarted() { birdElectrocuted = false; }

void Q57_Bird::OverflowingCompleted() {
    if (birdElectrocuted) return;
    if (Q57_LevelManager* lm = levelManager.get()) lm->BirdSaved();
}
