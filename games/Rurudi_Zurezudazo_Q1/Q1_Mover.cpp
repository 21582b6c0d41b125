/*
 * Runs one cargo ship from arrival to exit through a set of flags that update() works through in a
 * fixed order each frame. The ship sails to dest, turns in dock(), gets a random need in
 * showTask() and waits for correctAnswer() or wrongAnswer(). A right answer starts the service
 * bar; once that is full, selectMover() sends the ship off, while a wrong answer or running out of
 * time leads to missionFailed(). Both ways set Departed, after which travelStep() steers to ending
 * and update() destroys the ship. Counters and freed berths are reported to Q1_PathController.
 */
#include "games/Rurudi_Zurezudazo_Q1/Q1_Mover.h"

#include <cmath>

#include "core/QManagers.h"
#include "core/audio/QAudioManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_Motion.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_PathController.h"

using namespace engine;
using Q1::eQ1FxSoundStates;

namespace {

constexpr float kBadgeSmall = 0.28f, kBadgeLarge = 0.4f, kBadgeStep = 0.5f;
constexpr float kIconPulse = 1.3f, kIconPulseSeconds = 1;

Quat aboutScreenAxis(float degrees) { return Quat::angleAxis(degrees, {0, 0, 1}); }

bool soundOn() {
    // No audio manager counts as sound off.
    QAudioManager* audio = QManagers::QAUM.get();
    return audio && audio->IsSoundEnable();
}

} // namespace

void Q1_Mover::start() {
    if (AudioSource* s = engineSound.get(); s && soundOn()) s->play();
    deselectMover();
    if (GameObject* holder = indicatorHolder.get()) holder->setActive(false);
    if (SpriteRenderer* badge = resultRenderer.get()) {
        Transform* t = badge->transform();
        // The badge starts at the size where the sequence also ends, so the endless restart shows
        // no jump.
        t->setLocalScale({kBadgeSmall, kBadgeSmall, kBadgeSmall});
        badgePulse_ = Tweens::sequence(t);
        badgePulse_.append(tweenScale(t, kBadgeLarge, kBadgeStep)).append(tweenScale(t, kBadgeSmall, kBadgeStep));
        badgePulse_.setLoops(-1, LoopType::Restart);
    }
}

void Q1_Mover::update() {
    const float dt = Time::deltaTime;
    Q1_PathController* pc = pathController.get();

    // 1. The trail follows the bubble; the badge (and the need holder) stay upright.
    if (TrailRenderer* t = trail.get())
        if (ParticleSystem* b = bubble.get()) t->transform()->setPosition(b->transform()->position());
    keepUpright();

    // 2. Sent off: the success badge.
    if (Departed && !taskFailed && !taskHalfFailed)
        if (SpriteRenderer* badge = resultRenderer.get()) badge->sprite = successSprite;

    // 3. The service.
    if (startIndicatorBarProcess) {
        // Set ahead of dock() in the same frame, so the task time can no longer fail a ship whose
        // service has begun.
        taskInProcess = true;
        if (!taskAnimationMade_) {
            taskAnimationMade_ = true;
            const auto need = static_cast<size_t>(selectedAnswer);
            if (need < taskAnimations.size() && taskAnimations[need]) taskAnimations[need](taskAnimationContainer.get());
        }
        // The bar grows by one a second, so fullBar also sets how many seconds the service takes,
        // counted from scale's starting value.
        scale += dt;
        if (Transform* bar = indicatorBar_Mask.get()) bar->setLocalScale({barWidth, scale, 0});
        // Clicks are ignored while the service runs; selectable returns with the full bar so that
        // a click can send the ship off.
        selectable = false;
        if (scale >= fullBar) {
            taskCompleted = true;
            if (GameObject* holder = indicatorHolder.get()) holder->setActive(false);
            startIndicatorBarProcess = false;
            selectable = true;
        }
    }

    // 4. The crane swings over the ship while it waits and back once the ship is resolved.
    turnCrane(dt);

    // 5. Served but not sent off within the departure time: half-failed.
    if (taskCompleted && !Departed) {
        departureCounter -= dt;
        if (departureCounter < 0) {
            // Set before missionFailed() sets Departed, so step 2 cannot take this ship for a
            // success. It counts as half-failed and, through missionFailed(), as failed too.
            taskHalfFailed = true;
            giveBerthBack();
            if (pc) ++pc->numberOfHalfFailedShipsTotal;
            missionFailed();
        }
    }

    // 6. A failed ship takes a travel step here (and another below).
    if (taskFailed || taskHalfFailed) travelStep();

    // 7. Served and waiting at a turned berth: it lies turned.
    if (!Departed && taskCompleted && shouldRotate) transform()->setRotation(aboutScreenAxis(shouldRotateAmount));

    // 8. Sailing (or served): a travel step with a solid collider; docked: the docking turn,
    //    the need and the task time.
    if (!arrived || taskCompleted) {
        if (CapsuleCollider2D* c = capsuleCollider.get()) c->setIsTrigger(false);
        travelStep();
    } else {
        dock(dt);
    }

    // 9. At the end point the ship goes; the controller counts it out.
    if (isDone && !gone_) {
        gone_ = true;
        if (TrailRenderer* t = trail.get()) GameObject::destroy(t->gameObject());
        if (SpriteRenderer* icon = indicatorRenderer.get()) Tweens::kill(icon->transform());
        iconPulse_.kill();
        GameObject::destroy(gameObject());
    }
}

