#pragma once
// One bird of Q63's flock: the point it flies to and its sprite.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

class Q63_Bird : public engine::Component {
public:
    engine::Vec2 destination{};
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
};
