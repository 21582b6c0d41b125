#pragma once
// The 6 x 6 grid of Q14's number tiles, built when play starts.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class Q14_GameManager;
class Q14_Tile;
class Q14_UIManager;

class Q14_GridManager : public engine::Component {
public:
    static constexpr float kColumnStep = 0.72f;  // to the right of the previous tile
    static constexpr float kRowStep = 0.8f;      // below the previous row

    int _rows = 6;
    int _cols = 6;
    std::vector<engine::Ref<Q14_Tile>> _tiles;
    // The tile template: makes one tile under the given parent.
    std::function<Q14_Tile*(engine::GameObject* parent)> _refTile;
    engine::Vec3 _tileStartPos{-1.8f, 2.0f, 1};  // the top-left tile, in the grid's space
    engine::Ref<engine::GameObject> tileParent;  // the grid object that moves
    engine::Ref<Q14_GameManager> _gameManager;
    engine::Ref<Q14_UIManager> _uiManager;

    void start() override;
    // Builds the tiles (the controller's onStartGameEvent runs it).
    void TileGenerator();
};
