#pragma once
// A soda in the glass: its pivot's scale is punched a little when it lands.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "games/Ziruz_Erozoro/Ingredient.h"

namespace Quorvel_ZiruzErozoro {

class DrinkIngredient : public Ingredient {
public:
    QV_CLONABLE(DrinkIngredient)

    engine::Ref<engine::Transform> _pivot;

    void Animate(float duration) override;
    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;
};

} // namespace Quorvel_ZiruzErozoro
