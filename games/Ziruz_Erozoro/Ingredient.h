#pragma once
// A piece placed on a food, made from a template of PrefabData.IngredientPrefabs: its type
// and the picture orders show of it. Its kinds animate when they land on the food; the base
// does not animate. Each piece's tweens target its own transforms, so they die with it.
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "games/Ziruz_Erozoro/IngredientType.h"

namespace Quorvel_ZiruzErozoro {

class Ingredient : public engine::Component {
public:
    QV_CLONABLE(Ingredient)

    IngredientType _type = IngredientType::BreadBottom;
    engine::SpritePtr _sprite;

    IngredientType Type() const { return _type; }
    const engine::SpritePtr& Sprite() const { return _sprite; }

    virtual void Animate(float duration);
};

} // namespace Quorvel_ZiruzErozoro
