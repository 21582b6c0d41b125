#pragma once
// The game's panels: the intro panel, which slides up out of the view in 0.2 s when the round
// loads (to 1.12 times half the screen's height) and is hidden there; the end panel with the
// end video; the replay button, which the interface keeps hidden (a replay is not offered).
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "games/common/levelbehaviour/UIControllerBase.h"

namespace Quorvel_DudoderAder {

class UIController : public games::levelbehaviour::UIControllerBase {
public:
    static constexpr float kIntroSlideSeconds = 0.2f;
    static constexpr float kIntroSlideHeights = 1.12f;  // times half the screen height

    static constexpr const char* kDepthKey = "depth";  // in the game's text table
    static constexpr const char* kDepthCaption = "DEPTH";

    engine::Ref<engine::GameObject> _replayButton;
    // The caption over the depth during the round.
    engine::Ref<engine::Text> _depthCaption;
    // The depth reached, on the end panel.
    engine::Ref<engine::Text> _endScoreText;

    bool ReplayButtonActive() const;
    void setReplayButtonActive(bool active);
    void setEndScore(int32_t score);
    void setDepthCaption(const std::string& caption);

    void Initialize() override;
    void ActivateEndGamePanel() override;
};

} // namespace Quorvel_DudoderAder
