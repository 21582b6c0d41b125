/*
 * Moves the game's panels through a round. Initialize slides the intro panel off and hides the
 * replay button before it runs the base set-up, and ActivateEndGamePanel hides the button again
 * before the base opens the end panel. The setters write only to references that resolve, so a
 * scene without one of the texts still runs.
 */
#include "games/Dudoder_Ader/UIController.h"

#include "core/kit/KitFormat.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace Quorvel_DudoderAder {

using namespace engine;

bool UIController::ReplayButtonActive() const {
    const GameObject* b = _replayButton.get();
    return b && b->activeSelf();
}

void UIController::setReplayButtonActive(bool active) { setActive(_replayButton, active); }

void UIController::setEndScore(int32_t score) {
    if (Text* t = _endScoreText.get()) t->setText(Kit::KitFormat::compose("{0}", static_cast<int64_t>(score)));
}

void UIController::setDepthCaption(const std::string& caption) {
    if (Text* t = _depthCaption.get()) t->setText(caption);
}

void UIController::Initialize() {
    if (GameObject* panel = _introPanel.get(); panel && panel->activeSelf()) {
        if (RectTransform* rt = RectTransform::of(panel)) {
            const RectTransform* parent = RectTransform::of(panel->parent());
            // Half the parent's height sets the distance: a parent 1920 high gives 960, so the
            // panel ends at 1.12 x 960 = 1075.2. Without a parent rectangle 960 is used directly.
            const float halfHeight = parent ? parent->rect().height * 0.5f : 960.0f;
            Ref<GameObject> p(panel);
            // The callback holds a Ref and checks it again, because the panel may be gone when the
            // slide ends.
            tweenAnchorPosY(rt, kIntroSlideHeights * halfHeight, kIntroSlideSeconds).bindTo(this).onComplete([p] {
                if (GameObject* g = p.get()) g->setActive(false);
            });
        }
    }
    setReplayButtonActive(false);
    UIControllerBase::Initialize();
}

void UIController::ActivateEndGamePanel() {
    setReplayButtonActive(false);
    UIControllerBase::ActivateEndGamePanel();
}

} // namespace Quorvel_DudoderAder
