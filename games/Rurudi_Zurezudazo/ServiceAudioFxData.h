#pragma once
// The sound of one service.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "games/Rurudi_Zurezudazo/RequestType.h"

namespace Quorvel_RurudiZurezudazo {

struct ServiceAudioFxData {
    RequestType Type = RequestType::Repair;
    std::shared_ptr<engine::AudioClip> Clip;
};

} // namespace Quorvel_RurudiZurezudazo
