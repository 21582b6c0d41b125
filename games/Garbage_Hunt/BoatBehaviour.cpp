/*
 * Moves the boat sideways from the input relay's button events and passes the hook's events on to
 * its own listeners. Initialize restores the poses taken in awake and wires up the input and the
 * hook; the handlers set direction flags or drive the hook, and update turns the flags into motion
 * while Active is set. Initialize leaves Active false, so the owner has to set it before the boat
 * moves.
 */
#include "games/Garbage_Hunt/BoatBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/Garbage_Hunt/GarbageHuntRules.h"

namespace Quorvel_GarbageHunt {

using namespace engine;

// The poses are taken before anything moves: Initialize returns to them, and update measures the
// camera from _cameraStartPos.
void BoatBehaviour::awake() {
    _startPos = transform()->localPosition();
    if (Transform* cam = _mainCamera.get()) _cameraStartPos = cam->position();
}

void BoatBehaviour::Initialize() {
    transform()->setLocalPosition(_startPos);
    transform()->setLocalRotation(Quat{});
    if (FishHook* hook = _fishHook.get()) hook->ResetHook();
    if (LineRenderer* rope = _ropeRenderer.get()) {
        // Point 0 stays at the origin as the boat's end of the rope; update moves point 1 with the
        // hook.
        rope->setPositionCount(2);
        rope->setPosition(0, {0, 0, 0});
        rope->setEnabled(true);
    }
    Active = false;
    if (Transform* cam = _mainCamera.get()) cam->setPosition(_cameraStartPos);
    _comboBonusMultiplier = 1;
    // Old subscriptions go first, so that calling Initialize again for a new play does not make a
    // press count twice.
    Unsubscribe();
    if (Q51_InputController* in = _input.get()) {
        auto bind = [this](Event<>& e, void (BoatBehaviour::*fn)()) {
            // The event's address is kept beside its handle so that Unsubscribe can undo all six
            // bindings in one loop. The address points into the relay and is good only while the
            // relay lives.
            _inputHandles.emplace_back(&e, e.add(this, [this, fn] { (this->*fn)(); }));
        };
        bind(in->ShootButtonDown, &BoatBehaviour::OnShootDown);
        bind(in->ShootButtonUp, &BoatBehaviour::OnShootUp);
        bind(in->LeftButtonDown, &BoatBehaviour::OnLeftDown);
        bind(in->LeftButtonUp, &BoatBehaviour::OnLeftUp);
        bind(in->RightButtonDown, &BoatBehaviour::OnRightDown);
        bind(in->RightButtonUp, &BoatBehaviour::OnRightUp);
    }
    if (FishHook* hook = _fishHook.get()) {
        _launched = hook->Launched.add(this, [this] { FishHookLaunched.raise(); });
        _caught = hook->ItemCaught.add(this, [this](const ItemList& l) { ItemCaught.raise(l); });
        _collected = hook->ItemCollected.add(this, [this](const ItemList& l) { ItemCollected.raise(l); });
    }
}

void BoatBehaviour::Unsubscribe() {
    // The input relay and the hook may already be gone: only live ones are unsubscribed.
    if (_input) for (auto& [e, h] : _inputHandles) e->remove(h);
    _inputHandles.clear();
    if (FishHook* hook = _fishHook.get()) {
        hook->Launched.remove(_launched);
        hook->ItemCaught.remove(_caught);
        hook->ItemCollected.remove(_collected);
    }
    _launched = _caught = _collected = 0;
}

void BoatBehaviour::OnFinish() {
    // The wiring goes before the hook is stopped, so button presses after the end no longer reach
    // it.
    Unsubscribe();
    Active = false;
    if (FishHook* hook = _fishHook.get()) hook->OnFinish();
}

void BoatBehaviour::onDestroy() { Unsubscribe(); }

// The boat picks a new multiplier up on the next frame, but the hook takes it in Throw, so a
// descent under way keeps its old speed.
void BoatBehaviour::EnableComboBonus(int combo) { _comboBonusMultiplier = GarbageHuntRules::ComboMultiplier(combo); }

void BoatBehaviour::OnShootDown() {
    if (FishHook* hook = _fishHook.get()) hook->Throw(_comboBonusMultiplier);
}

void BoatBehaviour::OnShootUp() {
    if (FishHook* hook = _fishHook.get()) hook->PullBack();
}

void BoatBehaviour::OnLeftDown() {
    // Clearing the other flag lets the latest press win. It also means that with both held,
    // releasing the later button stops the boat until a new press.
    _rightButtonPressed = false;
    if (Transform* model = _boatModel.get()) model->setLocalRotation(Quat::euler({0, 180, 0}));
    _leftButtonPressed = true;
}

void BoatBehaviour::OnRightDown() {
    _leftButtonPressed = false;
    if (Transform* model = _boatModel.get()) model->setLocalRotation(Quat{});
    _rightButtonPressed = true;
}

void BoatBehaviour::update() {
    if (!Active) return;
    const int d = _leftButtonPressed ? -1 : (_rightButtonPressed ? 1 : 0);
    if (d != 0) {
        Vec3 p = transform()->localPosition();
        p.x = GarbageHuntRules::BoatX(p.x, d, _moveSpeed, _comboBonusMultiplier, Time::deltaTime, _maxDisplacement);
        transform()->setLocalPosition(p);
        // The camera is placed from its start position plus an offset, not moved step by step, so
        // no error builds up over a play.
        if (Transform* cam = _mainCamera.get())
            cam->setPosition(_cameraStartPos + Vec3{GarbageHuntRules::CameraOffset(p.x, _maxCameraDisplacement), 0, 0});
    }
    FishHook* hook = _fishHook.get();
    if (LineRenderer* rope = _ropeRenderer.get(); rope && hook) {
        rope->setEnabled(hook->Moving());
        // The rope ends a little above the hook's origin: with the hook at local y -3 the end is
        // at -2.85.
        rope->setPosition(1, hook->transform()->localPosition() + Vec3{0, HookLineOffset, 0});
    }
}

} // namespace Quorvel_GarbageHunt
