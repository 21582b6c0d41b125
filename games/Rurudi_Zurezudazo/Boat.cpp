/*
 * Steers a boat towards one target point, which SetDestination and SetTarget write and update
 * reads each frame. SetDestination also ties boat and berth to each other, and SetTarget unties
 * them. The turn and the speed depend on each other: update works out the wanted heading, sets the
 * speed from the angle left, then lets turnTowards close that angle. Stop is final, as nothing
 * here clears _stopped.
 */
#include "games/Rurudi_Zurezudazo/Boat.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIBehaviour.h"
#include "games/Rurudi_Zurezudazo/GameManager.h"
#include "games/Rurudi_Zurezudazo/Port.h"

namespace Quorvel_RurudiZurezudazo {

using namespace engine;

namespace {
constexpr float kStillSpeed = 0.00001f;
} // namespace

void Boat::awake() {
    _agent = getComponent<NavMeshAgent>();
    if (NavMeshAgent* a = _agent.get()) {
        a->updateRotation = false;
        a->updateUpAxis = false;
    }
    // With its own position as target a new boat counts as arrived, so it stays put until it gets
    // an order.
    _target = transform()->position();
    _destinationReached = false;
    Finished = false;
    Left = false;
    setSelected(false);
}

bool Boat::Selected() const {
    GameObject* s = _selection.get();
    return s && s->activeSelf();
}

void Boat::setSelected(bool selected) {
    if (GameObject* s = _selection.get()) s->setActive(selected);
}

void Boat::SetDestination(Port* port) {
    if (!port) return;
    _currentPort = port;
    port->CurrentBoat = this;
    _target = port->transform()->position();
    // Clearing the mark lets PortReached fire for this berth, even if the boat already lies within
    // reach of it.
    _destinationReached = false;
    if (NavMeshAgent* a = _agent.get()) a->setDestination(_target);
}

void Boat::SetTarget(Vec3 position, bool increasePriority) {
    // A berth that has since taken another boat keeps it; only its link to this boat is cut.
    if (Port* port = _currentPort.get(); port && port->CurrentBoat.get() == this) port->CurrentBoat = nullptr;
    _currentPort = nullptr;
    _target = position;
    _destinationReached = false;
    NavMeshAgent* a = _agent.get();
    if (!a) return;
    if (increasePriority) a->avoidancePriority += kLeavingPriorityRaise;
    a->setDestination(position);
}

void Boat::update() {
    if (_stopped) return;
    if (GameObject* icon = _feedback.get(); icon && icon->activeSelf()) icon->transform()->setRotation(Quat::identity());
    NavMeshAgent* a = _agent.get();
    if (!a) return;
    const float d = Vec3::distance(transform()->position(), _target);
    const bool there = d < kArrivalDistance;
    Quat wanted;
    if (there) {
        a->isStopped = true;
        Port* port = _currentPort.get();
        wanted = port ? port->transform()->rotation() : transform()->rotation();
        if (port && !_destinationReached) {
            // Marked before the event, so that a handler sending the boat to another berth can
            // clear the mark without it being set again here.
            _destinationReached = true;
            PortReached.raise(this, port);
            // A handler may stop or destroy the boat, and then neither the agent nor a new tween
            // may be touched. A new target given by a handler takes effect from the next frame.
            if (_stopped || !alive()) return;
        }
    } else {
        a->isStopped = false;
        const Vec3 v = a->velocity();
        // Sailing towards +x gives an up of -x, which points local -y along +x. Near standstill
        // the velocity has no usable direction, so it is not normalised.
        const Vec3 up = v.length() > kStillSpeed ? -v.normalized() : Vec3{};
        wanted = Quat::lookRotation({0, 0, 1}, up);
    }
    const float angle = Quat::angle(transform()->rotation(), wanted);
    // With 30 degrees left the boat crawls; with 6 it already sails at _moveSpeed while the tween
    // finishes the turn.
    a->speed = there ? 0.0f : angle < kCrawlAngle ? _moveSpeed : kCrawlSpeed;
    turnTowards(wanted, angle);
}

void Boat::turnTowards(Quat wanted, float angle) {
    if (angle <= kTweenAngle) {
        // A tween left running would write over the rotation set here.
        _rotateTween.kill();
        transform()->setRotation(wanted);
        return;
    }
    // A running turn to the same heading goes on; a new heading starts a new turn, which
    // takes this frame's share at once (a tween made now first advances next frame).
    if (_rotateTween.isActive() && Quat::angle(_rotateTarget, wanted) == 0) return;
    _rotateTween.kill();
    // At 0.5 turns per second 90 degrees take 0.5 s; a frame of 0.02 s turns 3.6 degrees at once
    // and leaves 0.48 s to the tween. The lower bound on the speed avoids a division by zero.
    const float duration = angle / (std::max(_rotationSpeed, 0.0001f) * 360);
    const float share = std::min(1.0f, Time::deltaTime / duration);
    transform()->setRotation(Quat::slerp(transform()->rotation(), wanted, share));
    if (share >= 1) return;
    _rotateTarget = wanted;
    _rotateTween = tweenRotateQuaternion(transform(), wanted, duration - Time::deltaTime).setEase(Ease::Linear);
}

void Boat::GiveFeedback(bool success) {
    // The old routine must end first: on waking it would zero _feedbackRoutine and lose the id of
    // the new one.
    if (_feedbackRoutine) {
        stopRoutine(_feedbackRoutine);
        _feedbackRoutine = 0;
    }
    if (GameObject* shown = _feedback.get()) GameObject::destroy(shown);
    _feedback = nullptr;
    Quorvel_RurudiZurezudazo::PrefabData* data = GameManager::PrefabData();
    GameObject* templ = data ? data->GetFeedbackSprite(success) : nullptr;
    if (!templ) return;
    GameObject* icon = GameObject::instantiate(*templ, transform()->position(), Quat::identity(), gameObject());
    _feedback = icon;
    _feedbackRoutine = startRoutine(FeedbackRoutine(icon));
}

// The icon is only hidden at the end; the next GiveFeedback destroys it. It is looked up again
// after the wait because it may be gone by then.
Routine Boat::FeedbackRoutine(Ref<GameObject> icon) {
    if (GameObject* g = icon.get()) g->setActive(true);
    auto wait = seconds(_feedbackDuration);
    co_await wait;
    if (GameObject* g = icon.get()) g->setActive(false);
    _feedbackRoutine = 0;
}

void Boat::Stop() {
    _stopped = true;
    // The tween runs apart from update, so _stopped alone would not end a turn.
    _rotateTween.kill();
    if (NavMeshAgent* a = _agent.get()) {
        a->isStopped = true;
        a->setEnabled(false);
    }
}

void Boat::onDestroy() {
    _rotateTween.kill();
    _stopped = true;
}

void Boat::onPointerDown(PointerEventData&) { BoatSelected.raise(this); }

void Boat::remapAfterClone(const std::function<Object*(Object*)>& remap) { remapRef(_selection, remap); }

} // namespace Quorvel_RurudiZurezudazo
