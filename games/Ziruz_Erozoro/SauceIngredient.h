#pragma once
// A sauce on the fries: its bottle shows above the slot, squeezes down and back, and the
// sauce flies from the nozzle to the slot while it grows; then the bottle hides.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "games/Ziruz_Erozoro/Ingredient.h"

namespace Quorvel_ZiruzErozoro {

class SauceIngredient : public Ingredient {
public:
    QV_CLONABLE(SauceIngredient)

    engine::Ref<engine::Transform> _nuzzleTransform;
    engine::Ref<engine::Transform> _bottleTransform;
    engine::Ref<engine::Transform> _sauceTransform;

    void Animate(float duration) override;
    void onDestroy() override;
    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;

private:
    engine::Sequence _squeeze;
};

} // namespace Quorvel_ZiruzErozoro
