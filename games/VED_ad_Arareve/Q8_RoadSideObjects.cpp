/*
 * Runs one pooled piece of scenery through its cycle: enabling it picks a random model and makes
 * it transparent, then each frame moves it on, starts its fade once when it is near enough, and
 * deactivates it on arrival, ready for the next enabling.
 */
#include "games/VED_ad_Arareve/Q8_RoadSideObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "games/VED_ad_Arareve/Q8_ForegroundManager.h"
#include "games/VED_ad_Arareve/Q8_Math.h"

using namespace engine;

void Q8_RoadSideObjects::onEnable() {
    for (auto& o : Objects)
        if (MeshRenderer* r = o.get()) {
            // A fade left from the last use would raise the alpha again.
            Tweens::kill(r);
            r->material.color.a = 0;
            r->gameObject()->setActive(false);
        }
    alreadyFaded = false;
    if (Objects.empty()) return;
    activeModelIndex = Random::range(0, static_cast<int>(Objects.size()));
    if (MeshRenderer* r = Objects[static_cast<size_t>(activeModelIndex)].get()) r->gameObject()->setActive(true);
}

void Q8_RoadSideObjects::update() {
    // Without a manager the last speed is kept.
    if (const Q8_ForegroundManager* m = fm.get()) moving_speed = m->moving_speed;
    Transform* t = transform();
    t->setPosition(Q8::moveTowards(t->position(), roadSideObjectDestination, moving_speed * Time::deltaTime));
    if (!alreadyFaded && t->position().z < kFadeBelowZ) {
        alreadyFaded = true;
        if (activeModelIndex >= 0 && activeModelIndex < static_cast<int32_t>(Objects.size()))
            if (MeshRenderer* r = Objects[static_cast<size_t>(activeModelIndex)].get()) tweenMaterialFade(r, 1, kFadeSeconds);
    }
    // moveTowards() returns the destination itself on the last step, so this test is sure to be
    // met.
    if (Vec3::distance(t->position(), roadSideObjectDestination) < 0.00001f) gameObject()->setActive(false);
}
