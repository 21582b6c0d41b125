#pragma once
// The right or wrong mark of an answer, over the left house, the right house or the centre
// of its own rectangle, shown after a delay with the animator's "Feedback" pop. A new
// feedback replaces one still waiting.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/Riroz_Avava/HouseAlignment.h"

namespace Quorvel_RirozAvava {

class FeedbackUI : public engine::Component {
public:
    static constexpr const char* kFeedbackState = "Feedback";

    engine::Ref<engine::RectTransform> _feedbackParent;
    engine::Ref<engine::Image> _feedbackImage;
    engine::Ref<engine::Animator> _feedbackAnimator;
    engine::SpritePtr _successSprite;
    engine::SpritePtr _failSprite;

    void GiveFeedback(HouseAlignment alignment, bool success, float delay);

    // Where the mark goes for an alignment, in a rectangle of width w (None and Neither:
    // the centre).
    static engine::Vec2 anchorFor(HouseAlignment alignment, float w);

private:
    engine::Routine FeedbackRoutine(HouseAlignment alignment, bool success, float delay);
    engine::RoutineId _feedbackRoutine = 0;
};

} // namespace Quorvel_RirozAvava
