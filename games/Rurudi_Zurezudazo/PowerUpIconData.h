#pragma once
// A power-up's icon on the heads-up display, shown while that power-up runs.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "games/Rurudi_Zurezudazo/PowerUpType.h"

namespace Quorvel_RurudiZurezudazo {

struct PowerUpIconData {
    PowerUpType Type = PowerUpType::Score;
    engine::Ref<engine::GameObject> Icon;
};

} // namespace Quorvel_RurudiZurezudazo
