#pragma once
// Something the hook can catch: a garbage piece or a fish.
#include "engine/core/Component.h"

namespace Quorvel_GarbageHunt {

class CatchableItem : public engine::Component {
public:
    QV_CLONABLE(CatchableItem)
    virtual void Catch() {}
};

} // namespace Quorvel_GarbageHunt
