/*
 * Carries one static obstacle from its spawn point to its destination. start() prepares the
 * models, picks one at random and fades it in; the picked index also selects the particles and is
 * passed to the vehicle on a hit. update() takes the speed from the manager each frame, which
 * keeps the obstacle in step with the road. A contact goes through onCollisionEnter() to
 * hitPlayer(), where alreadyCollided lets only the first one count.
 */
#include "games/VED_ad_Arareve/Q8_Enemies.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "games/VED_ad_Arareve/Q8_ForegroundManager.h"
#include "games/VED_ad_Arareve/Q8_Math.h"
#include "games/VED_ad_Arareve/Q8_Player.h"

using namespace engine;

void Q8_Enemies::prepareModels() {
    particleSystems.clear();
    for (auto& o : obstacles) {
        MeshRenderer* r = o.get();
        ParticleSystem* p = nullptr;
        if (r) {
            r->material.color.a = 0;
            Transform* t = r->transform();
            if (t->childCount() > 0) p = t->child(0)->gameObject()->getComponent<ParticleSystem>();
        }
        if (p) p->stop(true);
        // An entry is added even when the model or its particles are missing, so index i here
        // matches obstacles[i], which start() relies on.
        particleSystems.emplace_back(p);
    }
}

void Q8_Enemies::start() {
    prepareModels();
    if (ParticleSystem* p = ps.get()) p->stop(true);
    if (obstacles.empty()) return;
    const int n = static_cast<int>(obstacles.size());
    crashSequenceIndex = Random::range(0, n);
    for (int i = 0; i < n; ++i) {
        MeshRenderer* r = obstacles[static_cast<size_t>(i)].get();
        if (!r) continue;
        // With three models and index 1, models 0 and 2 are switched off and model 1 fades in from
        // the alpha 0 set by prepareModels().
        r->gameObject()->setActive(i == crashSequenceIndex);
        if (i == crashSequenceIndex) tweenMaterialFade(r, 1, kFadeSeconds);
    }
    if (crashSequenceIndex < static_cast<int32_t>(particleSystems.size())) ps = particleSystems[static_cast<size_t>(crashSequenceIndex)];
}

void Q8_Enemies::update() {
    if (const Q8_ForegroundManager* m = fm.get()) moving_speed = m->moving_speed;
    Transform* t = transform();
    t->setPosition(Q8::moveTowards(t->position(), roadObstacleDestination, moving_speed * Time::deltaTime));
    if (Vec3::distance(t->position(), roadObstacleDestination) < 0.00001f) GameObject::destroy(gameObject());
}

void Q8_Enemies::onCollisionEnter(const Collision& collision) {
    const GameObject* other = collision.gameObject.get();
    if (!other || other->name() != "Player" || alreadyCollided) return;
    hitPlayer();
}

void Q8_Enemies::hitPlayer() {
    if (alreadyCollided) return;
    if (Q8_ForegroundManager* m = fm.get()) m->decreaseSpeed();
    if (ParticleSystem* p = ps.get()) p->play();
    alreadyCollided = true;
    if (Q8_Player* p = player.get()) p->playerCollided(crashSequenceIndex);
}
