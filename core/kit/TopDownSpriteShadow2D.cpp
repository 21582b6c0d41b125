/*
 * Creates a shadow sprite once in awake, then keeps it aligned from lateUpdate. Both use follow,
 * which depends on the two transform references that awake sets.
 */
#include "core/kit/TopDownSpriteShadow2D.h"

#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Quorvel_Tools {

void TopDownSpriteShadow2D::awake() {
    auto* owner = getComponent<engine::SpriteRenderer>();
    _transform = transform();
    if (!owner) {
        engine::Log::warning("TopDownSpriteShadow2D needs a sprite renderer on its object; no shadow is made");
        return;
    }
    engine::GameObject* parent = gameObject()->parent();
    engine::GameObject* shadow = engine::GameObject::create("Shadow", parent);
    shadowTransform = shadow->transform();
    follow();

    auto* r = shadow->addComponent<engine::SpriteRenderer>();
    r->sprite = owner->sprite;
    r->material = _shadowMaterial;
    r->sortingLayerID = owner->sortingLayerID;
    // Computed in 64 bits because an unsigned difference may not fit an int: order 5 less 1 gives
    // 4, and a result under the int minimum is held there. Subtracting can't exceed the maximum.
    int64_t order = static_cast<int64_t>(owner->sortingOrder) - static_cast<int64_t>(_orderDifference);
    r->sortingOrder = order < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min() : static_cast<int>(order);
    _shadowRenderer = r;
}

void TopDownSpriteShadow2D::lateUpdate() { follow(); }

void TopDownSpriteShadow2D::follow() {
    engine::Transform* owner = _transform.get();
    engine::Transform* shadow = shadowTransform.get();
    // shadowTransform stays unset when awake found no sprite renderer.
    if (!owner || !shadow) return;
    shadow->setPosition(owner->position() + _offset);
    shadow->setRotation(owner->rotation());
    // awake put the shadow under the owner's parent, so equal local scales give equal sizes.
    shadow->setLocalScale(owner->localScale());
}

}  // namespace Quorvel_Tools
