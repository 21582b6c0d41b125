#pragma once
// The harbour's templates: the boats (each with its own look and logo) and the obstacles.
// The template objects live, inactive, in the game's scene.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Quorvel_VazozirorEvuv {

class Boat;

class PrefabData {
public:
    std::vector<engine::Ref<Boat>> BoatPrefabs;
    std::vector<engine::Ref<engine::GameObject>> ObstaclePrefabs;
    // Pictures of a dot and a dash (the labels draw their own).
    engine::Ref<engine::GameObject> MorseDotImage;
    engine::Ref<engine::GameObject> MorseDashImage;

    // A uniformly random template other than last (none: any). With a single template that
    // template is returned, as there is nothing else to take. None without templates.
    Boat* GetRandomBoat(const Boat* last) const;
    engine::GameObject* GetRandomObstacle(const engine::GameObject* last) const;
};

} // namespace Quorvel_VazozirorEvuv
