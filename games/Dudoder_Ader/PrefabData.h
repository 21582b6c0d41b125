#pragma once
// The descent's templates: the platforms (each with its gap at another place), the moving
// platform, the obstacles that stand on a platform's slots, the moving obstacles that guard
// a gap, and the pick-ups of both kinds. The template objects live, inactive, in the game's
// scene.
//
// Every draw picks uniformly; an empty list (or no pick-up of the kind asked for) gives none,
// and the caller places nothing.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace Quorvel_DudoderAder {

class Collectible;

class PrefabData {
public:
    std::vector<engine::Ref<engine::GameObject>> PlatformPrefabs;
    engine::Ref<engine::GameObject> MovingPlatformPrefab;
    std::vector<engine::Ref<engine::GameObject>> ObstaclePrefabs;
    std::vector<engine::Ref<engine::GameObject>> MovingObstaclePrefabs;
    std::vector<engine::Ref<Collectible>> CollectiblePrefabs;

    engine::GameObject* GetObstacle() const;
    engine::GameObject* GetMovingObstacle() const;
    // A speed pick-up when powerUp is set, otherwise a snow one.
    engine::GameObject* GetCollectible(bool powerUp) const;

    // The list in a uniformly random order: one of the remaining entries at a time.
    template <class T>
    static std::vector<T> Shuffle(std::vector<T> list) {
        std::vector<T> out;
        out.reserve(list.size());
        while (!list.empty()) {
            const auto i = static_cast<size_t>(engine::Random::range(0, static_cast<int>(list.size())));
            out.push_back(std::move(list[i]));
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return out;
    }
};

} // namespace Quorvel_DudoderAder
