#pragma once
// A burger piece: its box collider, read only for its height (the collider takes no part in
// queries), and its pivot (first child), whose scale is punched flat when the piece lands.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "games/Ziruz_Erozoro/Ingredient.h"

namespace Quorvel_ZiruzErozoro {

class BurgerIngredient : public Ingredient {
public:
    QV_CLONABLE(BurgerIngredient)

    engine::Ref<engine::BoxCollider2D> _boxCollider;
    engine::Ref<engine::Transform> _pivot;

    // The box collider's height (0 without one).
    float Height() const;

    void Animate(float duration) override;
    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;
};

} // namespace Quorvel_ZiruzErozoro
