#pragma once
// Q1's clouds: two clouds drift over the harbour towards one point and start again from the
// far side once they come near it (positions local to the clouds' layer).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class Q1_CloudController : public engine::Component {
public:
    engine::Ref<engine::Transform> cloud1, cloud2;
    float cloudSpeed = 1;
    engine::Vec3 cloud1Start{75, -30, 0};
    engine::Vec3 cloud2Start{350, -160, 0};
    engine::Vec3 target{-120, 60, 0};
    engine::Vec3 restartPoint{265, -120, 0};
    float restartDistance = 5;

    void start() override;
    void update() override;
};
