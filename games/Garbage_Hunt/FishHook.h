#pragma once
// The hook under the boat: lowered along its local y while the shoot button is held, pulled
// back when it is released, at full depth or when it has caught. It catches once per descent:
// the item it touches first and, for a garbage piece, every other piece a short sphere sweep
// below it finds (never fish). The haul hangs under the catch point and is handed over with
// ItemCollected when the hook is back at the boat.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "games/Garbage_Hunt/CatchableItem.h"

namespace engine {
class Collider;
}

namespace Quorvel_GarbageHunt {

using ItemList = std::vector<engine::Ref<CatchableItem>>;

class FishHook : public engine::Component {
public:
    QV_CLONABLE(FishHook)
    engine::Event<> Launched;
    engine::Event<const ItemList&> ItemCaught;
    engine::Event<const ItemList&> ItemCollected;

    engine::Ref<engine::Transform> _catchPoint;
    engine::Ref<engine::GameObject> _hookModel;
    float _moveDuration = 3;
    float _minY = -7;
    float _catchRadius = 1;
    float _speedMultiplier = 1;
    bool Catching = false;

    bool Moving() const { return _moving; }
    void SetMoving(bool moving);
    const ItemList& CaughtItems() const { return _caughtItems; }

    void Throw(float speedMultiplier);
    void PullBack();
    void OnPullBack();
    void ResetHook();
    void OnFinish();
    void onTriggerEnter(engine::Collider* other) override;
    void onDestroy() override;

private:
    bool HasStatic() const;
    bool _moving = false;
    engine::Tween _hookTween;
    ItemList _caughtItems;
};

} // namespace Quorvel_GarbageHunt
