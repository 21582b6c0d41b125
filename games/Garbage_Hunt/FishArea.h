#pragma once
// A band of water that fish cross, left to right or right to left, at most
// MaxFishesPerArea at once; a new fish starts a little outside the band, pushed further out
// while it would start too close to one already crossing.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "games/Garbage_Hunt/Fish.h"

namespace engine {
class BoxCollider;
}

namespace Quorvel_GarbageHunt {

enum class FishDirection { LeftRight = 0, RightLeft = 1 };

class FishArea : public engine::Component {
public:
    QV_CLONABLE(FishArea)
    static constexpr int MaxFishesPerArea = 2;

    engine::Event<FishArea*, Fish*, bool> FishComplete;
    float _fishBaseMoveSpeed = 1;
    FishDirection _direction = FishDirection::LeftRight;
    engine::Ref<engine::BoxCollider> _collider;

    int FishCount() const { return static_cast<int>(_fishes.size()); }
    // False (with the error logged) for a duplicate fish or a full area.
    bool AddFish(Fish* fish);
    void RemoveFish(Fish* fish);
    void RemoveFish();
    void Clear();
    void onDestroy() override;

private:
    std::vector<std::pair<engine::Ref<Fish>, engine::EventHandle>> _fishes;
};

} // namespace Quorvel_GarbageHunt
