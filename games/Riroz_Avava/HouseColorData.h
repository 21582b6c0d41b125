#pragma once
// One palette entry: a colour name, its tint, and the lowest level at which it is used.
#include <cstdint>

#include "engine/core/Math.h"
#include "games/Riroz_Avava/HouseColor.h"

namespace Quorvel_RirozAvava {

struct HouseColorData {
    int32_t MinLevel = 1;
    HouseColor Name = HouseColor::Red;
    engine::Color Color = engine::Color::white();
};

} // namespace Quorvel_RirozAvava
