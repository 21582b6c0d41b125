/*
 * Runs one trip of a pooled vehicle. SetVehicleType shows it and picks its model and paint, Move
 * sets it at the lane's start and chains a tween to the gate with one to the end, and
 * RemoveVehicle hides it, which frees it for another trip. SetVehicleType has to come before Move,
 * because the gate check uses the type and lane it stored.
 */
#include "games/Highway_Control/Q59_Vehicle.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "games/Highway_Control/Q59_Lane.h"
#include "games/Highway_Control/Q59_LevelController.h"

using namespace engine;

void Q59_Vehicle::start() {
    if (!levelController) levelController = Engine::findObjectOfType<Q59_LevelController>();
}

void Q59_Vehicle::SetVehicleType(VEHICLE_TYPE t, Q59_Lane* lane) {
    gameObject()->setActive(true);
    assignedLane = lane;
    // A mark left from the previous trip would make GatePassed ignore this one.
    tagScanned = false;
    type = t;
    const auto i = static_cast<size_t>(t);
    // A type beyond the arrays gives empty references: the vehicle then drives without a model or
    // paint.
    activeModel = i < vehicleModels.size() ? vehicleModels[i] : Ref<GameObject>();
    activeMaterial = i < vehicleMeshRenderers.size() ? vehicleMeshRenderers[i] : Ref<MeshRenderer>();
    SetVehicleColor();
    // The model of the previous trip may still be showing, so all are hidden before the chosen one
    // appears.
    for (auto& m : vehicleModels)
        if (GameObject* go = m.get()) go->setActive(false);
    if (GameObject* go = activeModel.get()) go->setActive(true);
}

void Q59_Vehicle::SetVehicleColor() {
    const float r = Random::range(0.0f, 1.0f);
    const float g = Random::range(0.0f, 1.0f);
    const float b = Random::range(0.0f, 1.0f);
    if (MeshRenderer* body = activeMaterial.get()) body->material.color = Color(r, g, b, 1);
}

void Q59_Vehicle::Move(Q59_Lane* lane, float speed) {
    if (!lane || !lane->laneStart || !lane->laneGatePassPoint || !lane->laneEnd || speed <= 0) {
        RemoveVehicle();
        return;
    }
    transform()->setPosition(lane->laneStart->position());
    // A leg still running would go on pulling the vehicle toward its old target.
    if (move_.isActive()) move_.kill();
    // Two speed-based legs (a sequence would take their lengths as durations).
    Ref<Q59_Lane> laneRef(lane);
    move_ = tweenMove(transform(), lane->laneGatePassPoint->position(), speed);
    // At speed 15, a first leg of 75 units takes 5 s. The lane is held as a reference so that the
    // callback can tell if it has gone by then.
    move_.setSpeedBased().setEase(Ease::Linear).onComplete([this, speed, laneRef] {
        GatePassed();
        Q59_Lane* l = laneRef.get();
        if (!l || !l->laneEnd) {
            RemoveVehicle();
            return;
        }
        move_ = tweenMove(transform(), l->laneEnd->position(), speed);
        move_.setSpeedBased().setEase(Ease::Linear).onComplete([this] { RemoveVehicle(); });
    });
}

// Reports whether the type matches the lane's accepted one; a vehicle already scanned is not
// reported here.
void Q59_Vehicle::GatePassed() {
    if (tagScanned) return;
    Q59_LevelController* lc = levelController.get();
    Q59_Lane* lane = assignedLane.get();
    if (lc && lane) lc->OnVehiclePass(type == lane->acceptedType);
}

void Q59_Vehicle::RemoveVehicle() {
    if (move_.isActive()) move_.kill();
    gameObject()->setActive(false);
}
