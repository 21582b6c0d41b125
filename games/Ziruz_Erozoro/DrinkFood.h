#pragma once
// The drink: one soda, which drops into its place and completes it. Tapping a dispenser for
// it plays the pour.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "games/Ziruz_Erozoro/Food.h"

namespace Quorvel_ZiruzErozoro {

class DrinkFood : public Food {
public:
    static constexpr float kDropHeight = 2;
    static constexpr float kDropSeconds = 0.25f;

    engine::Ref<engine::Transform> _foodTransform;

    bool IsComplete() const override { return _complete; }
    bool IngredientCanBeAdded(IngredientType type) const override { return HasType(type) && !_complete; }
    bool AddIngredient(IngredientType type) override;
    void PlayFx() override;
};

} // namespace Quorvel_ZiruzErozoro
