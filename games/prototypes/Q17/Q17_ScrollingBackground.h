#pragma once
// Q17's sky: it moves down 1 unit per second and jumps back to where it started once below
// y -9.87.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Q17_ScrollingBackground : public engine::Component {
public:
    static constexpr float kSpeed = 1;
    static constexpr float kLowest = -9.87f;

    engine::Vec3 startPos{};

    void start() override;
    void update() override;
};
