#pragma once
// Takes the intro clip's events: each plays one of the game's effects by its number.
#include "engine/core/Component.h"

namespace Quorvel_ZerizIridev {

class AnimationHandler : public engine::Component {
public:
    void Play(int audioIndex);
};

} // namespace Quorvel_ZerizIridev
