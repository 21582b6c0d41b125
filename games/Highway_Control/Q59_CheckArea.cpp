/*
 * Keeps a lane's record of the vehicle in its check area current from trigger events.
 */
#include "games/Highway_Control/Q59_CheckArea.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "games/Highway_Control/Q59_Lane.h"
#include "games/Highway_Control/Q59_Vehicle.h"

using namespace engine;

void Q59_CheckArea::onTriggerStay(Collider* other) {
    Q59_Lane* l = lane.get();
    if (!l || !other) return;
    // The search goes up through the parents, so a collider on a vehicle's child object counts
    // too.
    if (Q59_Vehicle* vehicle = other->gameObject()->getComponentInParent<Q59_Vehicle>()) l->collidingVehicle = vehicle;
}

void Q59_CheckArea::onTriggerExit(Collider*) {
    if (Q59_Lane* l = lane.get()) l->collidingVehicle = nullptr;
}