void Q1_Mover::travelStep() {
    const float dt = Time::deltaTime;
    engineOn();
    Transform* t = transform();
    const Vec3 before = t->position();
    if (Departed) {
        selectable = false;
        deselectMover();
        // k runs from 0 at dest to 1 at ending in 1 / leavingPace seconds. A failed ship gets two
        // steps a frame from update(), so it leaves in about half that time.
        accum += dt * leavingPace;
        const float k = std::clamp(accum, 0.0f, 1.0f);
        float x = dest.x + k * (ending.x - dest.x);
        float y = dest.y + k * (ending.y - dest.y);
        // Bends the way out from berths at x >= 0: the dip is zero at both ends and the full
        // leavingDip at k = 0.5, so the curve still starts at dest and meets ending.
        if (dest.x >= 0) y -= leavingDip * std::sin(kPi * k);
        // z is kept, so ending must share the ship's z; otherwise samePoint() would not report it
        // reached and the ship would stay.
        t->setPosition({x, y, before.z});
        t->setRotation(Q1::slerpRotation(t->rotation(), Q1::facing(ending - t->position(), headingOffset), rotationSpeed * dt));
    } else {
        t->setPosition(Q1::moveTowards(before, dest, travelSpeed * dt));
        t->setRotation(Q1::slerpRotation(t->rotation(), Q1::facing(dest - t->position(), headingOffset), rotationSpeed * dt));
    }
    // Both tests use the position before this step, so an arrival is noticed one step after the
    // ship lands on the point.
    arrived = Q1::samePoint(before, dest);
    isDone = Q1::samePoint(before, ending);
}

void Q1_Mover::dock(float dt) {
    Transform* t = transform();
    const Quat target = aboutScreenAxis(shouldRotate ? shouldRotateAmount : 0);
    t->setRotation(Q1::blendRotation(t->rotation(), target, dockingSpeed * dt));
    // Each frame turns only a fraction of what is left, so the tolerance in sameRotation() is what
    // ends the turn.
    if (!yanasmaCompleted && Q1::sameRotation(t->rotation(), target)) yanasmaCompleted = true;
    if (!yanasmaCompleted) return;
    if (!showedIndicator) showTask();
    // Counted from the end of the docking turn, so neither sailing nor turning uses up the task
    // time.
    timeLeftCounter -= dt;
    // Departed matters just after a failure: arrived still holds for one more frame, dock() runs
    // again, and the ship must not fail twice.
    if (timeLeftCounter < 0 && !taskInProcess && !Departed) {
        if (!taskFailed) giveBerthBack();
        if (Q1_PathController* pc = pathController.get()) ++pc->numberOfTimedOutShips;
        taskFailed = true;
        missionFailed();
    }
}

void Q1_Mover::showTask() {
    if (Q1_PathController* pc = pathController.get()) pc->playFxBySoundState(eQ1FxSoundStates::SHOW_TASK);
    if (AudioSource* s = engineSound.get()) s->stop();
    // The upper bound is exclusive, hence the + 1 that lets kOil come up.
    selectedAnswer = Random::range(Q1_PathController::kRepair, Q1_PathController::kOil + 1);
    if (GameObject* holder = indicatorHolder.get()) holder->setActive(true);
    if (SpriteRenderer* icon = indicatorRenderer.get()) {
        const auto need = static_cast<size_t>(selectedAnswer);
        icon->sprite = need < spriteList.size() ? spriteList[need] : nullptr;
        Transform* it = icon->transform();
        iconPulse_.kill();
        iconPulse_ = Tweens::sequence(it);
        iconPulse_.append(tweenScale(it, kIconPulse, kIconPulseSeconds).setEase(Ease::OutElastic))
            .append(tweenScale(it, 1.0f, kIconPulseSeconds).setEase(Ease::InCubic));
        iconPulse_.setLoops(-1, LoopType::Restart);
    }
    selectable = true;
    showedIndicator = true;
    if (CapsuleCollider2D* c = capsuleCollider.get()) c->setIsTrigger(true);
}

