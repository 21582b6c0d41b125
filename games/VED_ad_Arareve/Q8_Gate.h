#pragma once
// A gate riding on a road segment (the start gate and the finish gate). It has passed the
// vehicle once it lies on the road's destination or its segment has jumped to the far end;
// a passed finish gate starts the finish sequence, and any passed gate removes itself.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Q8_ForegroundManager;
class Q8_RoadSegment;

class Q8_Gate : public engine::Component {
public:
    engine::Ref<Q8_ForegroundManager> fm;
    engine::Ref<Q8_RoadSegment> roadSegment;
    engine::Vec3 destination{};
    engine::Vec3 previousPos{};
    bool isFinishGate = false;

    void update() override;
};
