#pragma once
// The harbour's intro panel, skip button and plain end panel, whose text reads "Success!" or
// "Failed", and the hint under the Morse key (from the game's text table).
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "games/common/levelbehaviour/UIControllerBase.h"

namespace Quorvel_VazozirorEvuv {

class UIController : public games::levelbehaviour::UIControllerBase {
public:
    static constexpr const char* kSuccessText = "Success!";
    static constexpr const char* kFailText = "Failed";

    static constexpr const char* kMorseHintKey = "morseHint";
    static constexpr const char* kMorseHint = "tap \xe2\x80\xa2   hold \xe2\x80\x94";

    engine::Ref<engine::Text> _endGameText;
    engine::Ref<engine::Text> _morseHint;

    void Initialize() override;
    using UIControllerBase::ActivateEndGamePanel;
    void ActivateEndGamePanel(bool success);
};

} // namespace Quorvel_VazozirorEvuv