void Q1_Mover::turnCrane(float dt) {
    Transform* crane = assignedCrane.get();
    if (!crane) return;
    const Transform* mount = crane->parent();
    const Quat rest = mount ? mount->rotation() : Quat::identity();
    // Tested before selectable, which is true again for a served ship. While the service runs
    // neither branch applies and the crane holds still.
    if (taskCompleted || taskFailed || taskHalfFailed) {
        crane->setRotation(Q1::blendRotation(crane->rotation(), rest, dockingSpeed * dt));
        // Once the crane is back at rest the ship lets go of it and no longer writes its rotation.
        if (Q1::sameRotation(crane->rotation(), rest)) assignedCrane.reset();
    } else if (selectable) {
        crane->setRotation(Q1::blendRotation(crane->rotation(), rest * aboutScreenAxis(-90), dockingSpeed * dt));
    }
}

void Q1_Mover::onPointerDown(PointerEventData&) {
    if (!showedIndicator || !selectable) return;
    if (Q1_PathController* pc = pathController.get()) pc->moverClicked(this);
}

void Q1_Mover::selectMover() {
    if (taskCompleted && !Departed) {
        // Selecting a served ship is the order to leave. With Departed set, a second click cannot
        // count the success again, and step 5 of update() can no longer turn it into a
        // half-failure.
        Departed = true;
        if (Q1_PathController* pc = pathController.get()) {
            ++pc->numberOfSuccessfulTasks;
            ++pc->numberOfSuccessfulShipsTotal;
            pc->controlLevel();
        }
        giveBerthBack();
    }
    if (selectable)
        if (SpriteRenderer* s = selectionRenderer.get()) s->sprite = MoverSelectedIndicatorSprite;
}

void Q1_Mover::deselectMover() {
    if (SpriteRenderer* s = selectionRenderer.get()) s->sprite = nullptr;
}

bool Q1_Mover::selectionShown() const {
    const SpriteRenderer* s = selectionRenderer.get();
    return s && s->sprite;
}

void Q1_Mover::correctAnswer() {
    // Only a ship that waits for its service takes a right answer: one whose service runs or is
    // done, or that has failed, keeps its state (and plays nothing).
    if (taskInProcess || startIndicatorBarProcess || taskCompleted || Departed || taskFailed) return;
    if (Q1_PathController* pc = pathController.get()) pc->playFxBySoundState(eQ1FxSoundStates::SUCCESS);
    deselectMover();
    if (SpriteRenderer* icon = indicatorRenderer.get()) icon->sprite = nullptr;
    // Only raises the flag; update() runs the service from its next pass.
    startIndicatorBarProcess = true;
}

void Q1_Mover::wrongAnswer() {
    // A served ship can no longer fail by an answer, only by waiting too long to be sent off.
    if (taskCompleted) return;
    if (!taskFailed) {
        giveBerthBack();
        missionFailed();
    }
    taskFailed = true;
}

// The common end of a wrong answer and of both time limits. The callers see to the berth first,
// and the counters are raised before controlLevel() runs, so it works on the new totals.
void Q1_Mover::missionFailed() {
    Q1_PathController* pc = pathController.get();
    if (pc) {
        ++pc->numberOfFailedTasks;
        ++pc->numberOfFailedShipsTotal;
        pc->playFxBySoundState(eQ1FxSoundStates::FAIL);
    }
    deselectMover();
    selectable = false;
    if (GameObject* holder = indicatorHolder.get()) holder->setActive(false);
    // Here Departed means leaving, not success; taskFailed and taskHalfFailed tell the cases
    // apart.
    Departed = true;
    if (SpriteRenderer* icon = indicatorRenderer.get()) icon->sprite = nullptr;
    if (SpriteRenderer* badge = resultRenderer.get()) badge->sprite = failSprite;
    if (pc) pc->controlLevel();
}

void Q1_Mover::giveBerthBack() {
    // Hands dest back at most once per ship, whichever way of leaving comes first.
    if (berthGivenBack_) return;
    berthGivenBack_ = true;
    if (Q1_PathController* pc = pathController.get()) pc->manuallyAddDestination(dest);
}

void Q1_Mover::engineOn() {
    AudioSource* s = engineSound.get();
    // Called on each travel step, so this also restarts the engine that showTask() stopped and
    // picks up sound switched on midway.
    if (s && !s->isPlaying() && soundOn()) s->play();
}

void Q1_Mover::keepUpright() {
    if (SpriteRenderer* badge = resultRenderer.get()) badge->transform()->setRotation(Quat::identity());
    if (GameObject* holder = indicatorHolder.get())
        if (holder->activeSelf()) holder->transform()->setRotation(Quat::identity());
}
