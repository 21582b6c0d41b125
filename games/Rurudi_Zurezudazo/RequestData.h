#pragma once
// A service that boats can ask for: its type, its icon and the lowest level that asks for it.
#include <cstdint>

#include "engine/render/Sprite.h"
#include "games/Rurudi_Zurezudazo/RequestType.h"

namespace Quorvel_RurudiZurezudazo {

struct RequestData {
    Quorvel_RurudiZurezudazo::RequestType RequestType = Quorvel_RurudiZurezudazo::RequestType::Repair;
    engine::SpritePtr RequestSprite;
    int32_t MinLevel = 1;
};

} // namespace Quorvel_RurudiZurezudazo
