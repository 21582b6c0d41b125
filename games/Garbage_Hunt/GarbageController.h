#pragma once
// The static pieces and the dropped ones. While spawning, a piece drops at a random x at the
// top of the drop area every _baseSpawnInterval - 0.125 x (level - 1) seconds, as long as
// fewer than MaxGarbage pieces are in the water, and sinks to the bottom in _garbageDuration.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "games/Garbage_Hunt/Garbage.h"

namespace engine {
class BoxCollider;
}

namespace Quorvel_GarbageHunt {

class GarbageController : public engine::Component {
public:
    QV_CLONABLE(GarbageController)
    static constexpr int MaxGarbage = 20;

    engine::Event<> GarbageSpawned;
    engine::Event<> GarbageSunk;

    float _garbageDuration = 10;
    float _baseSpawnInterval = 3;
    std::vector<engine::Ref<Garbage>> _templates;
    engine::Ref<engine::BoxCollider> _dropArea;
    bool Spawning = false;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0, zPos = 0;

    int GarbageCount() const { return static_cast<int>(_garbages.size()); }
    const std::vector<engine::Ref<Garbage>>& Dropped() const { return _garbages; }
    const std::vector<engine::Ref<Garbage>>& StaticPieces() const { return _staticGarbages; }

    void Initialize();
    Garbage* SpawnGarbage();
    void RemoveGarbage(Garbage* garbage);
    void OnFinish();
    void onDestroy() override;

private:
    engine::Routine SpawnRoutine();
    void Forget(Garbage* g);
    std::vector<engine::Ref<Garbage>> _garbages, _staticGarbages;
    std::vector<std::pair<engine::Ref<Garbage>, engine::EventHandle>> _handles;
    engine::RoutineId _garbageSpawnRoutine = 0;
};

} // namespace Quorvel_GarbageHunt
