/*
 * Shows a text or a picture for a while by switching its object on, fading it through a tween
 * sequence and switching it off on completion. The text and the picture each have their own
 * sequence, so both can run at once. Initialize hides both until the first show.
 */
#include "games/Rhythm_Of_Forest/FeedbackController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"

namespace Quorvel_rotf {

using namespace engine;

namespace {
constexpr float kFadeInShare = 0.4f;
constexpr float kFadeOutAt = 0.6f;
constexpr float kStartAlpha = 0.1f;
constexpr float kTextEndAlpha = 0.1f;
constexpr float kYourTurnEndAlpha = 0.2f;
constexpr float kYourTurnScale = 0.7f;

template <class G>
void hide(const Ref<G>& graphic) {
    if (G* g = graphic.get()) g->gameObject()->setActive(false);
}
} // namespace

void FeedbackController::Initialize() {
    hide(_goText);
    hide(_yourTurn);
}

void FeedbackController::ShowFeedback(const std::string& text, float duration) {
    // Stopped before the label is touched, so the older run's fades and final hide do not act on
    // the new text.
    _showSequence.kill();
    Text* label = _goText.get();
    if (!label) return;
    label->setText(text);
    label->gameObject()->setActive(true);
    label->setColor(Color{1, 1, 1, kStartAlpha});
    // The callback holds a Ref, not the raw pointer, so hide can find the label gone and do
    // nothing.
    Ref<Text> ref(label);
    _showSequence = Tweens::sequence(label);
    _showSequence.append(tweenFade(label, 1, kFadeInShare * duration).setEase(Ease::OutQuad));
    // This fade lasts the whole duration: with 2 s the text fades in over 0 to 0.8 and out over
    // 1.2 to 3.2, and is hidden then.
    _showSequence.insert(kFadeOutAt * duration, tweenFade(label, kTextEndAlpha, duration).setEase(Ease::InQuad));
    _showSequence.onComplete([ref] { hide(ref); });
    _showSequence.bindTo(this);
}

void FeedbackController::ShowYourTurn(float duration) {
    _yourTurnSequence.kill();
    Image* image = _yourTurn.get();
    if (!image) return;
    image->gameObject()->setActive(true);
    image->transform()->setLocalScale({kYourTurnScale, kYourTurnScale, kYourTurnScale});
    image->setColor(Color::white());
    Ref<Image> ref(image);
    _yourTurnSequence = Tweens::sequence(image);
    _yourTurnSequence.append(tweenFade(image, 1, kFadeInShare * duration).setEase(Ease::OutQuad));
    // Here the fade-out takes 0.4 of the duration, so the picture is hidden exactly when the
    // duration ends.
    _yourTurnSequence.insert(kFadeOutAt * duration, tweenFade(image, kYourTurnEndAlpha, kFadeInShare * duration).setEase(Ease::InQuad));
    _yourTurnSequence.onComplete([ref] { hide(ref); });
    _yourTurnSequence.bindTo(this);
}

void FeedbackController::onDestroy() {
    _showSequence.kill();
    _yourTurnSequence.kill();
}

} // namespace Quorvel_rotf
