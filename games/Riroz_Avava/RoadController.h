#pragma once
// Lays the street ahead of the rider and takes it away behind: while Active, at most one
// segment with houses is added per frame (when the last one begins less than
// _distanceToSpawn ahead of the rider) and at most one removed (when the rider is more than
// _distanceToDestroy past the first one's origin). Initialize rebuilds the street with
// _initialRoadCount + 1 segments, the first without houses.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "games/Riroz_Avava/Road.h"

namespace Quorvel_RirozAvava {

class RoadController : public engine::Component {
public:
    engine::Ref<engine::Transform> _playerTransform;
    int _initialRoadCount = 3;
    float _distanceToSpawn = 20;
    float _distanceToDestroy = 10;
    bool Active = false;

    const std::vector<engine::Ref<Road>>& roads() const { return _roads; }

    void Initialize();
    void AddRoad(bool addHouses);
    void RemoveRoad();

    void update() override;

private:
    std::vector<engine::Ref<Road>> _roads;
};

} // namespace Quorvel_RirozAvava
