#pragma once
// The desktop's stand-in for a swipe: the Left and Right arrow keys press at the centre of
// the screen and drag just past the rider's throw threshold to that side, through the same
// handlers the swipe area calls.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "games/Riroz_Avava/PlayerBehaviour.h"

namespace Quorvel_RirozAvava {

class SwipeKeys : public engine::Component {
public:
    engine::Ref<PlayerBehaviour> player;

    void update() override;
    // A press at the screen's centre and a drag to one side, just past the threshold.
    void swipe(bool left);
};

} // namespace Quorvel_RirozAvava
