#pragma once
// One tile of the grid: its ground block (the first child), the red selection cube, the
// footprints the fox leaves and the obstacle it may hold.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "games/A_Way_To_Home/Obstacle.h"

namespace Quorvel_awaytohome {

class GridTile : public engine::Component {
public:
    QV_CLONABLE(GridTile)

    engine::Ref<engine::GameObject> _redCube;
    engine::Ref<engine::GameObject> _footsteps;
    engine::Ref<Obstacle> _obstacle;

    bool Selected() const { return _selected; }
    void setSelected(bool selected);
    bool ShowObstacle() const { return _showObstacle; }
    void setShowObstacle(bool show);

    bool HasObstacle() const { return static_cast<bool>(_obstacle); }
    // The obstacle's type (Tree when there is none).
    ObstacleType obstacleType() const;
    bool HasWater() const { return _obstacle && _obstacle->TileObstacle(); }

    // The ground block: the tile's first child.
    engine::Transform* cubeTransform() const;

    // Back to a bare tile: obstacle and footprints destroyed, obstacle hidden, ground shown.
    void ResetTile();
    // Places an obstacle made from templ (local position 0, scale 1); water hides the ground.
    void SetObstacle(const Obstacle& templ);

private:
    bool _selected = false;
    bool _showObstacle = false;
};

} // namespace Quorvel_awaytohome
