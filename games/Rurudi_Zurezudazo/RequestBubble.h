#pragma once
// A berth's request bubble: the service's icon, a timer ring and a progress fill. The ring
// runs from green (full) to red (empty): its hue is the fill times 0.39215, its saturation
// and brightness stay as set. While selected its animator runs (a pulse); deselected it
// stands still at scale 1. A tap on it (OnClick, bound to its button) raises BubbleSelected.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Quorvel_RurudiZurezudazo {

class RequestBubble : public engine::Component {
public:
    static constexpr float kHuePerFill = 0.39215f;

    engine::Ref<engine::Image> _sprite;
    engine::Ref<engine::Image> _timerFill;
    engine::Ref<engine::Image> _progressFill;
    engine::Ref<engine::Animator> _animator;  // optional

    engine::Event<> BubbleSelected;

    bool Selected() const { return _selected; }
    void setSelected(bool selected);
    bool TimerEnabled() const;
    void setTimerEnabled(bool enabled);
    float TimerFillAmount() const;
    void setTimerFillAmount(float amount);
    float ProgressFillAmount() const;
    void setProgressFillAmount(float amount);
    engine::SpritePtr Sprite() const;
    void setSprite(engine::SpritePtr sprite);

    void OnClick() { BubbleSelected.raise(); }

    // The ring's colour at a fill: the given colour's saturation and brightness at the
    // fill's hue, opaque.
    static engine::Color RingColor(engine::Color current, float fill);

    void awake() override;

private:
    bool _selected = false;
};

} // namespace Quorvel_RurudiZurezudazo
