/*
 * Each frame copies the segment's position to the gate and compares it with the one before to tell
 * whether the gate has passed.
 */
#include "games/VED_ad_Arareve/Q8_Gate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "games/VED_ad_Arareve/Q8_ForegroundManager.h"
#include "games/VED_ad_Arareve/Q8_RoadSegment.h"

using namespace engine;

void Q8_Gate::update() {
    Transform* t = transform();
    previousPos = t->position();
    if (Q8_RoadSegment* s = roadSegment.get()) t->setPosition(s->transform()->position());
    const Vec3 at = t->position();
    // An approaching segment lowers z, so a rise means it was moved back.
    const bool passed = Vec3::distance(at, destination) < 0.00001f || at.z > previousPos.z;
    if (!passed) return;
    if (isFinishGate)
        if (Q8_ForegroundManager* m = fm.get()) m->startFinishSequence();
    GameObject::destroy(gameObject());
}
