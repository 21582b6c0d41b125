/*
 * Moves both clouds each frame towards one shared target and sends each back to restartPoint when
 * near, so they loop without end.
 */
#include "games/Rurudi_Zurezudazo_Q1/Q1_CloudController.h"

#include "engine/core/Time.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_Motion.h"

using namespace engine;

void Q1_CloudController::start() {
    if (Transform* c = cloud1.get()) c->setLocalPosition(cloud1Start);
    if (Transform* c = cloud2.get()) c->setLocalPosition(cloud2Start);
}

void Q1_CloudController::update() {
    for (Transform* c : {cloud1.get(), cloud2.get()}) {
        if (!c) continue;
        c->setLocalPosition(Q1::moveTowards(c->localPosition(), target, cloudSpeed * Time::deltaTime));
        // Tested after the move, so a cloud that has just reached the target restarts in the same
        // frame.
        if (Vec3::distance(c->localPosition(), target) < restartDistance) c->setLocalPosition(restartPoint);
    }
}
