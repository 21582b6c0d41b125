#pragma once
// One car of the queue: its animation (wheels turning, body rocking) runs at speed 1 while
// it moves and stands still otherwise; its bubble shows a happy or an angry face once the
// car has been served. When it wakes its bubble is hidden and it is not moving.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Quorvel_ZodaZuDodi {

class CarBehaviour : public engine::Component {
public:
    QV_CLONABLE(CarBehaviour)

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SpriteRenderer> _feedbackSpriteRenderer;
    engine::SpritePtr _happySprite;
    engine::SpritePtr _angrySprite;

    bool Moving() const { return _moving; }
    void setMoving(bool moving);

    void GiveFeedback(bool success);

    void awake() override;
    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;

private:
    bool _moving = false;
};

} // namespace Quorvel_ZodaZuDodi
