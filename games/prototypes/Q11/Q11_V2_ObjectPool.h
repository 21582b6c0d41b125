#pragma once
// The pool of Q11's tiles: when it wakes it becomes the scene's shared pool and makes
// amountToPool inactive tiles from its template under its parent. A grid takes the first
// inactive tiles; a new grid resets them all.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Q11_V2_Tile;

class Q11_V2_ObjectPool : public engine::Component {
public:
    // Makes a tile under the given parent.
    using Template = std::function<Q11_V2_Tile*(engine::GameObject* parent)>;

    static inline engine::Ref<Q11_V2_ObjectPool> SharedInstance;

    std::vector<engine::Ref<Q11_V2_Tile>> pooledObjects;
    Template objectToPool;
    int32_t amountToPool = 20;
    engine::Ref<engine::GameObject> objectPoolParent;

    void awake() override;

    // The first inactive tile of the pool; nullptr when every tile is in use.
    Q11_V2_Tile* GetPooledObject() const;
};
