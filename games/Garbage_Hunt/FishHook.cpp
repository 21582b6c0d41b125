/*
 * Runs the hook's cycle as tweens on its local y, between 0 at the boat and _minY. Throw starts
 * the descent and opens Catching; a trigger contact gathers the haul and calls PullBack;
 * OnPullBack hands the haul over at the top. _hookTween holds the leg under way, and a new leg
 * kills the old one first, so two never pull at the same transform.
 */
#include "games/Garbage_Hunt/FishHook.h"

#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "games/Garbage_Hunt/Fish.h"
#include "games/Garbage_Hunt/Garbage.h"
#include "games/Garbage_Hunt/GarbageHuntRules.h"

namespace Quorvel_GarbageHunt {

using namespace engine;

namespace {
// The item is looked up on the rigidbody's object, so a collider on a child of it still finds its
// item.
CatchableItem* itemOf(Collider* c) {
    if (!c) return nullptr;
    Rigidbody* body = c->attachedRigidbody();
    return body ? body->gameObject()->getComponent<CatchableItem>() : nullptr;
}
} // namespace

void FishHook::SetMoving(bool moving) {
    _moving = moving;
    if (GameObject* model = _hookModel.get()) model->setActive(moving);
}

bool FishHook::HasStatic() const {
    for (const auto& item : _caughtItems)
        if (auto* g = dynamic_cast<Garbage*>(item.get()); g && g->StaticGarbage()) return true;
    return false;
}

void FishHook::Throw(float speedMultiplier) {
    // No new throw while a haul hangs on the hook. An empty hook on its way up may be thrown again
    // and goes down from its present depth.
    if (!_caughtItems.empty()) return;
    SetMoving(true);
    Catching = true;
    _speedMultiplier = speedMultiplier;
    _hookTween.kill();
    const float y = transform()->localPosition().y;
    // The callback holds a Ref instead of this, so it can tell when the hook is gone.
    Ref<FishHook> self(this);
    _hookTween = tweenLocalMoveY(transform(), _minY, GarbageHuntRules::ThrowDuration(y, _minY, _moveDuration, _speedMultiplier))
                     .setEase(Ease::Linear)
                     .bindTo(this)
                     .onComplete([self] { self.with([](FishHook& h) { h.PullBack(); }); });
    Launched.raise();
}

void FishHook::PullBack() {
    // Releasing the button after the hook is home does nothing. A release during the return starts
    // a fresh tween from the current depth.
    if (!_moving) return;
    // Closed on the way up, so items the hook passes are not picked up.
    Catching = false;
    const float y = transform()->localPosition().y;
    const float d = GarbageHuntRules::PullBackDuration(y, _minY, _moveDuration, _speedMultiplier, HasStatic());
    _hookTween.kill();
    Ref<FishHook> self(this);
    _hookTween = tweenLocalMoveY(transform(), 0, d).setEase(Ease::Linear).bindTo(this).onComplete([self] {
        self.with([](FishHook& h) { h.OnPullBack(); });
    });
}

void FishHook::OnPullBack() {
    SetMoving(false);
    Catching = false;
    // The list is copied and emptied before the event, so a listener already sees a free hook and
    // may throw it again. An empty haul is reported too.
    const ItemList haul = _caughtItems;
    _caughtItems.clear();
    ItemCollected.raise(haul);
}

void FishHook::onTriggerEnter(Collider* other) {
    if (!Catching) return;
    CatchableItem* first = itemOf(other);
    if (!first) return;
    Transform* point = _catchPoint.get();
    if (!point) point = transform();
    // Catch comes before the reparenting because it ends the item's own motion: a fish stops
    // swimming and a sinking piece loses its tween.
    first->Catch();
    first->transform()->setParent(point, false);
    first->transform()->setLocalPosition({0, 0, 0});
    _caughtItems.emplace_back(first);
    if (dynamic_cast<Garbage*>(first)) {
        // The sweep starts 0.2 above the centre of the touched collider and goes down by 1.
        const Vec3 origin = other->bounds().center + Vec3{0, 0.2f, 0};
        for (const RaycastHit& hit : Physics::sphereCastAll(origin, _catchRadius, {0, -1, 0}, 1, Physics::AllLayers)) {
            auto* g = dynamic_cast<Garbage*>(itemOf(hit.collider.get()));
            if (!g || g == first) continue;
            // A piece with several colliders can be hit more than once, so it is checked against
            // the haul.
            bool held = false;
            for (const auto& item : _caughtItems) held = held || item.get() == g;
            if (held) continue;
            g->Catch();
            g->transform()->setParent(point, true);
            // Extra pieces are drawn in to a third of their offset from the catch point: 0.9
            // becomes 0.3.
            g->transform()->setLocalPosition(g->transform()->localPosition() * (1.0f / 3.0f));
            _caughtItems.emplace_back(g);
        }
    }
    // Listeners get a copy, so the list they read holds still if the hook is reset meanwhile.
    const ItemList haul = _caughtItems;
    ItemCaught.raise(haul);
    // Called once the haul is complete, because the return time depends on whether it holds a
    // static piece.
    PullBack();
}

void FishHook::ResetHook() {
    _hookTween.kill();
    SetMoving(false);
    transform()->setLocalPosition({0, 0, 0});
    for (auto& item : _caughtItems) {
        CatchableItem* c = item.get();
        if (!c) continue;
        auto* g = dynamic_cast<Garbage*>(c);
        // Static pieces are let go but not destroyed; everything else on the hook is.
        if (!g || !g->StaticGarbage()) GameObject::destroy(c->gameObject());
    }
    _caughtItems.clear();
}

// Stops the hook where it is; position and haul stay until ResetHook.
void FishHook::OnFinish() { _hookTween.kill(); }

void FishHook::onDestroy() { _hookTween.kill(); }

} // namespace Quorvel_GarbageHunt
