/*
 * Keeps one grid tile's visible parts in step with its state: the selection cube, the obstacle and
 * the ground block. SetObstacle clones a template into the tile and shows it through
 * setShowObstacle, which also decides whether the ground is visible. ResetTile undoes this but
 * leaves the selection as it was.
 */
#include "games/A_Way_To_Home/GridTile.h"

#include "engine/core/Transform.h"

namespace Quorvel_awaytohome {

using namespace engine;

void GridTile::setSelected(bool selected) {
    _selected = selected;
    if (GameObject* cube = _redCube.get()) cube->setActive(selected);
}

ObstacleType GridTile::obstacleType() const { return _obstacle ? _obstacle->ObstacleType : ObstacleType::Tree; }

Transform* GridTile::cubeTransform() const {
    Transform* t = transform();
    return t->childCount() > 0 ? t->child(0) : nullptr;
}

void GridTile::setShowObstacle(bool show) {
    _showObstacle = show;
    Obstacle* o = _obstacle.get();
    // With water, show = true hides the ground and show = false brings it back; with a rock or no
    // obstacle the ground stays on either way.
    if (o) o->gameObject()->setActive(show);
    // Water lies in the tile: the ground block is hidden while it shows.
    if (Transform* cube = cubeTransform()) cube->gameObject()->setActive(!(o && o->TileObstacle() && show));
}

void GridTile::ResetTile() {
    if (Obstacle* o = _obstacle.get()) GameObject::destroy(o->gameObject());
    if (GameObject* f = _footsteps.get()) GameObject::destroy(f);
    _obstacle = {};
    _footsteps = {};
    _showObstacle = false;
    if (Transform* cube = cubeTransform()) cube->gameObject()->setActive(true);
}

void GridTile::SetObstacle(const Obstacle& templ) {
    GameObject* go = GameObject::instantiate(*templ.gameObject(), gameObject());
    go->transform()->setLocalPosition({0, 0, 0});
    go->transform()->setLocalScale({1, 1, 1});
    go->setActive(true);
    // _obstacle must be set before setShowObstacle, which reads it to switch the ground.
    _obstacle = go->getComponent<Obstacle>();
    setShowObstacle(true);
}

} // namespace Quorvel_awaytohome
