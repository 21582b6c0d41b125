#pragma once
// One segment of Q8's road ring: its markers (the far end where the next segment attaches,
// the two edges and the two lane dividers) and its index in the ring.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

class Q8_RoadSegment : public engine::Component {
public:
    QV_CLONABLE(Q8_RoadSegment)

    engine::Ref<engine::Transform> cube;
    int32_t roadID = 0;
    engine::Ref<engine::Transform> leftStraightPos, rightStraightPos;
    engine::Ref<engine::Transform> leftDottedPos, rightDottedPos;
    engine::Ref<engine::MeshRenderer> roadSpriteRenderer;

    // The centre of lane 0, 1 or 2 on this segment; the zero vector for any other lane.
    engine::Vec3 laneCurrentPos(int laneID) const;
};
