/*
 * Lays out the number tiles once the controller raises its start event, row by row under one
 * parent object, then gives the controller the same list of references.
 */
#include "games/Math/Q14_GridManager.h"

#include "engine/core/Transform.h"
#include "games/Math/Q14_GameManager.h"
#include "games/Math/Q14_Tile.h"

void Q14_GridManager::start() {
    if (Q14_GameManager* gm = _gameManager.get()) gm->onStartGameEvent.add(this, [this] { TileGenerator(); });
}

void Q14_GridManager::TileGenerator() {
    _tiles.clear();
    engine::GameObject* parent = tileParent.get();
    if (!parent || !_refTile) return;
    for (int row = 0; row < _rows; ++row) {
        for (int col = 0; col < _cols; ++col) {
            Q14_Tile* tile = _refTile(parent);
            if (!tile) continue;
            // With the default start and steps, the last tile (row 5, column 5) lands at x = -1.8
            // + 0.72 * 5 = 1.8 and y = 2.0 - 0.8 * 5 = -2.0.
            tile->transform()->setLocalPosition(
                {_tileStartPos.x + kColumnStep * static_cast<float>(col), _tileStartPos.y - kRowStep * static_cast<float>(row), 1});
            tile->_gameManager = _gameManager;
            tile->_uiManager = _uiManager;
            _tiles.emplace_back(tile);
        }
    }
    if (Q14_GameManager* gm = _gameManager.get()) gm->tiles = _tiles;
}
