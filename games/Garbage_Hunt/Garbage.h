#pragma once
// A piece of garbage. A static piece lies in the water from the start; a dropped one sinks
// linearly to the bottom (GarbageFinished(piece, false) there) or is caught on the way
// (GarbageFinished(piece, true)).
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "games/Garbage_Hunt/CatchableItem.h"

namespace Quorvel_GarbageHunt {

class Garbage : public CatchableItem {
public:
    QV_CLONABLE(Garbage)
    engine::Event<Garbage*, bool> GarbageFinished;
    bool _staticGarbage = false;
    bool Sinking = false;

    bool StaticGarbage() const { return _staticGarbage; }

    void awake() override;
    void onDestroy() override;
    void Release(float minY, float duration);
    void Catch() override;
    void ResetGarbage();

private:
    engine::Tween _sinkTween;
    engine::Vec3 _startPos{};
};

} // namespace Quorvel_GarbageHunt
