#pragma once
// The street's templates: the paper, one road segment and the houses (each Left or Right).
// The template objects live, inactive, in the game's scene.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "games/Riroz_Avava/HouseBehaviour.h"
#include "games/Riroz_Avava/Road.h"

namespace Quorvel_RirozAvava {

class PrefabData {
public:
    engine::Ref<engine::GameObject> _paperPrefab;
    engine::Ref<Road> _roadPrefab;
    std::vector<engine::Ref<HouseBehaviour>> _housePrefabs;

    engine::GameObject* PaperPrefab() const { return _paperPrefab.get(); }
    Road* RoadPrefab() const { return _roadPrefab.get(); }

    // Templates for up to rowCount rows, left then right for each row, none drawn twice.
    // A row is drawn only while both sides have a template left.
    std::vector<HouseBehaviour*> GetRandomHouses(int rowCount) const;
};

} // namespace Quorvel_RirozAvava
