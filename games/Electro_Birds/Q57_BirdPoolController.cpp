/*
 * Keeps birds for reuse, with a bird's own active state as the mark of being in use.
 * GetObjectFromPool hands out a bird still hidden, so the caller must activate it before asking
 * again or the same one comes back.
 */
#include "games/Electro_Birds/Q57_BirdPoolController.h"

#include "engine/core/Log.h"
#include "games/Electro_Birds/Q57_Bird.h"

using namespace engine;

void Q57_BirdPoolController::start() { CreateObjectPool(); }

void Q57_BirdPoolController::CreateObjectPool() {
    for (int i = 0; i < objectPoolSize; ++i) createBird();
}

Q57_Bird* Q57_BirdPoolController::createBird() {
    // Calling an empty std::function would throw, so a pool without a template logs a warning and
    // yields null, which callers must expect.
    if (!birdInstance) {
        Log::warning("Q57: the bird pool has no bird template");
        return nullptr;
    }
    Q57_Bird* bird = birdInstance(gameObject());
    if (!bird) return nullptr;
    bird->transform()->setLocalPosition(kPoolPosition);
    bird->gameObject()->setActive(false);
    bird->levelManager = levelManager;
    objectPool.emplace_back(bird);
    return bird;
}

Q57_Bird* Q57_BirdPoolController::GetObjectFromPool() {
    for (const auto& b : objectPool)
        if (Q57_Bird* bird = b.get(); bird && !bird->gameObject()->activeSelf()) return bird;
    return createBird();
}

void Q57_BirdPoolController::SetAllInactive() {
    for (const auto& b : objectPool)
        if (Q57_Bird* bird = b.get()) bird->gameObject()->setActive(false);
}
