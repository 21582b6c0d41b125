/*
 * Draws random templates for what a platform carries: each getter gathers the candidates that
 * still exist, and pick chooses one of them or returns null.
 */
#include "games/Dudoder_Ader/PrefabData.h"

#include "games/Dudoder_Ader/Collectible.h"

namespace Quorvel_DudoderAder {

using namespace engine;

namespace {

GameObject* pick(const std::vector<GameObject*>& pool) {
    if (pool.empty()) return nullptr;
    return pool[static_cast<size_t>(Random::range(0, static_cast<int>(pool.size())))];
}

// Dropping dead references before the draw keeps the chances even among the rest and stops a draw
// from landing on nothing.
std::vector<GameObject*> live(const std::vector<Ref<GameObject>>& list) {
    std::vector<GameObject*> out;
    for (const Ref<GameObject>& r : list)
        if (GameObject* g = r.get()) out.push_back(g);
    return out;
}

} // namespace

GameObject* PrefabData::GetObstacle() const { return pick(live(ObstaclePrefabs)); }

GameObject* PrefabData::GetMovingObstacle() const { return pick(live(MovingObstaclePrefabs)); }

// Filters by type first, so the draw is uniform within the wanted kind however many the other has.
GameObject* PrefabData::GetCollectible(bool powerUp) const {
    const CollectibleType wanted = powerUp ? CollectibleType::Speed : CollectibleType::Snow;
    std::vector<GameObject*> pool;
    for (const Ref<Collectible>& r : CollectiblePrefabs)
        if (Collectible* c = r.get(); c && c->Type() == wanted) pool.push_back(c->gameObject());
    return pick(pool);
}

} // namespace Quorvel_DudoderAder
