#pragma once
// The game's interface: its animator (states "Start" and "End", trigger "Transition"), the
// trial count "n/m" and the end panel of the base.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "games/common/levelbehaviour/UIControllerBase.h"

namespace Quorvel_rotf {

class UIController : public games::levelbehaviour::UIControllerBase {
public:
    // The animator addresses its parameters by name, so the trigger's key is its name.
    static inline const std::string Transition1 = "Transition";

    engine::Ref<engine::Animator> _transition;
    engine::Ref<engine::Text> trialCountText;

    void PlayStartAnimation();
    void ShowEndGamePanel(bool success);
    void Transition();
    void UpdateTrialCount();
    // A scene control's: the manager loads the trial again.
    void Reload();
};

} // namespace Quorvel_rotf
