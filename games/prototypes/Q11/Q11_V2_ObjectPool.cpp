/*
 * Makes all tiles up front and lends them by their active state: an inactive tile is free, and the
 * borrower must activate it to claim it.
 */
#include "games/prototypes/Q11/Q11_V2_ObjectPool.h"

#include "games/prototypes/Q11/Q11_V2_Tile.h"

using namespace engine;

void Q11_V2_ObjectPool::awake() {
    SharedInstance = this;
    pooledObjects.clear();
    // Without a template the pool stays empty, and GetPooledObject returns nullptr.
    if (!objectToPool) return;
    for (int32_t i = 0; i < amountToPool; ++i) {
        Q11_V2_Tile* tile = objectToPool(objectPoolParent.get());
        if (!tile) continue;
        tile->gameObject()->setActive(false);
        pooledObjects.emplace_back(tile);
    }
}

Q11_V2_Tile* Q11_V2_ObjectPool::GetPooledObject() const {
    // Searches in creation order and skips tiles that have been destroyed.
    for (const auto& r : pooledObjects)
        if (Q11_V2_Tile* t = r.get(); t && !t->gameObject()->activeSelf()) return t;
    return nullptr;
}
