/*
 * Places the answer mark and plays its pop from a routine, so that it can wait out a delay.
 */
#include "games/Riroz_Avava/FeedbackUI.h"

namespace Quorvel_RirozAvava {

using namespace engine;

// With w = 400, Left gives x = -200 and Right gives x = 200.
Vec2 FeedbackUI::anchorFor(HouseAlignment alignment, float w) {
    switch (alignment) {
    case HouseAlignment::Left: return {-w / 2, 0};
    case HouseAlignment::Right: return {w / 2, 0};
    default: return {0, 0};
    }
}

void FeedbackUI::GiveFeedback(HouseAlignment alignment, bool success, float delay) {
    // Stopping the waiting routine keeps an older answer from overwriting the newer mark.
    if (_feedbackRoutine) stopRoutine(_feedbackRoutine);
    _feedbackRoutine = startRoutine(FeedbackRoutine(alignment, success, delay));
}

Routine FeedbackUI::FeedbackRoutine(HouseAlignment alignment, bool success, float delay) {
    if (delay > 0) co_await seconds(delay);
    auto* own = dynamic_cast<RectTransform*>(transform());
    // The width is read after the delay; without a RectTransform it is 0 and the mark stays at the
    // centre.
    const float w = own ? own->rect().width : 0;
    if (RectTransform* parent = _feedbackParent.get()) parent->setAnchoredPosition(anchorFor(alignment, w));
    if (Image* image = _feedbackImage.get()) image->setSprite(success ? _successSprite : _failSprite);
    if (Animator* animator = _feedbackAnimator.get()) animator->play(kFeedbackState);
    _feedbackRoutine = 0;
}

} // namespace Quorvel_RirozAvava
