#pragma once
// The three parallax layers behind the road, sliding against the curves once per frame (not
// scaled by the frame time).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class Q8_ForegroundManager;

class Q8_BackgroundManager : public engine::Component {
public:
    engine::Ref<Q8_ForegroundManager> fm;
    engine::Ref<engine::Transform> parallaxFar, parallaxMiddle, parallaxNear;

    void update() override;
};
