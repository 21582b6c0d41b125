#pragma once
// One request of the rider: a colour (colour requests), an alignment, and whether it is
// reversed (any house but that colour).
#include <optional>

#include "games/Riroz_Avava/HouseAlignment.h"
#include "games/Riroz_Avava/HouseColorData.h"

namespace Quorvel_RirozAvava {

struct RequestData {
    std::optional<HouseColorData> ColorData;
    HouseAlignment Alignment = HouseAlignment::None;
    bool Reversed = false;
};

} // namespace Quorvel_RirozAvava
