#pragma once
// One true-or-false statement about a cake: the facts it names (-1, or 0 for the numbers,
// when a fact is not asked) and whether each is negated.
#include <cstdint>

#include "games/Zeriz_Iridev/CakeEnums.h"

namespace Quorvel_ZerizIridev {

struct CakeQuestion {
    ::Quorvel_ZerizIridev::CakeType CakeType = ::Quorvel_ZerizIridev::CakeType::None;
    ::Quorvel_ZerizIridev::CakeFlavor Flavor = ::Quorvel_ZerizIridev::CakeFlavor::None;
    ::Quorvel_ZerizIridev::ToppingType Topping = ::Quorvel_ZerizIridev::ToppingType::None;
    ::Quorvel_ZerizIridev::CandleType CandleType = ::Quorvel_ZerizIridev::CandleType::None;
    ::Quorvel_ZerizIridev::CandleColor CandleColor = ::Quorvel_ZerizIridev::CandleColor::None;
    int32_t CandleCount = 0;
    int32_t CandleNumber = 0;
    int32_t Price = 0;
    bool CakeTypeNeg = false;
    bool FlavorNeg = false;
    bool ToppingNeg = false;
    bool CandleColorNeg = false;
    bool CandleCountNeg = false;
    bool CandleNumberNeg = false;
    bool PriceNeg = false;
};

} // namespace Quorvel_ZerizIridev
