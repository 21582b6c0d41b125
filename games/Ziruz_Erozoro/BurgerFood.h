#pragma once
// The burger: pieces stack up from the plate, each dropping from 2 units above its place.
// The bread container's bun is the bottom bun on an empty burger and the top bun on a
// started one, which completes it; ten pieces complete it too.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "games/Ziruz_Erozoro/Food.h"

namespace Quorvel_ZiruzErozoro {

class BurgerFood : public Food {
public:
    static constexpr int MaxIngredients = 10;
    static constexpr float kDropHeight = 2;
    static constexpr float kDropSeconds = 0.25f;

    engine::Ref<engine::Transform> _foodTransform;

    bool IsComplete() const override { return _complete; }
    bool IngredientCanBeAdded(IngredientType type) const override;
    bool AddIngredient(IngredientType type) override;
    // The heights of the placed pieces, summed.
    float StackHeight() const;
};

} // namespace Quorvel_ZiruzErozoro
