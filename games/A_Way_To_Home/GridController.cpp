/*
 * Lays out a trial on a grid of tiles and turns the player's drag into the fox's path. Initialize
 * collects the tiles, places fox, cubs and obstacles, and subscribes to the pointer and fox
 * events; drawing works only after setInteractable(true). A press on the fox's tile opens
 * _selectedTiles, moves extend it, and a release on the cubs' tile hands it to the fox. From then
 * on the list is a queue: a completed jump removes its tile and starts the next one, until
 * TrialEnded is raised with the result.
 */
#include "games/A_Way_To_Home/GridController.h"

#include <algorithm>
#include <cstdlib>

#include "core/input/InputController.h"
#include "core/kit/KitFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/RaycastHit.h"
#include "games/A_Way_To_Home/AudioController.h"
#include "games/A_Way_To_Home/GameManager.h"

namespace Quorvel_awaytohome {

using namespace engine;
using Quorvel_InputController::InputController;

namespace {
constexpr float kPickDistance = 100;
constexpr float kRedCubeLift = 0.01f;

int sign(int v) { return (v > 0) - (v < 0); }

template <class T>
void eraseValue(std::vector<T>& v, const T& x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}
} // namespace

// Rounds up so that an unfinished last row counts: 10 tiles in 4 columns give (10 + 3) / 4 = 3
// rows.
int GridController::rows() const { return _columns > 0 ? static_cast<int>((_tiles.size() + _columns - 1) / _columns) : 0; }

int GridController::indexOf(const GridTile* tile) const {
    for (size_t i = 0; i < _tiles.size(); ++i)
        if (_tiles[i].get() == tile) return static_cast<int>(i);
    return -1;
}

TileDistance GridController::GetDistance(const GridTile* from, const GridTile* to) const {
    const int a = indexOf(from), b = indexOf(to);
    // An unknown tile or a grid without columns gives a default distance, which also keeps the
    // divisions below away from zero.
    if (a < 0 || b < 0 || _columns <= 0) return {};
    // The result is signed, from the first tile to the second. In 4 columns, index 1 to index 10
    // gives x = 2 - 1 = 1 and y = 2 - 0 = 2.
    return {b % _columns - a % _columns, b / _columns - a / _columns};
}

int GridController::GetAbsoluteDistance(const GridTile* from, const GridTile* to) const {
    const TileDistance d = GetDistance(from, to);
    return std::abs(d.x) + std::abs(d.y);
}

// Diagonal neighbours are two steps apart and so do not count as adjacent.
bool GridController::CheckAdjacency(const GridTile* a, const GridTile* b) const { return GetAbsoluteDistance(a, b) == 1; }

void GridController::setInteractable(bool interactable) {
    _interactable = interactable;
    // Obstacles are visible exactly when the player cannot draw, so switching this flag also hides
    // or reveals them.
    for (auto& t : _tiles)
        if (GridTile* tile = t.get()) tile->setShowObstacle(!interactable);
}

void GridController::setShowFox(bool show) {
    _showFox = show;
    if (FoxBehaviour* fox = _fox.get()) fox->gameObject()->setActive(show);
    if (GameObject* cubs = _foxLings.get()) cubs->setActive(show);
}

void GridController::Initialize(int obstacleCount) {
    _interactable = false;
    _finished = false;
    _foxMoving = false;
    _tiles.clear();
    // The order in which the children are found becomes the tile index, and row and column are
    // worked out from it. The tiles must therefore be stored row by row.
    for (GridTile* tile : gameObject()->getComponentsInChildren<GridTile>(true)) _tiles.emplace_back(tile);
    if (_tiles.empty()) {
        Log::warning("No tiles found in Level");
        return;
    }
    TemplateData* templates = GameManager::Templates();
    for (auto& t : _tiles) {
        GridTile* tile = t.get();
        tile->ResetTile();
        tile->setShowObstacle(false);
        // The cube stays on its tile, so initializing the grid again does not stack a second one.
        if (!tile->_redCube && templates && templates->RedCube) {
            GameObject* cube = GameObject::instantiate(*templates->RedCube, tile->gameObject());
            cube->transform()->setLocalPosition({0, kRedCubeLift, 0});
            cube->transform()->setLocalRotation(Quat{});
            cube->transform()->setLocalScale({1, 1, 1});
            tile->_redCube = cube;
        }
        tile->setSelected(false);
    }
    _selectedTiles.clear();
    _gridMask = ~0u;
    _camera = GameManager::MainCamera();
    // The fox has to be known before the two calls below: GenerateObstacles stands it on a tile
    // and Subscribe attaches to its events.
    if (!_fox) _fox = gameObject()->getComponentInChildren<FoxBehaviour>(true);
    if (FoxBehaviour* fox = _fox.get()) fox->ResetRotation();
    GenerateObstacles(obstacleCount);
    Subscribe();
}

void GridController::GenerateObstacles(int obstacleCount) {
    const int n = static_cast<int>(_tiles.size());
    if (n == 0 || _columns <= 0) return;
    auto at = [&](int i) { return _tiles[i].get(); };

    // The fox, and the cubs far enough away in another row and column.
    const int foxIndex = Random::range(0, n);
    GridTile* foxTile = at(foxIndex);
    if (FoxBehaviour* fox = _fox.get()) fox->SetTile(foxTile);
    std::vector<int> targets;
    for (int i = 0; i < n; ++i) {
        const TileDistance d = GetDistance(foxTile, at(i));
        // In 4 columns with the fox at index 0, index 5 is only two steps away and is refused,
        // while index 6 is three steps away in another row and column and qualifies.
        if (std::abs(d.x) + std::abs(d.y) >= _columns - 1 && d.x != 0 && d.y != 0) targets.push_back(i);
    }
    if (targets.empty())  // a grid too small for the rule: any tile in another row and column
        for (int i = 0; i < n; ++i)
            if (TileDistance d = GetDistance(foxTile, at(i)); d.x != 0 && d.y != 0) targets.push_back(i);
    if (targets.empty()) {
        Log::error("A_Way_To_Home: the grid has no tile for the cubs");
        return;
    }
    const int destIndex = targets[Random::range(0, static_cast<int>(targets.size()))];
    _destination = at(destIndex);

    // The hidden route: one step at a time toward the cubs.
    std::vector<int> free;
    // Obstacles are later drawn from this list only, so the tiles of the fox and the cubs can
    // never receive one.
    for (int i = 0; i < n; ++i)
        if (i != foxIndex && i != destIndex) free.push_back(i);
    std::vector<int> route{foxIndex};
    // A step always reduces the distance on one axis, so the route never doubles back and is as
    // long as the two tiles are apart: index 0 to index 10 in 4 columns takes 2 + 2 = 4 steps.
    while (route.back() != destIndex) {
        const int last = route.back();
        const TileDistance d = GetDistance(at(last), at(destIndex));
        int horizontal = -1, vertical = -1;
        if (d.x != 0) {
            const int h = last + sign(d.x);
            // The row comparison stops a sideways step from wrapping onto the neighbouring row.
            if (h >= 0 && h < n && h / _columns == last / _columns && std::find(route.begin(), route.end(), h) == route.end()) horizontal = h;
        }
        if (d.y != 0) {
            const int v = last + sign(d.y) * _columns;
            if (v >= 0 && v < n && std::find(route.begin(), route.end(), v) == route.end()) vertical = v;
        }
        int next = horizontal >= 0 ? horizontal : vertical;
        if (horizontal >= 0 && vertical >= 0) {
            // The axis is drawn in proportion to the distance left on it. With 3 columns and 1 row
            // to go, r is 0 to 3: 0, 1 and 2 go sideways and 3 goes along the column, which varies
            // the route.
            const int r = Random::range(0, std::abs(d.x) + std::abs(d.y));
            next = r >= std::abs(d.x) ? vertical : horizontal;
        }
        // Without a possible step the loop would never end.
        if (next < 0) break;
        route.push_back(next);
        // Taking route tiles out of the free list keeps obstacles off them, so at least one open
        // way to the cubs remains.
        eraseValue(free, next);
    }
    // Both ends are dropped, so that only the tiles in between count when looking for places
    // beside the route.
    route.erase(route.begin());
    if (!route.empty() && route.back() == destIndex) route.pop_back();
    _route = route;

    // The free tiles beside the route.
    std::vector<int> beside;
    for (int i : free)
        for (int r : route)
            if (CheckAdjacency(at(i), at(r))) {
                beside.push_back(i);
                // Stopping at the first match enters a tile once even if it touches two route
                // tiles, which keeps the later draw even.
                break;
            }

    // The cubs, made once per grid.
    if (!_foxLings) {
        TemplateData* templates = GameManager::Templates();
        if (templates && templates->Foxlings) {
            GameObject* cubs = GameObject::instantiate(*templates->Foxlings, gameObject());
            _foxLings = cubs;
        }
    }
    if (GameObject* cubs = _foxLings.get()) {
        cubs->transform()->setPosition(_destination->transform()->position());
        // The cubs take their scale from the first tile, which relies on the tiles of a grid being
        // the same size.
        cubs->transform()->setLocalScale(at(0)->transform()->localScale());
    }

    // The obstacles, beside the route first.
    TemplateData* templates = GameManager::Templates();
    int waterPlaced = 0;
    // The count is an upper limit: placing stops early when no free tile is left.
    for (int k = 0; k < obstacleCount && !free.empty(); ++k) {
        int index;
        if (!beside.empty()) {
            const int pick = Random::range(0, static_cast<int>(beside.size()));
            index = beside[pick];
            beside.erase(beside.begin() + pick);
        } else {
            index = free[Random::range(0, static_cast<int>(free.size()))];
        }
        // Removed whichever list it came from, so a tile used from beside cannot be drawn again
        // from free.
        eraseValue(free, index);
        bool water = false;
        // Once _waterObstacleCount is reached, no draw is made and water stays false for the
        // remaining obstacles.
        if (index > _columns && waterPlaced < _waterObstacleCount) water = Random::value() < 0.5f;
        Obstacle* templ = templates ? templates->GetRandomObstacleTemplate(water) : nullptr;
        if (!templ) {
            Log::warning("A_Way_To_Home: no obstacle template to place");
            // The turn and the tile are already used up here, so a missing template means one
            // obstacle fewer.
            continue;
        }
        // The tally goes by what the chosen template reports, not by what was asked for.
        if (templ->TileObstacle()) ++waterPlaced;
        at(index)->SetObstacle(*templ);
    }
}

void GridController::Subscribe() {
    // Initialize may run again on the same grid; without this check the handlers would be added
    // twice and a press or jump handled twice.
    if (_subscribed) return;
    _subscribed = true;
    if (InputController* input = InputController::Instance.get()) {
        _pressedHandle = input->Pressed.add(this, [this](const PointerEventData& e) { OnPressed(e); });
        _movedHandle = input->Moved.add(this, [this](const PointerEventData& e) { OnMoved(e); });
        _releasedHandle = input->Released.add(this, [this](const PointerEventData& e) { OnReleased(e); });
    }
    if (FoxBehaviour* fox = _fox.get()) {
        _jumpHandle = fox->JumpCompleted.add(this, [this](GridTile* t) { OnFoxJumpCompleted(t); });
        _obstacleHandle = fox->ObstacleReached.add(this, [this](GridTile* t) { OnFoxObstacleReached(t); });
    }
}

void GridController::Unsubscribe() {
    // Both Finish and onDestroy come here, and the flag makes the second call do nothing.
    if (!_subscribed) return;
    _subscribed = false;
    if (InputController* input = InputController::Instance.get()) {
        input->Pressed.remove(_pressedHandle);
        input->Moved.remove(_movedHandle);
        input->Released.remove(_releasedHandle);
    }
    if (FoxBehaviour* fox = _fox.get()) {
        fox->JumpCompleted.remove(_jumpHandle);
        fox->ObstacleReached.remove(_obstacleHandle);
    }
}

void GridController::Finish() {
    // The flag holds until the next Initialize, which clears it and subscribes again.
    _finished = true;
    if (FoxBehaviour* fox = _fox.get()) fox->setRunning(false);
    Unsubscribe();
}

void GridController::onDestroy() { Unsubscribe(); }

bool GridController::GetTileAtPosition(Vec2 screenPosition, GridTile*& tile) const {
    tile = nullptr;
    Camera* camera = _camera.get();
    if (!camera) return false;
    RaycastHit hit;
    if (!Physics::raycast(camera->screenPointToRay({screenPosition.x, screenPosition.y, 0}), hit, kPickDistance, _gridMask)) return false;
    GameObject* go = hit.gameObject();
    // The tile component must be on the object that was hit; a ray that meets anything else counts
    // as no tile.
    tile = go ? go->getComponent<GridTile>() : nullptr;
    return tile != nullptr;
}

void GridController::Select(GridTile* tile) {
    tile->setSelected(true);
    _selectedTiles.emplace_back(tile);
    // The sound follows the path length: the first tile plays source 0, the third plays source 2.
    AudioController::PlaySelectionSound(static_cast<int>(_selectedTiles.size()) - 1);
}

void GridController::OnPressed(const PointerEventData& e) {
    if (!_interactable || _finished || _foxMoving) return;
    GridTile* tile = nullptr;
    FoxBehaviour* fox = _fox.get();
    // A path can only begin on the fox's own tile, and the Selected check keeps a second press
    // from adding that tile again.
    if (!GetTileAtPosition(e.position, tile) || !fox || tile != fox->CurrentTile.get() || tile->Selected()) return;
    Select(tile);
}

void GridController::OnMoved(const PointerEventData& e) {
    if (!_interactable || _finished || _foxMoving || _selectedTiles.empty()) return;
    GridTile* tile = nullptr;
    // Going back over a selected tile does not shorten the path, and no tile enters it twice.
    if (!GetTileAtPosition(e.position, tile) || tile->Selected()) return;
    GridTile* last = _selectedTiles.back().get();
    // A fast drag that skips a tile adds nothing until the pointer is over a neighbour of the last
    // selected tile.
    if (!last || !CheckAdjacency(last, tile)) return;
    Select(tile);
}

void GridController::OnReleased(const PointerEventData&) {
    if (!_interactable || _finished || _foxMoving || _selectedTiles.empty()) return;
    for (auto& t : _selectedTiles)
        if (GridTile* tile = t.get()) tile->setSelected(false);
    FoxBehaviour* fox = _fox.get();
    // The cubs' tile must come last: dragging on past it fails this check, and the path is dropped
    // so that the player can draw again.
    if (_selectedTiles.size() > 1 && _selectedTiles.back() == _destination && fox) {
        setInteractable(false);
        setShowFox(true);
        _foxMoving = true;
        // The first entry is the tile the fox already stands on; removing it puts the first jump's
        // target at the front.
        _selectedTiles.erase(_selectedTiles.begin());
        fox->Jump(_selectedTiles.front().get());
        FoxStarted.raise();
        fox->setRunning(true);
    } else {
        _selectedTiles.clear();
    }
}

void GridController::OnFoxJumpCompleted(GridTile* tile) {
    // Tiles are unique in the path, so this finds the one entry for the tile just reached.
    auto it = std::find_if(_selectedTiles.begin(), _selectedTiles.end(), [&](const Ref<GridTile>& t) { return t.get() == tile; });
    if (!tile || it == _selectedTiles.end()) {
        Log::error(Kit::KitFormat::compose("Selected tiles does not contain \"{0}\"", tile ? tile->gameObject()->name() : std::string("null")));
        return;
    }
    FoxBehaviour* fox = _fox.get();
    if (fox) fox->SetTile(tile);
    _selectedTiles.erase(it);
    if (tile == _destination.get()) {
        _foxMoving = false;
        if (fox) fox->setRunning(false);
        AudioController::PlaySound(SoundType::FoxLingsReached);
        TrialEnded.raise(true, false);
    } else if (!_selectedTiles.empty()) {
        // This call, repeated on arrival, is what drives the fox along the whole path one tile at
        // a time.
        if (fox) fox->Jump(_selectedTiles.front().get());
    } else {
        _foxMoving = false;
        if (fox) fox->setRunning(false);
        TrialEnded.raise(false, false);
    }
}

// Running into an obstacle is always a failure, with the second value telling listeners whether it
// was water. _foxMoving stays set, so the pointer handlers keep ignoring input until Initialize
// clears it.
void GridController::OnFoxObstacleReached(GridTile* tile) { TrialEnded.raise(false, tile && tile->HasWater()); }

} // namespace Quorvel_awaytohome
