/*
 * Switches a level's panels on and off through references that may be empty, and can run a blur
 * fade ahead of the end panel. Initialize restores the hidden state from which
 * ActivateEndGamePanel starts.
 */
#include "games/common/levelbehaviour/UIControllerBase.h"

#include "engine/tween/Tween.h"
#include "engine/ui/UITweens.h"

namespace games::levelbehaviour {

using namespace engine;

void UIControllerBase::setActive(const Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.get()) g->setActive(active);
}

void UIControllerBase::Initialize() {
    setActive(_endGamePanel, false);
    if (Image* blur = _blurImage.get()) {
        // A fade still running would keep raising the alpha reset below and then show the end
        // panel again.
        Tweens::kill(blur);
        blur->gameObject()->setActive(false);
        blur->setColor(Color{1, 1, 1, 0});
    }
}

void UIControllerBase::ActivateEndGamePanel() {
    Image* blur = _blurImage.get();
    if (!blur) {
        setActive(_endGamePanel, true);
        return;
    }
    Color c = blur->color();
    // Changes alpha alone, so the image keeps its tint.
    c.a = 0;
    blur->setColor(c);
    blur->gameObject()->setActive(true);
    // The fade dies with the image, and its completion with this controller.
    tweenFade(blur, 1, blurFadeSeconds).bindTo(this).onComplete([this] { setActive(_endGamePanel, true); });
}

void UIControllerBase::ToggleIntroPanel(bool active) { setActive(_introPanel, active); }

void UIControllerBase::ToggleSkipButton(bool active) { setActive(_skipButton, active); }

} // namespace games::levelbehaviour
