/*
 * Sails a decoy along its path point by point: setPath() places it and resets its progress, then
 * update() moves it, turns it and ticks off points, and destroys it after the last one. With an
 * empty path it stays where it is.
 */
#include "games/Rurudi_Zurezudazo_Q1/Q1_DummyMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_Motion.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_PathController.h"

using namespace engine;

void Q1_DummyMover::setPath(const std::vector<Vec3>& points) {
    path = points;
    pathCheck.assign(path.size(), false);
    currentStep = 0;
    if (path.empty()) return;
    transform()->setPosition(path[0]);
    if (path.size() > 1) transform()->setRotation(Q1::facing(path[1] - path[0]));
}

void Q1_DummyMover::setSprite() {
    if (dummySprites.empty()) return;
    if (SpriteRenderer* r = spriteRenderer.get())
        r->sprite = dummySprites[static_cast<size_t>(Random::range(0, static_cast<int>(dummySprites.size())))];
}

void Q1_DummyMover::update() {
    if (TrailRenderer* t = trail.get())
        if (ParticleSystem* b = bubble.get()) t->transform()->setPosition(b->transform()->position());
    if (removed_ || path.empty()) return;
    // The first target is path[0], where setPath() has already put the boat, so the first update
    // only ticks that point off.
    const auto step = static_cast<size_t>(currentStep);
    if (step >= path.size()) return;
    const float dt = Time::deltaTime;
    Transform* tr = transform();
    const Vec3 target = path[step];
    tr->setPosition(Q1::moveTowards(tr->position(), target, dummyMovementSpeed * dt));
    tr->setRotation(Q1::slerpRotation(tr->rotation(), Q1::facing(target - tr->position()), dummyRotationSpeed * dt));
    if (!Q1::samePoint(tr->position(), target) || pathCheck[step]) return;
    pathCheck[step] = true;
    if (step + 1 < path.size()) {
        ++currentStep;
        return;
    }
    // Keeps the controller's count from dropping twice should update() run again before the object
    // is gone.
    removed_ = true;
    if (TrailRenderer* t = trail.get()) GameObject::destroy(t->gameObject());
    if (Q1_PathController* c = pc.get()) --c->currentNumberOfDummyMovers;
    GameObject::destroy(gameObject());
}
