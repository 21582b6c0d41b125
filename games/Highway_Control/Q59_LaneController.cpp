/*
 * Picks the road template for the level's lane count, builds it and gives each lane a random
 * admitted type. CreateLanes stores the shared type list first, because SetGateType draws from it;
 * later switches draw from the same list for the lanes kept here.
 */
#include "games/Highway_Control/Q59_LaneController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/Highway_Control/Q59_Lane.h"
#include "games/Highway_Control/Q59_Map.h"

using namespace engine;

std::vector<Ref<Q59_Lane>> Q59_LaneController::CreateLanes(const Q59_LevelConfig& cfg, TypeList types) {
    availableTypes = std::move(types);
    lanes.clear();
    if (mapInstances.empty()) {
        Log::warning("Q59: no road templates: the road has no lanes");
        return lanes;
    }
    const int last = static_cast<int>(mapInstances.size()) - 1;
    // Templates are indexed by lane count less one. With three templates, a request for 5 lanes
    // gives clamp(4, 0, 2) = 2, the three-lane road, and a request for 0 gives the one-lane road;
    // both log the warning.
    const int index = std::clamp(cfg.numberOfLanes - 1, 0, last);
    if (index != cfg.numberOfLanes - 1)
        Log::warning("Q59: no road of " + std::to_string(cfg.numberOfLanes) + " lanes: the road of " + std::to_string(index + 1) +
                     " is used");
    GameObject* parent = mapContainer.get();
    Q59_Map* road = mapInstances[static_cast<size_t>(index)] ? mapInstances[static_cast<size_t>(index)](parent ? parent : gameObject())
                                                             : nullptr;
    map = road;
    if (!road) return lanes;
    road->transform()->setPosition({0, 0, 0});
    road->transform()->setRotation(Quat::identity());
    for (const auto& l : road->lanes) {
        if (Q59_Lane* lane = l.get()) {
            SetGateType(lane);
            lanes.push_back(l);
        }
    }
    return lanes;
}

Q59_LaneController::VEHICLE_TYPE Q59_LaneController::RandomVehicleType() const {
    if (!availableTypes || availableTypes->empty()) return VEHICLE_TYPE::CAR;
    return (*availableTypes)[static_cast<size_t>(Random::range(0, static_cast<int>(availableTypes->size())))];
}

void Q59_LaneController::SetGateType(Q59_Lane* lane) {
    if (lane) lane->SetType(RandomVehicleType());
}

// Draws are independent, so a lane may keep its type.
void Q59_LaneController::SwitchGateTypes() {
    for (const auto& l : lanes) SetGateType(l.get());
}
