#pragma once
// A platform of the column: solid pieces on the "Water" layer with a gap between them, the
// slots on top where obstacles and pick-ups stand, and the gap's point, where a moving
// obstacle goes. A platform that moves has a body (PlatformBody); the others are static
// colliders that stay where they were placed.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "games/Dudoder_Ader/PlatformPiece.h"

namespace Quorvel_DudoderAder {

class Platform : public engine::Component {
public:
    QV_CLONABLE(Platform)

    static constexpr const char* kGroundLayer = "Water";

    engine::Ref<engine::Rigidbody2D> PlatformBody;
    std::vector<engine::Ref<PlatformPiece>> _pieces;
    engine::Ref<engine::Transform> _gap;
    std::vector<engine::Ref<engine::Transform>> _slots;

    const std::vector<engine::Ref<engine::Transform>>& Slots() const { return _slots; }
    engine::Transform* Gap() const { return _gap.get(); }

    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;
};

} // namespace Quorvel_DudoderAder
