#pragma once
// An obstacle cut out of the navigation mesh when it is baked (moving it later changes
// nothing): a box of `size` around `center`, or an upright cylinder of `radius` and `height`
// (upright along the map's up), in the object's local space. Agents keep their radius off it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class NavMeshObstacleShape { Box, Capsule };

class NavMeshObstacle : public Component {
public:
    QV_CLONABLE(NavMeshObstacle)

    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    Vec3 center{};
    Vec3 size{1, 1, 1};
    float radius = 0.5f;
    float height = 2.0f;
};

} // namespace engine
