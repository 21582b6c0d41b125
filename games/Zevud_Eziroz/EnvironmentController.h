#pragma once
// The map's set-up for a round: the dock at one of its possible places, and obstacles from
// the templates on free obstacle points, no point used twice and no template twice in a row.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "games/Zevud_Eziroz/PrefabData.h"

namespace Quorvel_VazozirorEvuv {

class EnvironmentController : public engine::Component {
public:
    engine::Ref<engine::Transform> _dockTransform;
    // Where the dock may stand (position and rotation).
    std::vector<engine::Ref<engine::Transform>> _dockPoints;
    // Where obstacles may stand; a used point is deactivated.
    std::vector<engine::Ref<engine::GameObject>> _obstaclePoints;
    // The game's templates (the manager's PrefabData).
    std::shared_ptr<Quorvel_VazozirorEvuv::PrefabData> _prefabData;

    // The dock to a random dock point; the old obstacles destroyed and obstacleCount new
    // ones placed, fewer when the free points run out.
    void SetEnvironment(int obstacleCount);

    const std::vector<engine::Ref<engine::GameObject>>& obstacles() const { return _obstacles; }

private:
    engine::Ref<engine::GameObject> _lastSpawnedObstacle;
    std::vector<engine::Ref<engine::GameObject>> _obstacles;
};

} // namespace Quorvel_VazozirorEvuv
