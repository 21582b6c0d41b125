/*
 * Keeps the street as a queue of segments in order of z, the oldest at the front. AddRoad appends
 * behind the last one, RemoveRoad takes from the front, and update chooses between them by the
 * rider's z alone, so both rely on that order.
 */
#include "games/Riroz_Avava/RoadController.h"

#include "engine/core/GameObject.h"
#include "games/Riroz_Avava/GameManager.h"

namespace Quorvel_RirozAvava {

using namespace engine;

void RoadController::Initialize() {
    for (auto& r : _roads)
        if (Road* road = r.get()) GameObject::destroy(road->gameObject());
    _roads.clear();
    // The <= gives one segment more than the count: 3 makes four, at 0, 10.7, 21.4 and 32.1 from
    // the controller. AddRoad adds nothing without a template, so this loop would never end
    // without the size check.
    while (static_cast<int>(_roads.size()) <= _initialRoadCount) {
        const size_t before = _roads.size();
        AddRoad(!_roads.empty());
        if (_roads.size() == before) break;  // no road template
    }
}

void RoadController::AddRoad(bool addHouses) {
    const PrefabData* prefabs = GameManager::PrefabData();
    Road* templ = prefabs ? prefabs->RoadPrefab() : nullptr;
    if (!templ) return;
    GameObject* segment = GameObject::instantiate(*templ->gameObject(), gameObject());
    Vec3 position = transform()->position();
    // An empty street begins at the controller's own position.
    if (!_roads.empty())
        if (Road* last = _roads.back().get()) position = last->transform()->position() + Vec3{0, 0, Road::Length};
    segment->transform()->setPosition(position);
    Road* road = segment->getComponent<Road>();
    if (addHouses && road) road->AddHouses();
    _roads.emplace_back(road);
    // The segment is drawn as it stands: there is no static batching to merge it into.
}

void RoadController::RemoveRoad() {
    if (_roads.empty()) return;
    if (Road* first = _roads.front().get()) GameObject::destroy(first->gameObject());
    _roads.erase(_roads.begin());
}

void RoadController::update() {
    Transform* player = _playerTransform.get();
    if (!Active || _roads.empty() || !player) return;
    const float riderZ = player->position().z;
    // With the last segment at z 32.1 and a spawn distance of 20, a new one comes once the rider
    // is past 12.1, and it lands at 42.8.
    if (Road* last = _roads.back().get(); last && _distanceToSpawn > last->transform()->position().z - riderZ) AddRoad(true);
    if (Road* first = _roads.front().get(); first && _distanceToDestroy < riderZ - first->transform()->position().z) RemoveRoad();
}

} // namespace Quorvel_RirozAvava
