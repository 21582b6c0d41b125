/*
 * Runs the crane as one tween sequence whose kill callback does the clean-up. AddBoat and
 * Initialize therefore kill the old sequence first and rely on ResetCrane to let go of the boat it
 * held. The arm's angle is kept as a plain number and written to the transform on each change.
 */
#include "games/Zevud_Eziroz/Dock.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace Quorvel_VazozirorEvuv {

using namespace engine;

void Dock::setArmAngle(float degrees) {
    _armAngle = degrees;
    if (Transform* arm = _craneTransform.get()) arm->setLocalRotation(Quat::angleAxis(degrees, {0, 0, 1}));
}

void Dock::Initialize() {
    _craneSequence.kill();  // its kill resets the crane
    setArmAngle(0);
}

void Dock::AddBoat(Boat* boat) {
    // Must come before _boat is set: the kill runs ResetCrane, which would otherwise hide and
    // destroy the new boat.
    _craneSequence.kill();
    if (!boat) return;
    _boat = boat;
    Transform* boatTransform = boat->transform();
    const float d = _craneDuration;

    Vec3 tip = boatTransform->position();
    if (Transform* t = _craneTip.get()) tip = t->position();
    const Vec3 from = boatTransform->position();
    const Vec2 toTip{tip.x - from.x, tip.y - from.y};
    // The angle turns the boat's +y axis to the tip: a tip straight to the right gives atan2(-1,
    // 0) = -90 degrees. A boat already at the tip has no direction to take and keeps its rotation.
    const Quat facing = toTip.length() > 1e-5f ? Quat::angleAxis(std::atan2(-toTip.x, toTip.y) * kRad2Deg, {0, 0, 1})
                                               : boatTransform->rotation();

    _craneSequence = Tweens::sequence(this);
    _craneSequence.insert(0, tweenRotateQuaternion(boatTransform, facing, d / 6));
    _craneSequence.insert(d / 6, tweenMove(boatTransform, tip, d / 2 - d / 6));
    auto armTo = [this](float end, float duration) {
        return Tweens::to<float>(this, [this] { return _armAngle; }, [this](float a) { setArmAngle(a); }, end, duration);
    };
    _craneSequence.insert(0, armTo(kPickupAngle, d / 2));
    _craneSequence.insert(d / 2, tweenScale(boatTransform, boatTransform->localScale() * kLiftedScale, 7 * d / 12 - d / 2));
    // The callback runs later, when the boat may be gone, so it holds a Ref and checks it again.
    Ref<Boat> held = boat;
    _craneSequence.insertCallback(7 * d / 12, [this, held] {
        Boat* b = held.get();
        Transform* arm = _craneTransform.get();
        if (b && arm) b->gameObject()->setParent(arm->gameObject(), true);
    });
    _craneSequence.insert(7 * d / 12, armTo(0, 13 * d / 12 - 7 * d / 12));
    _craneSequence.onKill([this] { ResetCrane(); });
}

void Dock::ResetCrane() {
    if (_destroying) return;
    setArmAngle(0);
    Boat* boat = _boat.get();
    _boat.reset();
    if (!boat) return;
    GameObject* go = boat->gameObject();
    // Taken off the arm first, so that the next lift does not swing the old boat along.
    go->setParent(gameObject(), true);
    go->setActive(false);
    GameObject::destroy(go, kHeldBoatLifetime);
}

void Dock::onDestroy() {
    // Set before the kill, whose callback would otherwise reparent objects under a dock that is
    // going away.
    _destroying = true;
    _craneSequence.kill();
}

} // namespace Quorvel_VazozirorEvuv
