#pragma once
// The fries in their box: the pivot's children are the pieces, which drop in one after the
// other (0.02 s apart) and squash as they land.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "games/Ziruz_Erozoro/Ingredient.h"

namespace Quorvel_ZiruzErozoro {

class FriesIngredient : public Ingredient {
public:
    QV_CLONABLE(FriesIngredient)

    static constexpr float kPieceStep = 0.02f;  // seconds between two pieces

    engine::Ref<engine::Transform> _pivot;

    void Animate(float duration) override;
    void onDestroy() override;
    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;

private:
    engine::Sequence _pour;
};

} // namespace Quorvel_ZiruzErozoro
