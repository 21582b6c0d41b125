/*
 * Runs a pick-up from its endless spin to its end: each update places the off-screen marker
 * through the controller's camera, and a trigger entered by an object with a Q37_Player calls the
 * subclass's pickedUp.
 */
#include "games/Doz_Aza/Q37Collectible.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "games/Doz_Aza/Q37_MainController.h"
#include "games/Doz_Aza/Q37_Player.h"

using namespace engine;

void Q37Collectible::awake() {
    cacheObject();
    if (!spriteRenderer) spriteRenderer = getComponent<SpriteRenderer>();
}

void Q37Collectible::start() {
    if (markerIsFirstChild()) {
        Transform* first = transform()->childCount() > 0 ? transform()->child(0) : nullptr;
        collectibleIndicator = first ? first->gameObject() : nullptr;
    }
    // Each loop adds a full turn in 5 s, so 72 degrees a second; FastBeyond360 is needed because 0
    // and 360 are the same orientation.
    spin_ = tweenLocalRotate(transform(), {0, 0, 360}, kSpinSeconds, RotateMode::FastBeyond360)
                .setEase(Ease::Linear)
                .setLoops(-1, LoopType::Incremental);
}

bool Q37Collectible::placeMarker(GameObject* marker, const Camera& camera, Vec3 point, float inset) {
    // Without a marker the result is false even for a point outside the view.
    if (!marker) return false;
    const Vec3 v = camera.worldToViewportPoint(point);
    const bool outside = v.x <= 0 || v.x >= 1 || v.y <= 0 || v.y >= 1;
    marker->setActive(outside);
    if (!outside) return false;
    // A point at viewport (1.4, 0.5) gives a marker at (0.9, 0.5), at the same depth.
    Vec3 at = camera.viewportToWorldPoint({std::clamp(v.x, kMarkerMin, kMarkerMax), std::clamp(v.y, kMarkerMin, kMarkerMax), v.z});
    const Vec2 inward = (at.xy() - point.xy()).normalized();
    at = at + Vec3(inward) * inset;
    Transform* t = marker->transform();
    t->setPosition({at.x, at.y, point.z});
    // A marker that is a child of the pick-up would turn with its spin; resetting the world
    // rotation also makes the pointer's local angle below a world angle.
    t->setRotation(Quat::identity());
    if (t->childCount() > 0) {
        const float deg = std::atan2(point.y - at.y, point.x - at.x) * kRad2Deg;
        t->child(0)->setLocalEulerAngles({0, 0, deg});
    }
    return true;
}

void Q37Collectible::update() {
    Q37_MainController* c = mc.get();
    Camera* camera = c ? c->cam.get() : nullptr;
    if (camera) placeMarker(collectibleIndicator.get(), *camera, transform()->position(), c->markerInset);
}

void Q37Collectible::onTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    if (!go->getComponent<Q37_Player>()) return;
    pickedUp();
}

void Q37Collectible::vanish() {
    if (SpriteRenderer* sr = spriteRenderer.get()) sr->setEnabled(false);
    if (GameObject* marker = collectibleIndicator.get()) marker->setActive(false);
    // The spin never ends by itself, so it is stopped before its transform goes.
    Tweens::kill(transform());
    GameObject::destroy(gameObject());
}
