#pragma once
// Shows how far the intro video has played: the fill of an image follows the player's
// played fraction each frame.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"

namespace games::levelbehaviour {

class IntroProgress : public engine::Component {
public:
    engine::Ref<engine::VideoPlayer> player;
    engine::Ref<engine::Image> fill;

    void update() override;
};

} // namespace games::levelbehaviour
