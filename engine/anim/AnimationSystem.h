#pragma once
// Drives every enabled animator and clip player once per frame in the engine's animator
// phase (after the tweens, before rendering).
#include "engine/core/Component.h"

namespace engine {

// What the animation system advances.
class Animated {
public:
    virtual ~Animated() = default;
    // scaledDt and unscaledDt of the frame; the component picks its clock.
    virtual void animate(float scaledDt, float unscaledDt) = 0;
};

class AnimationSystem {
public:
    // Installs the frame hook once (hooks outlive Engine::reset; the registry does not).
    static void install();
    static void add(Component* c, Animated* a);
    static void remove(Component* c);
    // One frame for every registered component: what the animator phase runs.
    static void step(float scaledDt, float unscaledDt);
    static size_t count();
};

} // namespace engine
