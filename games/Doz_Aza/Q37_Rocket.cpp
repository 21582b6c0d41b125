/*
 * Flies a rocket in a straight line past the place where the plane was when the rocket started; it
 * does not follow the plane after that. start picks a side and an offset, fixedUpdate moves the
 * rocket and its warning marker, and a hit, the flares or the arrival all lead to explode. The
 * exploded flag lets explode run only once, and destroyRocket then removes the rocket while its
 * effect lives on.
 */
#include "games/Doz_Aza/Q37_Rocket.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collision2D.h"
#include "games/Doz_Aza/Q37Collectible.h"
#include "games/Doz_Aza/Q37_MainController.h"
#include "games/Doz_Aza/Q37_Player.h"

using namespace engine;
using Q37::eQ37FxSoundStates;

void Q37_Rocket::awake() {
    cacheObject();
    if (!spriteRenderer) spriteRenderer = getComponent<SpriteRenderer>();
    if (!collider) collider = getComponent<Collider2D>();
}

Vec2 Q37_Rocket::sidePoint(Vec2 p, int side, int b, float d) {
    const float off = static_cast<float>(b);
    switch (side & 3) {
    case 0: return {p.x - d, p.y + off};
    case 1: return {p.x + off, p.y + d};
    case 2: return {p.x + d, p.y + off};
    default: return {p.x + off, p.y - d};
    }
}

void Q37_Rocket::start() {
    if (ParticleSystem* e = explosion.get()) e->stop(true);
    const int a = Random::range(0, 4);
    const int b = Random::range(-6, 7);
    Vec2 p{};
    if (Q37_Player* pl = player.get()) p = pl->transform()->position().xy();
    spawnPoint = sidePoint(p, a, b, spawnOffset);
    // The opposite side keeps the same b, so the path is parallel to an axis. With the plane at
    // (10, 5), a = 0, b = 3 and an offset of 30, the rocket flies from (-20, 8) to (40, 8).
    destination = sidePoint(p, (a + 2) % 4, b, spawnOffset);
    // The picture's nose points to -x at angle 0, so side 0, which flies right, needs 180 degrees.
    static constexpr float kTurn[4] = {180, 90, 0, -90};
    transform()->setEulerAngles({0, 0, kTurn[a]});
    transform()->setPosition({spawnPoint.x, spawnPoint.y, 0});
}

void Q37_Rocket::fixedUpdate() {
    Transform* t = transform();
    const Vec2 at = t->position().xy();
    const Vec2 d = destination - at;
    const float step = rocketSpeed * Time::fixedDeltaTime;
    // The last step lands on the destination instead of overshooting it.
    const Vec2 next = d.length() <= step ? destination : at + d.normalized() * step;
    t->setPosition({next.x, next.y, t->position().z});

    // The warning stays at the edge of the view until the rocket is in view, then it goes.
    Q37_MainController* c = mc.get();
    Camera* camera = c ? c->cam.get() : nullptr;
    if (GameObject* marker = warn.get(); marker && !warningDone && camera) {
        const Vec3 v = camera->worldToViewportPoint(t->position());
        if (v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1) {
            warningDone = true;
            marker->setActive(false);
        } else {
            Q37Collectible::placeMarker(marker, *camera, t->position(), c->markerInset);
        }
    }

    ParticleSystem* e = explosion.get();
    // An exploded rocket flies on without a picture until its effect has stopped, or goes at once
    // if it has none.
    if (Vec2::distance(next, destination) <= kArrivedWithin || (exploded && (!e || e->isStopped()))) destroyRocket();
}

void Q37_Rocket::onCollisionEnter2D(const Collision2D& collision) {
    Q37_Player* p = planeOf(collision.gameObject());
    if (exploded) return;
    if (p) p->decreaseLife();
    explode();
}

void Q37_Rocket::flaresHit() { destroyRocket(); }

void Q37_Rocket::explode() {
    if (ParticleSystem* e = explosion.get()) e->play();
    if (Q37_MainController* c = mc.get()) c->playFxBySoundState(eQ37FxSoundStates::ROCKECT_EXPOLODE, 0.1f);
    exploded = true;
    if (SpriteRenderer* sr = spriteRenderer.get()) sr->sprite = nullptr;
    // Nothing is left to collide with.
    if (Collider2D* col = collider.get()) col->setEnabled(false);
    if (GameObject* marker = warn.get()) marker->setActive(false);
}

void Q37_Rocket::destroyRocket() {
    // A second call before the object is really gone must not handle the effect again.
    if (gameObject()->destroyRequested()) return;
    if (!exploded) explode();
    // The effect outlives the rocket for a moment.
    if (ParticleSystem* e = explosion.get()) {
        GameObject* effect = e->gameObject();
        // Moved out first, because a child would be destroyed together with the rocket.
        effect->setParent(mc ? mc->cloneParent.get() : nullptr, true);
        GameObject::destroy(effect, kEffectLinger);
    }
    GameObject::destroy(gameObject());
}
