#pragma once
// A decoy boat of Q1: it follows a fixed path across the harbour (three points), turning as
// it goes, and is removed after the last point; the controller then counts one decoy less.
// Decoys take no input.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

class Q1_PathController;

class Q1_DummyMover : public engine::Component {
public:
    engine::Ref<Q1_PathController> pc;
    std::vector<engine::Vec3> path;
    std::vector<bool> pathCheck;  // one flag per point: reached
    int32_t currentStep = 0;
    float dummyMovementSpeed = 2;
    float dummyRotationSpeed = 2;
    std::vector<engine::SpritePtr> dummySprites;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::ParticleSystem> bubble;
    engine::Ref<engine::TrailRenderer> trail;

    // Puts the decoy on the path's first point, facing the second.
    void setPath(const std::vector<engine::Vec3>& points);
    // A random look of dummySprites.
    void setSprite();

    void update() override;

private:
    bool removed_ = false;
};
