#pragma once
// Scenery beside the road (a tree or a rock), pooled: placed on a far segment, it fades in,
// travels towards the vehicle at the road's speed and goes back to the pool on arrival.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

class Q8_ForegroundManager;

class Q8_RoadSideObjects : public engine::Component {
public:
    static constexpr float kFadeBelowZ = 119;
    static constexpr float kFadeSeconds = 0.75f;

    engine::Ref<Q8_ForegroundManager> fm;
    engine::Vec3 roadSideObjectDestination{};
    float moving_speed = 0;
    bool alreadyFaded = false;
    int32_t activeModelIndex = 0;
    std::vector<engine::Ref<engine::MeshRenderer>> Objects;  // the alternative models

    void onEnable() override;
    void update() override;
};
