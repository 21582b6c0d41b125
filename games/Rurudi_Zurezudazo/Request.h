#pragma once
// One request of a boat at its berth: what it asks for, the level of that service (its
// tier) and the seconds left to serve it.
#include <cstdint>

#include "engine/core/Object.h"
#include "games/Rurudi_Zurezudazo/RequestType.h"

namespace Quorvel_RurudiZurezudazo {

class Boat;
class Port;

struct Request {
    engine::Ref<Quorvel_RurudiZurezudazo::Boat> Boat;
    engine::Ref<Quorvel_RurudiZurezudazo::Port> Port;
    RequestType Type = RequestType::Repair;
    int32_t Tier = 1;
    float Timer = 0;
};

} // namespace Quorvel_RurudiZurezudazo
