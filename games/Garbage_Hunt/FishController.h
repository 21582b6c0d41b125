#pragma once
// The fish: a pool of two fish per active area, at most min(level, pool) crossing at once,
// one placed per frame in the area with the fewest fish.
#include <vector>

#include "engine/core/Object.h"
#include "games/Garbage_Hunt/Fish.h"
#include "games/Garbage_Hunt/FishArea.h"

namespace Quorvel_GarbageHunt {

class FishController : public engine::Component {
public:
    QV_CLONABLE(FishController)
    std::vector<engine::Ref<Fish>> _templates;
    bool Spawning = false;
    int _maxFishCount = 0;
    float _spawnTimer = 0;

    int FishCount() const;
    const std::vector<engine::Ref<Fish>>& Pool() const { return _fishes; }
    const std::vector<engine::Ref<FishArea>>& Areas() const { return _areas; }

    void Initialize();
    void update() override;
    void PlaceFish(Fish* fish);
    void OnFinish();
    void onDestroy() override;

private:
    void Unsubscribe();
    std::vector<engine::Ref<FishArea>> _areas;
    std::vector<engine::Ref<Fish>> _fishes;
    std::vector<std::pair<engine::Ref<FishArea>, engine::EventHandle>> _handles;
    std::vector<Fish*> _inactive;  // scratch list, kept to avoid a per-frame allocation
};

} // namespace Quorvel_GarbageHunt
