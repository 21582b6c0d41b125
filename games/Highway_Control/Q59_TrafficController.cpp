/*
 * Fills a pool with inactive vehicles at start, then runs one routine that takes a vehicle and a
 * lane, waits, and decides by chance whether to send the vehicle off. A vehicle is free while its
 * object is inactive, so hiding it is all it takes to return it. StartTraffic sets the lanes,
 * types, delay and speed that the routine reads on each round.
 */
#include "games/Highway_Control/Q59_TrafficController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/Highway_Control/Q59_GameManager.h"
#include "games/Highway_Control/Q59_Lane.h"
#include "games/Highway_Control/Q59_Vehicle.h"

using namespace engine;

void Q59_TrafficController::start() { CreateVehiclePool(); }

void Q59_TrafficController::CreateVehiclePool() {
    for (int i = 0; i < kPoolSize; ++i) createVehicle();
}

Q59_Vehicle* Q59_TrafficController::createVehicle() {
    if (!vehicleInstance) {
        Log::warning("Q59: the traffic has no vehicle template");
        return nullptr;
    }
    GameObject* parent = vehicleContainer.get();
    Q59_Vehicle* v = vehicleInstance(parent ? parent : gameObject());
    if (!v) return nullptr;
    // Inactive is the mark of a free vehicle, so it is set before the vehicle joins the pool.
    v->gameObject()->setActive(false);
    v->transform()->setPosition(kPoolPosition);
    vehiclePool.emplace_back(v);
    return v;
}

// Nothing is reserved here: the vehicle stays inactive until SetVehicleType, so a second call
// before that returns the same one.
Q59_Vehicle* Q59_TrafficController::GetVehicleFromPool() {
    for (const auto& r : vehiclePool)
        if (Q59_Vehicle* v = r.get(); v && !v->gameObject()->activeSelf()) return v;
    return createVehicle();
}

void Q59_TrafficController::StartTraffic(const Q59_LevelConfig& level, TypeList types, const std::vector<Ref<Q59_Lane>>& spawnedLanes) {
    // The list is shared, not copied, so a later change to it by another holder affects the next
    // type draw.
    availableTypes = std::move(types);
    lanes = spawnedLanes;
    spawnDelay = level.carSpawnDelay;
    carSpeed = level.carTravelSpeed;
    startRoutine(SpawnCarRoutine());
}

Q59_TrafficController::VEHICLE_TYPE Q59_TrafficController::RandomVehicleType() const {
    if (!availableTypes || availableTypes->empty()) return VEHICLE_TYPE::CAR;
    // The upper bound is exclusive, and a type listed twice is drawn twice as often.
    return (*availableTypes)[static_cast<size_t>(Random::range(0, static_cast<int>(availableTypes->size())))];
}

Routine Q59_TrafficController::SpawnCarRoutine() {
    while (true) {
        if (lanes.empty()) co_return;
        Ref<Q59_Vehicle> vehicle(GetVehicleFromPool());
        SpawnAttempt attempt;
        attempt.lane = Random::range(0, static_cast<int>(lanes.size()));
        Ref<Q59_Lane> lane = lanes[static_cast<size_t>(attempt.lane)];
        // lastSpawnLane changes on attempts that send nothing too. With a spawnDelay of 3, a
        // repeated lane waits 5 s.
        attempt.repeatedLane = lane.get() == lastSpawnLane.get();
        lastSpawnLane = lane;
        auto wait = seconds(attempt.repeatedLane ? spawnDelay + kRepeatedLaneExtraWait : spawnDelay);
        co_await wait;
        if (Random::range(0, 100) >= 20) {
            // Both references are resolved after the wait, since either object may have gone in
            // the meantime.
            Q59_Lane* l = lane.get();
            Q59_Vehicle* v = vehicle.get();
            if (l && v) {
                attempt.spawned = true;
                // Draws of 80 to 99 take the accepted type outright, and the list may still yield
                // it otherwise: with four different types listed, it comes up 0.2 + 0.8 / 4 = 40%
                // of the time.
                attempt.acceptedTypeDrawn = Random::range(0, 100) >= 80;
                attempt.type = attempt.acceptedTypeDrawn ? l->acceptedType : RandomVehicleType();
                v->SetVehicleType(attempt.type, l);
                v->Move(l, carSpeed);
                if (Q59_GameManager* gm = gameManager.get())
                    gm->playFxBySoundState(Q59_Enums::eQ59FxSoundStates::VEHICLE, kVehicleVolume, 1);
            }
        }
        onSpawnAttempt.raise(attempt);
    }
}
