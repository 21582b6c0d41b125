#pragma once
// A runner of game Q41: its model's colour (tweened) and its trail.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

class Q41_Player : public engine::Component {
public:
    static constexpr float kColorSeconds = 0.5f;

    engine::Ref<engine::MeshRenderer> renderer;
    engine::Color currentPlayerColor = engine::Color::white();
    engine::Ref<engine::ParticleSystem> ps;

    // The runner becomes this colour: its model over 0.5 s, its trail at once.
    void setColor(engine::Color color);
    void setModelColor(engine::Color color);
    void setTrailColor(engine::Color color);
};
