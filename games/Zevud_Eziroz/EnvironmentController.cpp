/*
 * Lays out the map in two steps: it moves the dock to a random point, then replaces the obstacles
 * one at a time. Each pass asks for a template other than the last one and gathers the points
 * still active, so the choices of earlier passes shape the later ones.
 */
#include "games/Zevud_Eziroz/EnvironmentController.h"

#include "engine/core/Random.h"

namespace Quorvel_VazozirorEvuv {

using namespace engine;

void EnvironmentController::SetEnvironment(int obstacleCount) {
    std::vector<Transform*> docks;
    for (const Ref<Transform>& p : _dockPoints)
        if (Transform* t = p.get()) docks.push_back(t);
    if (Transform* dock = _dockTransform.get(); dock && !docks.empty()) {
        // The upper bound is the list's size, so the list must not be empty; the condition above
        // sees to that.
        Transform* point = docks[static_cast<size_t>(Random::range(0, static_cast<int>(docks.size())))];
        dock->setPosition(point->position());
        dock->setRotation(point->rotation());
    }

    for (const Ref<GameObject>& o : _obstacles)
        if (GameObject* go = o.get()) GameObject::destroy(go);
    _obstacles.clear();

    for (int i = 0; i < obstacleCount; ++i) {
        GameObject* templ = _prefabData ? _prefabData->GetRandomObstacle(_lastSpawnedObstacle.get()) : nullptr;
        _lastSpawnedObstacle = templ;
        std::vector<GameObject*> free;
        for (const Ref<GameObject>& p : _obstaclePoints)
            if (GameObject* go = p.get(); go && go->activeSelf()) free.push_back(go);
        if (free.empty() || !templ) break;
        GameObject* point = free[static_cast<size_t>(Random::range(0, static_cast<int>(free.size())))];
        // Switching the point off marks it as taken for the next pass. With 3 active points and a
        // count of 5, the fourth pass finds none and breaks.
        point->setActive(false);
        _obstacles.emplace_back(GameObject::instantiate(*templ, point->transform()->position(), Quat::identity(), gameObject()));
    }
}

} // namespace Quorvel_VazozirorEvuv
