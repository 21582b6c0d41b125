#pragma once
// A directional light: while it is enabled, the flat shading of meshes (RenderPipeline's
// lightDirection) follows the object's forward axis, read just before each frame is drawn, so
// turning the object (a tween, an animation) turns the light. When it is disabled or
// destroyed the direction goes back to what it was when the light was enabled. One light at
// a time: a second one enabled on top takes over, and hands back the first one's direction.
//
//   GameObject* sun = GameObject::create("Sun");
//   sun->transform()->setEulerAngles({50, -30, 0});
//   sun->addComponent<Light>();
//   tweenLocalRotate(sun->transform(), {300, -30, 0}, 30);   // dusk
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

class Light : public Component {
public:
    QV_CLONABLE(Light)
    Light() = default;
    Light(const Light& o) : Component(o) {}

    // The direction the light travels now (the object's forward axis).
    Vec3 direction() const;

    void onEnable() override;
    void onDisable() override;

private:
    HookId pass_ = 0;
    Vec3 previous_{};
};

} // namespace engine
