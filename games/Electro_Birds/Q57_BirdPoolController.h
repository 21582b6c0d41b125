#pragma once
// Game Q57's pool of birds: ten made from the template when the scene starts, hidden, and
// one more whenever none is free.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class Q57_Bird;
class Q57_LevelManager;

class Q57_BirdPoolController : public engine::Component {
public:
    static inline int objectPoolSize = 10;
    // Where pooled birds wait (local to the pool), and where they fly in from.
    static constexpr engine::Vec3 kPoolPosition{-400, 100, 100};

    // Makes one bird under the given parent (the scene's bird template).
    std::function<Q57_Bird*(engine::GameObject* parent)> birdInstance;
    engine::Ref<Q57_LevelManager> levelManager;
    std::vector<engine::Ref<Q57_Bird>> objectPool;

    void start() override;

    void CreateObjectPool();
    // The first hidden bird in pool order, else a new one (appended).
    Q57_Bird* GetObjectFromPool();
    void SetAllInactive();

private:
    Q57_Bird* createBird();
};
