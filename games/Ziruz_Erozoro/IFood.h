#pragma once
// What the kitchen asks of a food: whether it is done, whether it takes an ingredient type
// at all, and to add one (false when refused).
#include "games/Ziruz_Erozoro/IngredientType.h"

namespace Quorvel_ZiruzErozoro {

class IFood {
public:
    virtual ~IFood() = default;
    virtual bool IsComplete() const = 0;
    virtual bool HasType(IngredientType type) const = 0;
    virtual bool AddIngredient(IngredientType type) = 0;
};

} // namespace Quorvel_ZiruzErozoro
