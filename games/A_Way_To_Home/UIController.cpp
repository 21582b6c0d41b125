/*
 * Writes the status texts and switches between play and end screens. ShowEnd only turns things on,
 * so ResetUI has to run before the next end screen to clear the previous panel and image. Both
 * share _popTween, which holds the one running pop animation.
 */
#include "games/A_Way_To_Home/UIController.h"

#include "core/kit/KitFormat.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Quorvel_awaytohome {

using namespace engine;

void UIController::setText(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->setText(value);
}

void UIController::SetLevel(int level) { setText(_levelText, Kit::KitFormat::compose("Level: {0}", level)); }
void UIController::SetScore(int score) { setText(_scoreText, Kit::KitFormat::compose("Score: {0}", score)); }
void UIController::SetTrial(int trial, int maxTries) { setText(_trialText, Kit::KitFormat::compose("Trial: {0}/{1}", trial, maxTries)); }

void UIController::ResetUI() {
    // Stops a pop still in progress, so it does not go on scaling an image that is now hidden.
    _popTween.kill();
    setActive(_successPanel, false);
    setActive(_failPanel, false);
    for (const Ref<Image>* image : {&_goodJobSprite, &_crashSprite, &_waterSprite})
        if (Image* i = image->get()) i->gameObject()->setActive(false);
    setActive(_uiPanel, true);
}

void UIController::ShowEnd(bool success, bool isWater) {
    setActive(success ? _successPanel : _failPanel, true);
    // Success wins over isWater: (true, true) shows the good-job image, (false, true) the water
    // image and (false, false) the crash image.
    Image* image = (success ? _goodJobSprite : isWater ? _waterSprite : _crashSprite).get();
    if (!image) return;
    image->gameObject()->setActive(true);
    Transform* t = image->transform();
    // An earlier pop leaves the image at scale 1, so the small start size is set again each time.
    t->setLocalScale({kImageStartScale, kImageStartScale, 1});
    _popTween.kill();
    _popTween = tweenScale(t, Vec3{1, 1, 1}, kImagePopSeconds).bindTo(this);
}

} // namespace Quorvel_awaytohome
