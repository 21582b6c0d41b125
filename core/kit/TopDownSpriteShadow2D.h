#pragma once
// A drop shadow for a 2D sprite: when it wakes it makes a sibling object "Shadow" with a copy
// of the owner's sprite, drawn with the shadow material some places below the owner; after
// every frame's updates the shadow takes the owner's world position plus the offset, its
// world rotation and its local scale. The sprite, sorting values and material are taken once.
// The shadow is not destroyed with its owner; it stays where it last was.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace Quorvel_Tools {

class TopDownSpriteShadow2D : public engine::Component {
public:
    QV_CLONABLE(TopDownSpriteShadow2D)

    TopDownSpriteShadow2D() = default;
    TopDownSpriteShadow2D(engine::Material shadowMaterial, engine::Vec3 offset, uint32_t orderDifference = 1)
        : _shadowMaterial(shadowMaterial), _offset(offset), _orderDifference(orderDifference) {}

    engine::Material _shadowMaterial;
    engine::Vec3 _offset{};
    uint32_t _orderDifference = 1;
    engine::Ref<engine::SpriteRenderer> _shadowRenderer;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Transform> shadowTransform;

    void awake() override;
    void lateUpdate() override;

private:
    void follow();
};

}  // namespace Quorvel_Tools
