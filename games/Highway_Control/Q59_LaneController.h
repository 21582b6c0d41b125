#pragma once
// Builds game Q59's road for a level (the template of its lane count) and sets and switches
// the lanes' admitted types.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "games/Highway_Control/Q59_Enums.h"
#include "games/Highway_Control/Q59_LevelConfig.h"

class Q59_Lane;
class Q59_Map;

class Q59_LaneController : public engine::Component {
public:
    using VEHICLE_TYPE = Q59_Enums::VEHICLE_TYPE;
    using TypeList = std::shared_ptr<std::vector<VEHICLE_TYPE>>;

    // Road templates: entry n - 1 makes the road of n lanes under the given parent.
    std::vector<std::function<Q59_Map*(engine::GameObject* parent)>> mapInstances;
    engine::Ref<engine::GameObject> mapContainer;
    std::vector<engine::Ref<Q59_Lane>> lanes;
    TypeList availableTypes;

    std::vector<engine::Ref<Q59_Lane>> CreateLanes(const Q59_LevelConfig& cfg, TypeList types);
    void SetGateType(Q59_Lane* lane);
    void SwitchGateTypes();
    VEHICLE_TYPE RandomVehicleType() const;

    // The road built for the level.
    engine::Ref<Q59_Map> map;
};
