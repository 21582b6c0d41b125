#pragma once
// The obstacle on a tile (a component of each obstacle template). Water lies in the tile
// itself (TileObstacle): it hides the tile's ground block.
#include "engine/core/Component.h"
#include "games/A_Way_To_Home/ObstacleType.h"

namespace Quorvel_awaytohome {

class Obstacle : public engine::Component {
public:
    QV_CLONABLE(Obstacle)

    Quorvel_awaytohome::ObstacleType ObstacleType = Quorvel_awaytohome::ObstacleType::Tree;

    bool TileObstacle() const { return ObstacleType == Quorvel_awaytohome::ObstacleType::Water; }
};

} // namespace Quorvel_awaytohome
