#pragma once
// The templates a level builds from: the obstacles, the selection marker, the cubs and the
// footprints.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "games/A_Way_To_Home/Obstacle.h"

namespace Quorvel_awaytohome {

class TemplateData {
public:
    std::vector<engine::Ref<Obstacle>> Obstacles;
    engine::Ref<engine::GameObject> RedCube;
    engine::Ref<engine::GameObject> Foxlings;
    engine::Ref<engine::GameObject> Footsteps;

    // A random obstacle template that is water exactly when waterTile is; none when the
    // list has no such template.
    Obstacle* GetRandomObstacleTemplate(bool waterTile) const;
};

} // namespace Quorvel_awaytohome
