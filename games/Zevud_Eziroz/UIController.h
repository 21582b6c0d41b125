#pragma once
// The harbour's intro panel, skip button and plain end panel, whose text reads "Success!" or
// "Failed".
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "games/common/levelbehaviour/UIControllerBase.h"

namespace Quorvel_VazozirorEvuv {

class UIController : public games::levelbehaviour::UIControllerBase {
public:
    static constexpr const char* kSuccessText = "Success!";
    static constexpr const char* kFailText = "Failed";

    engine::Ref<engine::Text> _endGameText;

    using UIControllerBase::ActivateEndGamePanel;
    void ActivateEndGamePanel(bool success);
};

} // namespace Quorvel_VazozirorEvuv
