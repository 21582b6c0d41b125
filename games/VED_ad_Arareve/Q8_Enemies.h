#pragma once
// A static obstacle standing in a lane: one of its models (each with its hit particles and
// its crash animation) fades in, the obstacle rides towards the vehicle at the road's speed
// and is removed on arrival. Its first contact with the vehicle ("Player") cuts the speed.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics3d/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

class Q8_ForegroundManager;
class Q8_Player;

class Q8_Enemies : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.4f;

    engine::Ref<Q8_ForegroundManager> fm;
    engine::Ref<Q8_Player> player;
    std::vector<engine::Ref<engine::MeshRenderer>> obstacles;  // at most one per crash sequence
    engine::Vec3 roadObstacleDestination{};
    float moving_speed = 0;
    bool alreadyCollided = false;
    int32_t crashSequenceIndex = 0;
    engine::Ref<engine::ParticleSystem> ps;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;

    // Every model transparent, each model's particles (on its first child) taken and stopped.
    void prepareModels();
    void start() override;
    void update() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    // The first contact with the vehicle.
    void hitPlayer();
};
