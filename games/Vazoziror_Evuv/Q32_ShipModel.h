#pragma once
// On a ship's shown model: hands the model's visibility changes to its ship.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Q32_Ship;

class Q32_ShipModel : public engine::Component {
public:
    engine::Ref<Q32_Ship> ship;
    void onBecameVisible() override;
    void onBecameInvisible() override;
};
