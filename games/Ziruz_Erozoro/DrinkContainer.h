#pragma once
// A soda dispenser: asked for its soda, it pours into a glass under its nozzle for
// _pourDuration and only then raises IngredientAdded. A tap while it pours still costs stock
// but adds nothing more.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "games/Ziruz_Erozoro/Container.h"

namespace Quorvel_ZiruzErozoro {

class DrinkContainer : public Container {
public:
    engine::Ref<engine::SpriteRenderer> _glassSprite;
    // The soda rising in the glass while it pours (its vertical scale goes 0 to 1).
    engine::Ref<engine::Transform> _pourFill;
    float _pourDuration = 1;
    bool _pouring = false;

    void awake() override;
    void AddIngredient() override;

private:
    engine::Routine Pour();
};

} // namespace Quorvel_ZiruzErozoro
