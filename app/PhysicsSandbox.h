#pragma once
// The physics sandbox, a developer scene (`quorvel --scene PhysicsSandbox`, not in the
// catalogue): boxes and balls drop into a box with ramps, trigger zones light up while
// something is inside them, a kinematic paddle sweeps through; a tap flicks a body, a tap
// elsewhere sends a walker there over a navigation mesh. F3 in the window shows the collider
// outlines.
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace quorvel::app {

inline constexpr const char* kPhysicsSandboxAddress = "PhysicsSandbox";

// Where the sandbox's pieces go (world units, the main camera's orthographic view).
struct SandboxLayout {
    engine::GameObject* root = nullptr;  // every object of the scene hangs below it
    float left = -2.6f, right = 2.6f;    // inner faces of the walls
    float floorTop = -4.0f;
    float dropHeight = 3.4f;             // where new bodies appear
};

void registerPhysicsSandbox();

// A sliced sprite of the given size and colour on go (the sandbox's art).
engine::SpriteRenderer* sandboxArt(engine::GameObject* go, engine::SpritePtr sprite, engine::Vec2 size,
                                   engine::Color c, int order);

// The sections of the sandbox, built in this order.
void buildSandboxPhysics2D(const SandboxLayout& layout);
void buildSandboxNavigation(const SandboxLayout& layout);  // after the ramps it walks round

} // namespace quorvel::app
