#pragma once
// A fish crossing its area along the world x axis, faster with the level (1.1^(level - 1)).
// FishComplete(fish, true) at the end of the crossing, (fish, false) when it is hooked.
#include "engine/core/Event.h"
#include "games/Garbage_Hunt/CatchableItem.h"

namespace Quorvel_GarbageHunt {

class Fish : public CatchableItem {
public:
    QV_CLONABLE(Fish)
    engine::Event<Fish*, bool> FishComplete;
    bool Swimming = false;
    float _endX = 0;
    float _baseMoveSpeed = 1;

    void MoveX(float endX, float baseMoveSpeed);
    void update() override;
    void Catch() override;
    void ResetFish();
};

} // namespace Quorvel_GarbageHunt
