#pragma once
// The interface controller of a level-behaviour game: its intro panel, skip button and end
// panel. Initialize hides the end panel; ActivateEndGamePanel shows it, at once or, when the
// scene sets a blur image, after that image has faded in (blurFadeSeconds). A game adds its
// own panels in its derived controller.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace games::levelbehaviour {

class UIControllerBase : public engine::Component {
public:
    engine::Ref<engine::GameObject> _introPanel;
    engine::Ref<engine::GameObject> _endGamePanel;
    engine::Ref<engine::GameObject> _skipButton;
    engine::Ref<engine::Image> _blurImage;  // optional
    float blurFadeSeconds = 0.25f;

    virtual void Initialize();
    virtual void ActivateEndGamePanel();
    void ToggleIntroPanel(bool active);
    void ToggleSkipButton(bool active);

protected:
    static void setActive(const engine::Ref<engine::GameObject>& go, bool active);
};

} // namespace games::levelbehaviour
