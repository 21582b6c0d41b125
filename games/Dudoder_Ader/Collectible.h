#pragma once
// A pick-up on a platform. The ice cube reads its kind when it touches the pick-up's trigger
// and then destroys it.
#include "engine/core/Component.h"
#include "games/Dudoder_Ader/CollectibleType.h"

namespace Quorvel_DudoderAder {

class Collectible : public engine::Component {
public:
    QV_CLONABLE(Collectible)

    CollectibleType _type = CollectibleType::Snow;

    CollectibleType Type() const { return _type; }
};

} // namespace Quorvel_DudoderAder
