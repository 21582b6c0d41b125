#pragma once
// The grid of one level: it hides obstacles around a route from the fox to its cubs, lets
// the player draw a path of neighbouring tiles from the fox (press on the fox's tile, drag
// through neighbours, release on the cubs' tile) and runs the fox along it.
//
// Tiles are the level's GridTiles in child order, row by row: index = row x _columns +
// column. Drawing is handled only while the grid is interactable, not finished and the fox
// not moving. TrialEnded(success, water) reports the end of the fox's run.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "games/A_Way_To_Home/FoxBehaviour.h"
#include "games/A_Way_To_Home/GridTile.h"

namespace Quorvel_awaytohome {

// A step between two tiles: columns and rows.
struct TileDistance {
    int x = 0;
    int y = 0;
    bool operator==(const TileDistance&) const = default;
};

class GridController : public engine::Component {
public:
    QV_CLONABLE(GridController)

    engine::Event<> FoxStarted;
    engine::Event<bool, bool> TrialEnded;  // success, water

    engine::Ref<FoxBehaviour> _fox;
    int32_t _columns = 5;
    int32_t _waterObstacleCount = 2;
    uint32_t _gridMask = ~0u;
    bool _finished = false;
    bool _foxMoving = false;
    engine::Ref<engine::GameObject> _foxLings;
    engine::Ref<engine::Camera> _camera;
    std::vector<engine::Ref<GridTile>> _tiles;
    std::vector<engine::Ref<GridTile>> _selectedTiles;
    engine::Ref<GridTile> _destination;
    // The hidden route (tile indices from the fox's neighbour to the cubs' neighbour).
    std::vector<int> _route;

    void Initialize(int obstacleCount);
    void GenerateObstacles(int obstacleCount);
    // Stops the fox and removes every subscription.
    void Finish();
    void onDestroy() override;

    bool Interactable() const { return _interactable; }
    void setInteractable(bool interactable);
    bool ShowFox() const { return _showFox; }
    void setShowFox(bool show);

    bool GetTileAtPosition(engine::Vec2 screenPosition, GridTile*& tile) const;
    TileDistance GetDistance(const GridTile* from, const GridTile* to) const;
    int GetAbsoluteDistance(const GridTile* from, const GridTile* to) const;
    bool CheckAdjacency(const GridTile* a, const GridTile* b) const;
    int indexOf(const GridTile* tile) const;
    int rows() const;

    void OnPressed(const engine::PointerEventData& e);
    void OnMoved(const engine::PointerEventData& e);
    void OnReleased(const engine::PointerEventData& e);
    void OnFoxJumpCompleted(GridTile* tile);
    void OnFoxObstacleReached(GridTile* tile);

private:
    void Subscribe();
    void Unsubscribe();
    void Select(GridTile* tile);

    bool _interactable = false;
    bool _showFox = false;
    bool _subscribed = false;
    engine::EventHandle _pressedHandle = 0, _movedHandle = 0, _releasedHandle = 0, _jumpHandle = 0, _obstacleHandle = 0;
};

} // namespace Quorvel_awaytohome
