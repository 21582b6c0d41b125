#pragma once
// The fries box: the fries go in first (they complete it), then up to one sauce per sauce
// slot, each a different sauce. The fries inside the box are hidden until something is put
// in.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "games/Ziruz_Erozoro/Food.h"

namespace Quorvel_ZiruzErozoro {

class FriesFood : public Food {
public:
    static constexpr float kAnimateSeconds = 0.8f;
    static constexpr float kSplashDelay = 0.5f;

    engine::Ref<engine::Transform> _friesTransform;
    std::vector<engine::Ref<engine::Transform>> _sauceSlots;

    void awake() override;
    bool IsComplete() const override { return _complete; }
    bool IngredientCanBeAdded(IngredientType type) const override;
    bool AddIngredient(IngredientType type) override;
    // The sauces placed (every piece but the fries).
    int SauceCount() const;
};

} // namespace Quorvel_ZiruzErozoro
